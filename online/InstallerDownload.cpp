#include "online/InstallerDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "lexicon/AtomicFile.h"

namespace motrane {

InstallerDownload::InstallerDownload(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), network_(network)
{
}

InstallerDownload::~InstallerDownload()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void InstallerDownload::start(const QUrl& url, const std::filesystem::path& target)
{
    if (running_)
        return;
    running_ = true;
    begun_ = cancelled_ = writeFailed_ = false;
    announced_ = -1;
    received_ = 0;
    file_ = std::make_unique<AtomicFile>(target);
    if (!file_->open()) {
        QTimer::singleShot(0, this, [this] { end(Outcome::Failed); });
        return;
    }
    QNetworkRequest request(url);
    // The size announced must be the size written: no transparent decompression.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(static_cast<int>(kStallTimeout.count()));
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &InstallerDownload::beginWork);
    connect(reply_, &QNetworkReply::readyRead, this, &InstallerDownload::writeArrived);
    connect(reply_, &QNetworkReply::finished, this, &InstallerDownload::conclude);
}

void InstallerDownload::cancel()
{
    if (!running_ || cancelled_)
        return;
    cancelled_ = true;
    if (reply_)
        reply_->abort();  // finished() arrives from within
}

bool InstallerDownload::answered() const
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;  // an error page is no installer
}

void InstallerDownload::beginWork()
{
    if (begun_ || !answered())
        return;
    begun_ = true;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    announced_ = length.isValid() ? length.toLongLong() : -1;
    emit workBegin(announced_);
}

void InstallerDownload::writeArrived()
{
    if (writeFailed_ || cancelled_ || !answered())
        return;
    beginWork();
    const QByteArray bytes = reply_->readAll();
    if (!file_->write(std::string_view(bytes.constData(), bytes.size()))) {
        writeFailed_ = true;
        reply_->abort();
        return;
    }
    received_ += bytes.size();
    emit work(received_);
}

void InstallerDownload::conclude()
{
    reply_->deleteLater();
    if (cancelled_) {
        end(Outcome::Cancelled);
        return;
    }
    if (writeFailed_ || reply_->error() != QNetworkReply::NoError) {
        end(Outcome::Failed);
        return;
    }
    writeArrived();
    if (writeFailed_) {
        end(Outcome::Failed);
        return;
    }
    if (announced_ < 0 || received_ != announced_) {
        end(Outcome::SizeMismatch);
        return;
    }
    end(file_->commit() ? Outcome::Complete : Outcome::Failed);
}

void InstallerDownload::end(Outcome outcome)
{
    if (outcome != Outcome::Complete && file_)
        file_->abort();
    file_.reset();
    reply_ = nullptr;
    running_ = false;
    emit workEnd();
    emit finished(outcome);
}

}  // namespace motrane
