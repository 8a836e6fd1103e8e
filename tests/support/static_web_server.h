#pragma once

// A web server in another process, python3's http.server, serving the files
// of a folder on a free port of 127.0.0.1. In another process it sends as
// fast as the connection takes, and its memory is not the test's: what a
// test then measures of its own process is the program's alone. The server
// ends with this object, or with the test program should that end first.

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/prctl.h>

namespace testsupport {

class StaticWebServer {
public:
    ~StaticWebServer()
    {
        server_.kill();
        server_.waitForFinished(5000);
    }

    // The folder served; files written there are served at once.
    QString folder() const { return folder_.path(); }

    // Empty when the server listens, else what went wrong.
    QString start(int limitMs = 10000)
    {
        if (!folder_.isValid())
            return QStringLiteral("no folder to serve");
        server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(QStringLiteral("python3"), {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                                                  QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0"),
                                                  QStringLiteral("--directory"), folder_.path()});
        // "Serving HTTP on 127.0.0.1 port 41234 (...)": the server listens.
        const QRegularExpression listening(QStringLiteral("port (\\d+)"));
        QByteArray said;
        QDeadlineTimer deadline(limitMs);
        while (origin_.isEmpty() && server_.waitForReadyRead(int(deadline.remainingTime()))) {
            said += server_.readAll();
            if (const QRegularExpressionMatch port = listening.match(QString::fromUtf8(said)); port.hasMatch())
                origin_ = QStringLiteral("http://127.0.0.1:") + port.captured(1);
        }
        if (origin_.isEmpty())
            return QStringLiteral("the web server did not start: ")
                   + (said.isEmpty() ? server_.errorString() : QString::fromUtf8(said));
        return {};
    }

    // "http://127.0.0.1:<port>", once started.
    const QString& origin() const { return origin_; }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString origin_;
};

} // namespace testsupport
