// A small HTTP server for the tests: listens on 127.0.0.1 on a free port and
// answers each path as its route says. Requests for "/round-trip" (the
// tests' own) are answered and not recorded. It stops accepting after a bounded
// number of connections and ends with its owner.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

struct Route {
    int status = 200;
    QByteArray body;
    bool withLength = true;  // without it the body ends where the connection closes
    bool chunked = false;    // Transfer-Encoding: chunked, no length
    int cutAfter = -1;       // send only this many bytes of the body, then close
    int piece = 0;           // send the body in pieces of this size...
    int intervalMs = 0;      // ...one every intervalMs
    bool silent = false;     // takes the request and never answers
    QByteArray encoding{};   // Content-Encoding, when not empty
    QByteArray raw{};        // when not empty, sent as the whole answer before closing
};

Q_DECLARE_METATYPE(Route)

struct Request {
    QByteArray path;
    QByteArray contentType;
    QByteArray acceptEncoding;
};

class TestServer : public QObject {
    Q_OBJECT

public:
    explicit TestServer(QObject* parent = nullptr);

    quint16 port() const { return server_.serverPort(); }
    QByteArray address() const;  // "127.0.0.1:port"
    void route(const QByteArray& path, const Route& route) { routes_.insert(path, route); }
    const QList<Request>& requests() const { return requests_; }
    QList<QByteArray> paths() const;
    // Connections accepted and not yet closed by either side.
    int openConnections() const { return open_; }
    // Waits until every connection has closed: the client got its answers or
    // gave up on them. False when that takes longer than `timeoutMs`.
    bool waitIdle(int timeoutMs = 10000) const;
    // The server stops accepting after this many connections (64 at first).
    void setConnectionLimit(int connections) { connectionsLeft_ = connections; }

private slots:
    void onNewConnection();

private:
    void answer(QTcpSocket* socket, const QByteArray& head);

    QTcpServer server_;
    QHash<QByteArray, Route> routes_;
    QList<Request> requests_;
    int connectionsLeft_ = 64;
    int open_ = 0;
};
