#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

class QDialog;
class QNetworkAccessManager;
class QNetworkReply;

namespace common {

// How one request ended: an answer from a server with its status line, or
// a failure of the client (no server, a refused certificate, a time limit,
// a cancel) with its reason.
struct HttpOutcome {
    bool answered = false;
    int status = 0;
    QString reason;
};

// One GET, run while a modal window is shown; the window closes when the
// request has completed. The body goes to `takeData` piece by piece as it
// arrives, and only with a status of 200 or lower: an error page is never
// taken for the file that was asked for.
class HttpGet : public QObject {
public:
    HttpGet(QNetworkAccessManager& manager, const QUrl& address);

    // The whole request must be over within `limit`.
    void setTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }
    // The server may be silent no longer than `limit` at a time.
    void setSilenceLimit(std::chrono::milliseconds limit) { silenceLimit_ = limit; }
    // A body larger than `bytes` is refused.
    void setSizeLimit(qint64 bytes) { sizeLimit_ = bytes; }

    // Takes each piece of the body; false ends the request with `reason`.
    std::function<bool(const QByteArray& piece, QString& reason)> takeData;
    // Bytes received so far and the length the server announced (-1: none).
    std::function<void(qint64 received, qint64 length)> progressed;

    HttpOutcome runUnder(QDialog& window);

    // Ends the request as a failure; without a reason of its own it is the
    // client's text for an aborted request.
    void stop(const QString& reason = {});

private:
    void takeArrivedData();

    QNetworkAccessManager& manager_;
    QUrl address_;
    std::chrono::milliseconds timeLimit_{0};
    std::chrono::milliseconds silenceLimit_{0};
    qint64 sizeLimit_ = -1;
    QNetworkReply* reply_ = nullptr;
    qint64 received_ = 0;
    QString stopReason_;
    bool stopped_ = false;
};

// "30 seconds", "250 milliseconds": a time limit in a reason text.
QString limitText(std::chrono::milliseconds limit);

} // namespace common
