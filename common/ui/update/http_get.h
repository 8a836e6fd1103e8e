#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QDialog;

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
class HttpGet {
public:
    virtual ~HttpGet() = default;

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

    virtual HttpOutcome runUnder(QDialog& window) = 0;

    // Ends the request as a failure; without a reason of its own it is the
    // client's text for an aborted request.
    virtual void stop(const QString& reason = {}) = 0;

protected:
    std::chrono::milliseconds timeLimit_{0};
    std::chrono::milliseconds silenceLimit_{0};
    qint64 sizeLimit_ = -1;
};

// A GET of `address`. The network stack lives in a library of its own,
// loaded at the first request, so that a run that never checks for an
// update does not load it. Null, with `failure` saying why, when that
// library cannot be loaded.
std::unique_ptr<HttpGet> makeHttpGet(const QUrl& address, QString& failure);

} // namespace common

// The one entry of the network library.
extern "C" common::HttpGet* quintmoorMakeHttpGet(const QUrl& address);
