#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace motrane {

class AtomicFile;

// Fetches one file over HTTP into place: the bytes go to a temporary file that takes the
// target's name only once all the bytes the server announced have come. A cancelled, failed or
// short download leaves the target as it was and no temporary file behind.
class InstallerDownload : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Complete,      // every announced byte came and the file is in place
        Cancelled,     // cancel() was called
        Failed,        // no answer, an error status, a broken transfer or a file that could not be written
        SizeMismatch,  // the transfer ended with another size than announced, or none was announced
    };
    Q_ENUM(Outcome)

    // A transfer that stalls this long fails.
    static constexpr std::chrono::milliseconds kStallTimeout{30000};

    explicit InstallerDownload(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~InstallerDownload() override;

    // Starts fetching `url` into `target`; finished() follows in every case, never from within.
    void start(const QUrl& url, const std::filesystem::path& target);
    // Stops the transfer under way; finished(Cancelled) follows at once.
    void cancel();
    bool running() const { return running_; }

    qint64 announced() const { return announced_; }
    qint64 received() const { return received_; }

signals:
    // The answer has come; `announced` is its size in bytes, -1 when the server gives none.
    void workBegin(qint64 announced);
    // `received` bytes are written so far.
    void work(qint64 received);
    // The transfer is over, whatever its outcome; finished() comes next.
    void workEnd();
    void finished(motrane::InstallerDownload::Outcome outcome);

private:
    bool answered() const;
    void beginWork();
    void writeArrived();
    void conclude();
    void end(Outcome outcome);

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<AtomicFile> file_;
    qint64 announced_ = -1;
    qint64 received_ = 0;
    bool running_ = false;
    bool begun_ = false;
    bool cancelled_ = false;
    bool writeFailed_ = false;
};

}  // namespace motrane
