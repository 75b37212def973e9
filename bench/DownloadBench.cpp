// The installer download against a server faster than anything: a thread of this program sends
// bytes on 127.0.0.1 as fast as the connection takes them. Prints, for a download of 1 GB (or
// the size in MB given as the first argument), its time and the peak resident memory of the
// process before and after it; then, for an endless transfer cancelled after two seconds, how late
// the cancel took effect.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include "online/InstallerDownload.h"

namespace {

using motrane::InstallerDownload;

// The peak resident memory so far, in KiB (VmHWM).
long peakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// Answers one request on a port of its own with `size` bytes (endless when negative), sent from
// one buffer as fast as the connection drains.
class FastServer {
public:
    explicit FastServer(long long size) : size_(size)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~FastServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int port() const { return port_; }

private:
    void serve()
    {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0)
            return;
        std::string request;
        char in[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::read(client, in, sizeof in);
            if (n <= 0)
                break;
            request.append(in, static_cast<std::size_t>(n));
        }
        std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
        if (size_ >= 0)
            head += "Content-Length: " + std::to_string(size_) + "\r\n";
        head += "Connection: close\r\n\r\n";
        ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
        static char buffer[1 << 20];
        std::memset(buffer, 'M', sizeof buffer);
        long long left = size_ >= 0 ? size_ : (1LL << 62);
        while (left > 0) {
            const ssize_t n = ::send(client, buffer, static_cast<std::size_t>(std::min<long long>(left, sizeof buffer)), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            left -= n;
        }
        ::close(client);
    }

    long long size_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

QUrl address(int port) { return QUrl(QStringLiteral("http://127.0.0.1:%1/telechargement/MotraneInstall.exe").arg(port)); }

// Lets the download take any size (the limit is a setting of the program).
template <typename Download>
void allowAnySize(Download& download)
{
    if constexpr (requires { download.setLimits(download.limits()); }) {
        auto limits = download.limits();
        limits.byteLimit = qint64{1} << 50;
        download.setLimits(limits);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long long megabytes = argc > 1 ? std::atoll(argv[1]) : 1000;
    const long long size = megabytes * 1000 * 1000;
    QTemporaryDir folder;
    QNetworkAccessManager network;

    {
        FastServer server(size);
        InstallerDownload download(&network);
        allowAnySize(download);
        QElapsedTimer clock;
        InstallerDownload::Outcome outcome{};
        QObject::connect(&download, &InstallerDownload::finished, &app, [&](InstallerDownload::Outcome o) {
            outcome = o;
            app.quit();
        });
        const long before = peakKiB();
        clock.start();
        download.start(address(server.port()), folder.filePath("MotraneInstall.exe").toStdString());
        app.exec();
        const double seconds = clock.elapsed() / 1000.0;
        std::printf("download of %lld MB: outcome %d, %lld bytes received in %.2f s (%.0f MB/s)\n", megabytes,
                    static_cast<int>(outcome), static_cast<long long>(download.received()), seconds,
                    download.received() / 1e6 / seconds);
        std::printf("peak resident memory: %ld KiB before the download, %ld KiB after it (%+ld KiB)\n", before,
                    peakKiB(), peakKiB() - before);
    }

    {
        FastServer server(-1);
        InstallerDownload download(&network);
        allowAnySize(download);
        QElapsedTimer clock;
        qint64 askedAt = 0, cancelledAt = 0, endedAt = 0;
        QObject::connect(&download, &InstallerDownload::finished, &app, [&] {
            endedAt = clock.elapsed();
            app.quit();
        });
        clock.start();
        download.start(address(server.port()), folder.filePath("MotraneInstall.exe").toStdString());
        askedAt = 2000;
        QTimer::singleShot(askedAt, Qt::PreciseTimer, &app, [&] {
            cancelledAt = clock.elapsed();
            download.cancel();
        });
        app.exec();
        std::printf("endless download cancelled: asked for at %lld ms, handled at %lld ms, ended at %lld ms "
                    "(%lld bytes received)\n",
                    static_cast<long long>(askedAt), static_cast<long long>(cancelledAt),
                    static_cast<long long>(endedAt), static_cast<long long>(download.received()));
    }
    return 0;
}
