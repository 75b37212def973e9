#pragma once

#include <chrono>
#include <filesystem>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace motrane {

// Asks the maker's version page, once, which version is current, and tells when it is another
// than this program's. Any failure (no network, a timeout, an error status, a page that names no
// version, a redirect away from the page's site) ends the check in silence. The whole check
// takes at most its overall limit, however slowly the page comes.
class VersionCheck : public QObject {
    Q_OBJECT

public:
    // Nothing at all comes for this long: the check ends.
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};
    // The check ends this long after it started, whatever comes.
    static constexpr std::chrono::milliseconds kDefaultOverallLimit{30000};
    // More than any version page needs: only its first line counts.
    static constexpr qsizetype kPageByteLimit = 64 * 1024;

    explicit VersionCheck(QNetworkAccessManager* network, QObject* parent = nullptr);

    // Starts reading `page`; the bytes as served are also kept in `savedCopy` when it is not
    // empty. Does nothing once a check has been started.
    void start(const QUrl& page, const std::filesystem::path& savedCopy = {});
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    void setOverallLimit(std::chrono::milliseconds limit) { overallLimit_ = limit; }

    bool started() const { return started_; }

signals:
    // The version page names `version`, which is not this program's.
    void newVersionFound(const QString& version);
    // The check is over, whatever its outcome.
    void finished();

private:
    void collect();
    void conclude();

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    std::chrono::milliseconds overallLimit_ = kDefaultOverallLimit;
    std::filesystem::path savedCopy_;
    QByteArray page_;
    bool started_ = false;
};

}  // namespace motrane
