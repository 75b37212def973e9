#include "online/VersionCheck.h"

#include <string>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "lexicon/AtomicFile.h"
#include "online/SiteRedirects.h"
#include "online/VersionPage.h"

namespace motrane {

VersionCheck::VersionCheck(QNetworkAccessManager* network, QObject* parent) : QObject(parent), network_(network) {}

void VersionCheck::start(const QUrl& page, const std::filesystem::path& savedCopy)
{
    if (started_)
        return;
    started_ = true;
    savedCopy_ = savedCopy;
    QNetworkRequest request(page);
    request.setTransferTimeout(static_cast<int>(timeout_.count()));
    askBeforeRedirects(request);
    reply_ = network_->get(request);
    // No more than a page's worth waits in memory, however fast the server sends.
    reply_->setReadBufferSize(kPageByteLimit + 1);
    followRedirectsWithinSite(reply_, page);
    connect(reply_, &QNetworkReply::readyRead, this, &VersionCheck::collect);
    connect(reply_, &QNetworkReply::finished, this, &VersionCheck::conclude);
    // A page that drips in must not keep the check going for hours.
    QTimer::singleShot(overallLimit_, reply_, [reply = reply_] {
        if (reply)
            reply->abort();
    });
}

void VersionCheck::collect()
{
    page_ += reply_->read(kPageByteLimit - page_.size() + 1);
    if (page_.size() > kPageByteLimit)
        reply_->abort();  // no version page is that long
}

void VersionCheck::conclude()
{
    QNetworkReply* reply = reply_;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        page_ += reply->read(kPageByteLimit - page_.size());
        if (!savedCopy_.empty()) {
            // A copy of the page as served, for whoever wonders what the check saw; not needed to go on.
            std::string ignored;
            writeFileAtomically(savedCopy_, std::string_view(page_.constData(), page_.size()), ignored);
        }
        if (const auto version = newVersionIn(std::string_view(page_.constData(), page_.size())))
            emit newVersionFound(QString::fromStdString(*version));
    }
    emit finished();
}

}  // namespace motrane
