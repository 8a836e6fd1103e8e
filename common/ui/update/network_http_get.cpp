// The program's network library: the one part of the program that uses
// Qt Network, loaded at the first request (see http_get.h).

#include "http_get.h"

#include <QCoreApplication>
#include <QDialog>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace common {

namespace {

// A page may send the program on to another, but not round in circles.
constexpr int kMaxHttpRedirects = 5;
// What the network thread may hold of the body before the program has taken
// it. Without a limit a server faster than the program's writing to disk
// piles the whole download up in memory.
constexpr qint64 kReadBufferBytes = 256 * 1024;

QNetworkAccessManager& network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setProxy(QNetworkProxy::NoProxy);
    }
    return *manager;
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// "30 seconds", "250 milliseconds": a time limit in a reason text.
QString limitText(std::chrono::milliseconds limit)
{
    if (limit.count() % 1000 == 0)
        return QStringLiteral("%1 seconds").arg(limit.count() / 1000);
    return QStringLiteral("%1 milliseconds").arg(limit.count());
}

class NetworkHttpGet final : public QObject, public HttpGet {
public:
    explicit NetworkHttpGet(const QUrl& address) : address_(address) {}

    HttpOutcome runUnder(QDialog& window) override;
    void stop(const QString& reason) override;

private:
    void takeArrivedData();

    QUrl address_;
    QNetworkReply* reply_ = nullptr;
    qint64 received_ = 0;
    QString stopReason_;
    bool stopped_ = false;
};

HttpOutcome NetworkHttpGet::runUnder(QDialog& window)
{
    QNetworkRequest request(address_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxHttpRedirects);
    reply_ = network().get(request);
    reply_->setReadBufferSize(kReadBufferBytes);
    bool finished = false;

    QTimer wholeRequest;
    wholeRequest.setSingleShot(true);
    if (timeLimit_.count() > 0) {
        connect(&wholeRequest, &QTimer::timeout, this, [this] {
            stop(QStringLiteral("The server did not answer within %1").arg(limitText(timeLimit_)));
        });
        wholeRequest.start(timeLimit_);
    }
    QTimer silence;
    silence.setSingleShot(true);
    if (silenceLimit_.count() > 0) {
        connect(&silence, &QTimer::timeout, this, [this] {
            stop(QStringLiteral("The server sent nothing for %1").arg(limitText(silenceLimit_)));
        });
        silence.start(silenceLimit_);
    }

    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (sizeLimit_ >= 0 && length > sizeLimit_)
            stop(QStringLiteral("The answer is larger than %1 bytes").arg(sizeLimit_));
    });
    connect(reply_, &QNetworkReply::readyRead, this, [this, &silence] {
        if (silence.isActive())
            silence.start();
        takeArrivedData();
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, [this, &silence](qint64 received, qint64 length) {
        if (silence.isActive())
            silence.start();
        if (progressed && !stopped_ && statusOf(*reply_) <= 200)
            progressed(received, length);
    });
    connect(reply_, &QNetworkReply::finished, &window, [&finished, &window] {
        finished = true;
        window.done(QDialog::Accepted);
    });

    if (!finished)
        window.exec();
    // A window closed by other means than the request's end ends the request.
    if (!finished)
        stop({});
    takeArrivedData();

    HttpOutcome outcome;
    const int status = statusOf(*reply_);
    // A redirect that was not followed is the client's refusal, not the
    // server's answer.
    const bool redirectRefused = reply_->error() == QNetworkReply::TooManyRedirectsError
                                 || reply_->error() == QNetworkReply::InsecureRedirectError;
    if (stopped_) {
        outcome.reason = stopReason_.isEmpty() ? reply_->errorString() : stopReason_;
    } else if (status > 0 && !redirectRefused) {
        outcome.answered = true;
        outcome.status = status;
        outcome.reason = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    } else {
        outcome.reason = reply_->errorString();
    }
    reply_->deleteLater();
    reply_ = nullptr;
    return outcome;
}

void NetworkHttpGet::stop(const QString& reason)
{
    if (stopped_ || !reply_)
        return;
    stopped_ = true;
    stopReason_ = reason;
    reply_->abort();
}

void NetworkHttpGet::takeArrivedData()
{
    if (!reply_ || stopped_)
        return;
    const QByteArray piece = reply_->readAll();
    if (piece.isEmpty() || statusOf(*reply_) > 200)
        return;
    received_ += piece.size();
    if (sizeLimit_ >= 0 && received_ > sizeLimit_) {
        stop(QStringLiteral("The answer is larger than %1 bytes").arg(sizeLimit_));
        return;
    }
    QString reason;
    if (takeData && !takeData(piece, reason))
        stop(reason);
}

} // namespace

} // namespace common

extern "C" Q_DECL_EXPORT common::HttpGet* quintmoorMakeHttpGet(const QUrl& address)
{
    return new common::NetworkHttpGet(address);
}
