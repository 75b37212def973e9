#include "LocalHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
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
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    requests_ << target;

    const QString path = target.left(target.indexOf(QLatin1Char('?')) < 0 ? target.size() : target.indexOf(QLatin1Char('?')));
    Route route;
    if (routes_.contains(target))
        route = routes_.value(target);
    else if (routes_.contains(path))
        route = routes_.value(path);
    else
        route = Route{404, "<html><body><h1>Not found</h1></body></html>"};
    if (route.silent)
        return;

    QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + (route.status == 200 ? " OK" : " Error") + "\r\n";
    response += "Content-Type: " + route.contentType + "\r\n";
    if (route.announced != -2)
        response += "Content-Length: " + QByteArray::number(route.announced == -1 ? route.body.size() : route.announced) + "\r\n";
    response += "Connection: close\r\n\r\n";
    socket->write(response);
    sendBody(socket, route, 0);
}

void LocalHttpServer::sendBody(QTcpSocket* socket, const Route& route, qint64 from)
{
    const qint64 end = route.closeAfter >= 0 ? std::min<qint64>(route.closeAfter, route.body.size()) : route.body.size();
    const qint64 size = route.chunkBytes > 0 ? std::min<qint64>(route.chunkBytes, end - from) : end - from;
    socket->write(route.body.mid(from, size));
    if (from + size >= end) {
        socket->disconnectFromHost();
        return;
    }
    QPointer<QTcpSocket> alive(socket);
    QTimer::singleShot(route.chunkDelayMs, this, [this, alive, route, from, size] {
        if (alive && alive->state() == QAbstractSocket::ConnectedState)
            sendBody(alive, route, from + size);
    });
}
