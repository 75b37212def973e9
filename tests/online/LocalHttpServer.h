#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 standing in for the dictionary sites and the maker's site.
// Each path answers as its route says; any other path answers 404.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Route {
        int status = 200;
        QByteArray body{};
        QByteArray contentType = "text/html; charset=utf-8";
        qint64 announced = -1;   // Content-Length sent; -1: the body's size; -2: none
        qint64 closeAfter = -1;  // closes the connection after this many body bytes; -1: never
        int chunkBytes = 0;      // when above 0, the body goes out this many bytes at a time...
        int chunkDelayMs = 0;    // ...this far apart
        bool silent = false;     // reads the request and never answers
        QByteArray location{};   // sent as the Location header (with a 3xx status: a redirect)
        qint64 generated = -1;   // when 0 or more: a body of this many made-up bytes in place of `body`,
                                 // sent as fast as the connection takes them unless chunkBytes says otherwise
    };
    // A body that never ends, as fast as the connection takes it.
    static constexpr qint64 kEndless = qint64{1} << 60;

    LocalHttpServer();

    void route(const QString& path, const Route& route) { routes_.insert(path, route); }
    // "http://127.0.0.1:PORT", to which each route's path is added.
    QString base() const;
    // The request targets received, as sent on the wire (percent-encoding kept), oldest first.
    const QStringList& requests() const { return requests_; }
    // The targets received other than the browser's own icon requests.
    QStringList pageRequests() const;

private:
    void answer(QTcpSocket* socket);
    void sendBody(QTcpSocket* socket, const Route& route, qint64 from);
    void sendGenerated(QTcpSocket* socket, const Route& route);

    QTcpServer server_;
    QHash<QString, Route> routes_;
    QStringList requests_;
};
