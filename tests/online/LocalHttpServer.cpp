/*
 * A test HTTP server on a system-chosen localhost port that records each request target and
 * answers from a table of routes. Each connection's readyRead goes to answer(), which gathers the
 * request head, picks a route by full target and then by path without query, and writes the status
 * line and headers. The body is then sent by sendGenerated for made-up bytes or by sendBody for a
 * stored body. Routes can hold back the answer, misstate or leave out Content-Length, drip the
 * body in timed pieces, or close early.
 */
#include "LocalHttpServer.h"

#include <memory>

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system pick a free port, which base() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            // Each socket is freed once its connection closes.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LocalHttpServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

QStringList LocalHttpServer::pageRequests() const
{
    QStringList pages;
    for (const QString& target : requests_)
        if (target != QLatin1String("/favicon.ico"))
            pages << target;
    return pages;
}

void LocalHttpServer::answer(QTcpSocket* socket)
{
    // The request may come in pieces: answer once its head is whole.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    // The "answered" flag stops further data after the head from causing a second response.
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    requests_ << target;

    // Example: "/a?b=1" gives the path "/a", and a target with no '?' is kept whole.
    const QString path = target.left(target.indexOf(QLatin1Char('?')) < 0 ? target.size() : target.indexOf(QLatin1Char('?')));
    Route route;
    // An exact match with its query wins over the bare path, so "/a?b=1" and "/a" can answer
    // differently.
    if (routes_.contains(target))
        route = routes_.value(target);
    else if (routes_.contains(path))
        route = routes_.value(path);
    else
        route = Route{404, "<html><body><h1>Not found</h1></body></html>"};
    // A silent route records the request but never replies, leaving the client waiting.
    if (route.silent)
        return;

    // Example: 302 gives "HTTP/1.1 302 Found", while 404 or 500 gives " Error".
    const char* reason = route.status == 200 ? " OK" : route.status / 100 == 3 ? " Found" : " Error";
    QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + reason + "\r\n";
    response += "Content-Type: " + route.contentType + "\r\n";
    if (!route.location.isEmpty())
        response += "Location: " + route.location + "\r\n";
    const qint64 size = route.generated >= 0 ? route.generated : route.body.size();
    // The value -2 leaves Content-Length out, -1 states the true size, and any other value is sent
    // as given, even if the body differs.
    if (route.announced != -2)
        response += "Content-Length: " + QByteArray::number(route.announced == -1 ? size : route.announced) + "\r\n";
    response += "Connection: close\r\n\r\n";
    socket->write(response);
    if (route.generated >= 0)
        sendGenerated(socket, route);
    else
        sendBody(socket, route, 0);
}

void LocalHttpServer::sendGenerated(QTcpSocket* socket, const Route& route)
{
    // Made-up bytes: the same piece again and again, never more than a little waiting to be sent.
    constexpr qint64 kPiece = 256 * 1024;
    static const QByteArray piece(kPiece, 'M');
    // With generated 1000 and closeAfter 300, only 300 bytes go out before the disconnect.
    const qint64 end = route.closeAfter >= 0 ? std::min(route.closeAfter, route.generated) : route.generated;
    // The count is shared, so every call of the copied lambda adds to one running total.
    auto sent = std::make_shared<qint64>(0);
    auto more = [socket, end, sent, route] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return false;
        // Without chunkBytes each write is at most kPiece, so 600 KiB goes out as 256, 256 and
        // then 88 KiB.
        const qint64 size = std::min(route.chunkBytes > 0 ? route.chunkBytes : kPiece, end - *sent);
        socket->write(piece.constData(), size);
        *sent += size;
        if (*sent >= end) {
            socket->disconnectFromHost();
            return false;
        }
        return true;
    };
    if (route.chunkBytes > 0) {
        // Dripping: a piece of chunkBytes every chunkDelayMs.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [timer, more] {
            if (!more())
                timer->stop();
        });
        timer->start(route.chunkDelayMs);
        return;
    }
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket, more] {
        // The queue is refilled only while less than two pieces wait, so memory stays bounded
        // however large generated is.
        while (socket->bytesToWrite() < 2 * kPiece && more()) {
        }
    });
    // The first write starts the chain of bytesWritten signals.
    more();
}

void LocalHttpServer::sendBody(QTcpSocket* socket, const Route& route, qint64 from)
{
    const qint64 end = route.closeAfter >= 0 ? std::min<qint64>(route.closeAfter, route.body.size()) : route.body.size();
    // Example: a 10-byte body with chunkBytes 4 is written as 4, 4 and 2 bytes, then the
    // connection closes.
    const qint64 size = route.chunkBytes > 0 ? std::min<qint64>(route.chunkBytes, end - from) : end - from;
    socket->write(route.body.mid(from, size));
    if (from + size >= end) {
        socket->disconnectFromHost();
        return;
    }
    // The socket can be deleted after it disconnects, before the timer fires, so it is checked
    // through a QPointer.
    QPointer<QTcpSocket> alive(socket);
    QTimer::singleShot(route.chunkDelayMs, this, [this, alive, route, from, size] {
        if (alive && alive->state() == QAbstractSocket::ConnectedState)
            sendBody(alive, route, from + size);
    });
}
