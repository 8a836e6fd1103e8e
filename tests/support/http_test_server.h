#pragma once

// A small web server on 127.0.0.1 for the tests of the update check: each
// configured path answers with its status line, body and headers, or with
// one of the ways a real server fails (no answer at all, a transfer that
// stops half-way, a slow transfer in pieces). With an identity it speaks
// https. It runs on the test's own thread, served by the event loops that
// the code under test runs.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

namespace testsupport {

struct HttpRoute {
    HttpRoute(QByteArray content = {}) : body(std::move(content)) {}

    HttpRoute& withStatus(int code, QByteArray text)
    {
        status = code;
        reason = std::move(text);
        return *this;
    }
    // Sends the client on to `address`.
    HttpRoute& redirectingTo(QByteArray address)
    {
        status = 302;
        reason = "Found";
        location = std::move(address);
        return *this;
    }
    // The end of the body is then the end of the connection.
    HttpRoute& withoutLength()
    {
        sendLength = false;
        return *this;
    }
    // Takes the request and stays silent.
    HttpRoute& neverAnswering()
    {
        neverAnswer = true;
        return *this;
    }
    // Sends this many bytes of the body, then stays silent.
    HttpRoute& stallingAfter(qint64 bytes)
    {
        stallAfter = bytes;
        return *this;
    }
    // Sends the body in pieces of `size` bytes, `delayMs` apart.
    HttpRoute& inPieces(int size, int delayMs = 0)
    {
        pieceSize = size;
        pieceDelayMs = delayMs;
        return *this;
    }

    QByteArray body;
    int status = 200;
    QByteArray reason = "OK";
    QByteArray location;
    bool sendLength = true;
    bool neverAnswer = false;
    qint64 stallAfter = -1;
    int pieceSize = 0;
    int pieceDelayMs = 0;
};

// A certificate and its key, as a server presents them.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
};

class HttpTestServer {
public:
    explicit HttpTestServer(std::optional<TlsIdentity> identity = std::nullopt)
    {
        if (identity) {
            auto* tls = new QSslServer;
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(identity->certificate);
            configuration.setPrivateKey(identity->key);
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            tls->setSslConfiguration(configuration);
            // A handshake the client refuses is no failure of the server.
            QObject::connect(tls, &QSslServer::errorOccurred, tls, [](QSslSocket* socket, auto) {
                socket->deleteLater();
            });
            server_.reset(tls);
        } else {
            server_ = std::make_unique<QTcpServer>();
        }
        scheme_ = identity ? "https" : "http";
        server_->listen(QHostAddress::LocalHost);
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection())
                accept(socket);
        });
    }

    ~HttpTestServer()
    {
        for (const QPointer<QTcpSocket>& socket : sockets_)
            delete socket.data();
    }

    void serve(const QByteArray& path, const HttpRoute& route) { routes_[path] = route; }

    QUrl url(const QByteArray& path) const { return QUrl(origin() + QString::fromLatin1(path)); }
    // Scheme, host and port, as QUINTMOOR_UPDATE_SITE takes them.
    QString origin() const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme_)).arg(server_->serverPort());
    }

    int requests(const QByteArray& path) const { return requests_.value(path); }
    int connections() const { return connections_; }

private:
    void accept(QTcpSocket* socket)
    {
        ++connections_;
        sockets_ << socket;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            if (request->contains("\r\n\r\n"))
                return;
            *request += socket->readAll();
            if (request->contains("\r\n\r\n"))
                answer(socket, *request);
        });
    }

    void answer(QTcpSocket* socket, const QByteArray& request)
    {
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        const QByteArray path = requestLine.value(1);
        ++requests_[path];
        const HttpRoute route = routes_.value(path, HttpRoute("no such page").withStatus(404, "Not Found"));
        if (route.neverAnswer)
            return;

        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + route.reason + "\r\n";
        if (route.sendLength)
            head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        if (!route.location.isEmpty())
            head += "Location: " + route.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);

        if (route.stallAfter >= 0) {
            socket->write(route.body.left(route.stallAfter));
            return;
        }
        if (route.pieceSize <= 0) {
            socket->write(route.body);
            socket->disconnectFromHost();
            return;
        }
        auto* pieces = new QTimer(socket);
        pieces->setInterval(route.pieceDelayMs);
        auto sent = std::make_shared<qint64>(0);
        QObject::connect(pieces, &QTimer::timeout, socket, [socket, pieces, sent, route] {
            socket->write(route.body.mid(*sent, route.pieceSize));
            *sent += route.pieceSize;
            if (*sent >= route.body.size()) {
                pieces->stop();
                socket->disconnectFromHost();
            }
        });
        pieces->start();
    }

    std::unique_ptr<QTcpServer> server_;
    QByteArray scheme_;
    QHash<QByteArray, HttpRoute> routes_;
    QHash<QByteArray, int> requests_;
    QList<QPointer<QTcpSocket>> sockets_;
    int connections_ = 0;
};

} // namespace testsupport
