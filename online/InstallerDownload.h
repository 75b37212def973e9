#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace motrane {

class AtomicFile;

// Fetches one file over HTTP into place: the bytes go to a temporary file as they come, a few
// hundred kilobytes at a time, and it takes the target's name only once all the bytes the server
// announced have come. A cancelled, failed or short download leaves the target as it was and no
// temporary file behind. Redirects are followed only within the address's own site.
class InstallerDownload : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Complete,      // every announced byte came and the file is in place
        Cancelled,     // cancel() was called
        Failed,        // no answer, an error status, a broken transfer or a file that could not be written
        SizeMismatch,  // the transfer ended with another size than announced, or none was announced
        TooLarge,      // the size announced, or the bytes received, went over the size limit
        TooSlow,       // fewer bytes than the minimum rate came within a rate window
    };
    Q_ENUM(Outcome)

    // What a transfer may take before it is abandoned.
    struct Limits {
        qint64 byteLimit = kDefaultByteLimit;
        // The bytes of every window must come at this many bytes a second on average.
        qint64 minimumRate = 1024;
        std::chrono::milliseconds rateWindow{30000};
        // A transfer during which nothing at all comes for this long fails.
        std::chrono::milliseconds stallTimeout{30000};
    };
    static constexpr qint64 kDefaultByteLimit = qint64{200} * 1024 * 1024;
    // The bytes taken from the network at a time; no more waits in memory.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;

    explicit InstallerDownload(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~InstallerDownload() override;

    // For the next start().
    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }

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
    bool refused() const;
    void beginWork();
    void writeArrived();
    void checkRate();
    void stopTransfer(Outcome outcome);
    void conclude();
    void end(Outcome outcome);

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<AtomicFile> file_;
    Limits limits_;
    QTimer rateTimer_;
    qint64 receivedAtWindowStart_ = 0;
    qint64 announced_ = -1;
    qint64 received_ = 0;
    bool running_ = false;
    bool begun_ = false;
    bool cancelled_ = false;
    // Why the transfer was stopped before its end, when it was.
    std::optional<Outcome> stoppedFor_;
};

// The installer's size limit set by hand in the configuration (`[Download]`, `SizeLimitMB`, a
// whole number of mebibytes from 1 to 100000), or the default when the value is absent or not one.
qint64 installerByteLimit(const std::optional<std::string>& setting);

}  // namespace motrane
