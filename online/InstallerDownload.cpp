#include "online/InstallerDownload.h"

#include <charconv>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "lexicon/AtomicFile.h"
#include "online/SiteRedirects.h"

namespace motrane {

InstallerDownload::InstallerDownload(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), network_(network)
{
    connect(&rateTimer_, &QTimer::timeout, this, &InstallerDownload::checkRate);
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
    begun_ = cancelled_ = false;
    stoppedFor_.reset();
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
    request.setTransferTimeout(static_cast<int>(limits_.stallTimeout.count()));
    askBeforeRedirects(request);
    reply_ = network_->get(request);
    // The network thread stops taking bytes while this many wait to be written: memory stays
    // bounded however fast the server is, and a click is never stuck behind a flood of them.
    reply_->setReadBufferSize(kReadBufferBytes);
    followRedirectsWithinSite(reply_, url);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &InstallerDownload::beginWork);
    connect(reply_, &QNetworkReply::readyRead, this, &InstallerDownload::writeArrived);
    connect(reply_, &QNetworkReply::finished, this, &InstallerDownload::conclude);
    receivedAtWindowStart_ = 0;
    rateTimer_.start(static_cast<int>(limits_.rateWindow.count()));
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
    return status >= 200 && status < 300;  // an error page (or a redirect) is no installer
}

bool InstallerDownload::refused() const
{
    // An error page is not worth its bytes: left unread, a long one would fill the read buffer and
    // hold the transfer until the rate check gave up on it.
    return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
}

void InstallerDownload::beginWork()
{
    if (begun_ || stoppedFor_ || !answered())
        return;
    begun_ = true;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    announced_ = length.isValid() ? length.toLongLong() : -1;
    emit workBegin(announced_);
    if (announced_ > limits_.byteLimit)
        stopTransfer(Outcome::TooLarge);
}

void InstallerDownload::writeArrived()
{
    if (stoppedFor_ || cancelled_)
        return;
    if (refused()) {
        stopTransfer(Outcome::Failed);
        return;
    }
    beginWork();
    if (stoppedFor_ || !answered())
        return;
    // What has come is taken in pieces no larger than the read buffer, each written at once.
    while (reply_ && reply_->bytesAvailable() > 0) {
        const QByteArray bytes = reply_->read(kReadBufferBytes);
        if (bytes.isEmpty())
            break;
        if (received_ + bytes.size() > limits_.byteLimit) {
            stopTransfer(Outcome::TooLarge);
            return;
        }
        if (!file_->write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
            stopTransfer(Outcome::Failed);
            return;
        }
        received_ += bytes.size();
    }
    emit work(received_);
}

void InstallerDownload::checkRate()
{
    if (!running_ || stoppedFor_ || cancelled_)
        return;
    const double seconds = std::chrono::duration<double>(limits_.rateWindow).count();
    if (static_cast<double>(received_ - receivedAtWindowStart_) < static_cast<double>(limits_.minimumRate) * seconds) {
        stopTransfer(Outcome::TooSlow);
        return;
    }
    receivedAtWindowStart_ = received_;
}

void InstallerDownload::stopTransfer(Outcome outcome)
{
    stoppedFor_ = outcome;
    if (reply_)
        reply_->abort();  // finished() arrives from within
}

void InstallerDownload::conclude()
{
    rateTimer_.stop();
    reply_->deleteLater();
    if (cancelled_) {
        end(Outcome::Cancelled);
        return;
    }
    if (stoppedFor_) {
        end(*stoppedFor_);
        return;
    }
    if (reply_->error() != QNetworkReply::NoError) {
        end(Outcome::Failed);
        return;
    }
    writeArrived();
    if (stoppedFor_) {
        end(*stoppedFor_);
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
    rateTimer_.stop();
    if (outcome != Outcome::Complete && file_)
        file_->abort();
    file_.reset();
    reply_ = nullptr;
    running_ = false;
    emit workEnd();
    emit finished(outcome);
}

qint64 installerByteLimit(const std::optional<std::string>& setting)
{
    constexpr qint64 kMebibyte = 1024 * 1024;
    constexpr qint64 kMost = 100000;
    if (!setting)
        return InstallerDownload::kDefaultByteLimit;
    const std::string& text = *setting;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMost)
        return InstallerDownload::kDefaultByteLimit;
    return value * kMebibyte;
}

}  // namespace motrane
