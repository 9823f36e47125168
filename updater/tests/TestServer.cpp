/*
 * A test HTTP server on QTcpServer. Each connection buffers bytes until the blank line that ends
 * the request head. answer() then parses the path and two headers, records the request, and writes
 * the route's status, headers and body, at once or in timed pieces, before closing. Unrouted paths
 * get a 404. Open connections are counted so that tests can wait until every one has closed.
 */
#include "TestServer.h"

#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

QByteArray ReasonFor(int status)
{
    // Only the reason phrases the tests use; any other status gets a generic one.
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

QByteArray Framed(const QByteArray& data, bool chunked)
{
    // An empty piece is sent as nothing, because a zero-size chunk would mark the end of a chunked
    // body.
    if (!chunked || data.isEmpty())
        return data;
    // A 10-byte piece goes out as "a\r\n", the data, then "\r\n": the size in hex before the data.
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

}  // namespace

TestServer::TestServer(QObject* parent) : QObject(parent)
{
    connect(&server_, &QTcpServer::newConnection, this, &TestServer::onNewConnection);
    // Port 0 lets the system pick a free port, which port() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
}

QByteArray TestServer::address() const { return "127.0.0.1:" + QByteArray::number(port()); }

QList<QByteArray> TestServer::paths() const
{
    QList<QByteArray> result;
    for (const Request& request : requests_)
        result.append(request.path);
    return result;
}

bool TestServer::waitIdle(int timeoutMs) const
{
    return QTest::qWaitFor([this] { return open_ == 0; }, timeoutMs);
}

void TestServer::onNewConnection()
{
    // Every pending connection is taken in one go, since one signal can stand for several.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++open_;
        // The answer goes out in several writes; without this each waits for
        // the client's delayed acknowledgement of the one before.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Counted down when either side closes; waitIdle relies on this.
        connect(socket, &QTcpSocket::disconnected, this, [this] { --open_; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the lambda so that bytes gathered so far survive between readyRead signals.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            if (buffer->contains("\r\n\r\n"))
                return;  // one request per connection
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end >= 0)
                answer(socket, buffer->left(end));
        });
        // Past the limit the server stops listening; connections already taken are still answered.
        if (--connectionsLeft_ <= 0)
            server_.close();
    }
}

void TestServer::answer(QTcpSocket* socket, const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    // The path is the second word of "GET /path HTTP/1.1"; a malformed line gives an empty path.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request{requestLine.value(1), {}, {}};
    for (const QByteArray& line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        // Header names compare lowercased; only these two are kept.
        if (colon > 0 && name == "content-type")
            request.contentType = line.mid(colon + 1).trimmed();
        if (colon > 0 && name == "accept-encoding")
            request.acceptEncoding = line.mid(colon + 1).trimmed();
    }
    // Round-trip requests fall to the 404 default and are never recorded.
    if (request.path != "/round-trip")
        requests_.append(request);

    // An unrouted path gets a 404 answer with a length and no chunking.
    const Route route = routes_.value(request.path, Route{404, "not here", true, false, -1, 0, 0});
    if (route.silent)
        return;
    if (!route.raw.isEmpty()) {
        socket->write(route.raw);
        socket->disconnectFromHost();
        return;
    }
    QByteArray header = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + ReasonFor(route.status) + "\r\n";
    // Connection: close ends each connection after one answer, so every request needs a new one.
    header += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    if (route.status == 301)
        header += "Location: /elsewhere\r\n";
    if (!route.encoding.isEmpty())
        header += "Content-Encoding: " + route.encoding + "\r\n";
    // Chunking takes the place of a length; the two are never sent together.
    if (route.chunked)
        header += "Transfer-Encoding: chunked\r\n";
    else if (route.withLength)
        header += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    header += "\r\n";
    socket->write(header);

    // cutAfter=500 on a 1000-byte body sends 500 bytes, while the length header still says 1000.
    const QByteArray body = route.cutAfter >= 0 ? route.body.left(route.cutAfter) : route.body;
    const bool chunked = route.chunked;
    const bool whole = route.cutAfter < 0;
    auto finish = [socket, chunked, whole] {
        // The closing zero chunk follows only a whole chunked body, so a cut body ends with the
        // close and no terminator.
        if (chunked && whole)
            socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
    };
    // Without both a piece size and an interval, the body goes out in one write.
    if (route.piece <= 0 || route.intervalMs <= 0) {
        socket->write(Framed(body, chunked));
        finish();
        return;
    }
    // The timer is the socket's child, so it goes when deleteLater removes the socket.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    const int piece = route.piece;
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body, piece, chunked, finish] {
        // For 1000 bytes in 512-byte pieces, the first tick sends 512 bytes and the second sends
        // the remaining 488.
        const int size = std::min(piece, int(body.size()) - *sent);
        socket->write(Framed(body.mid(*sent, size), chunked));
        *sent += size;
        // The timer stops before finishing, so no empty piece follows the last one.
        if (*sent >= body.size()) {
            timer->stop();
            finish();
        }
    });
    timer->start(route.intervalMs);
}
