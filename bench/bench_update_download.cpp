// A 100 MiB update fetched through the whole update sequence of Gildcrest:
// the product page, the download question (Yes), the save dialog driven by
// keys, the transfer under its progress window, the install question (No,
// so nothing is started). The web server runs in a process of its own on
// 127.0.0.1, so that its memory is not counted as the program's.
//
// Timed: the transfer alone, from the progress window's appearance to the
// install question. Counted: the program's resident memory before the
// sequence ("idle") and its peak during it, in MiB.
#include "app_frame.h"
#include "modal_script.h"
#include "program.h"
#include "recorded_boxes.h"
#include "static_web_server.h"
#include "web_file_info.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

constexpr qint64 kDownloadBytes = 100 * 1024 * 1024;
constexpr double kKiBPerMiB = 1024;
// Far beyond the time any step takes here; a step that takes longer is a
// fault, and the run goes on to report it rather than hang.
constexpr auto kServerLimit = 10s;
constexpr auto kSequenceLimit = 120s;

const QString kProgressCaption = QStringLiteral("Download Progress");
const QString kInstallCaption = QStringLiteral("Install Update");

// A version newer than `version`: its first part one higher.
QString newerVersion(const QString& version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    parts[0] = QString::number(parts[0].toInt() + 1);
    return parts.join(QLatin1Char('.'));
}

QByteArray metaLine(const QString& name, const QString& value)
{
    return QStringLiteral("<META HTTP-EQUIV=\"%1\" CONTENT=\"%2\">\r\n").arg(name, value).toUtf8();
}

// Bytes that are not the same one over and over, written 1 MiB at a time.
bool writeUpdateFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < kDownloadBytes; written += block.size()) {
        for (int i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(((written + i) * 7 + (written + i) / 251) & 0xff);
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

// The product page and the update it names, served by a web server in
// another process on a free port of 127.0.0.1.
class UpdateSite {
public:
    explicit UpdateSite(const common::UpdateSettings& settings) : settings_(settings) {}

    // Empty when the site is up, else what went wrong.
    QString start()
    {
        if (!writeUpdateFile(QDir(server_.folder()).filePath(kFileName)))
            return QStringLiteral("the update file could not be written");
        if (const QString problem = server_.start(int(std::chrono::milliseconds(kServerLimit).count())); !problem.isEmpty())
            return problem;
        QFile page(QDir(server_.folder()).filePath(settings_.productPagePath.mid(1)));
        const QByteArray text = "<HTML><HEAD>\r\n" + metaLine(settings_.tags.version, newerVersion(settings_.currentVersion))
                                + metaLine(settings_.tags.download, origin() + QLatin1Char('/') + kFileName)
                                + "</HEAD><BODY>New version</BODY></HTML>\r\n";
        if (!page.open(QIODevice::WriteOnly) || page.write(text) != text.size())
            return QStringLiteral("the product page could not be written");
        return {};
    }

    const QString& origin() const { return server_.origin(); }

private:
    static inline const QString kFileName = QStringLiteral("Gildcrest.exe");

    const common::UpdateSettings& settings_;
    testsupport::StaticWebServer server_;
};

// Kilobytes of this process's memory in RAM from /proc/self/status: "VmRSS"
// now, "VmHWM" the peak since the last reset.
qint64 residentKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Makes the peak count from now on.
bool resetResidentPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Types `path` as the save dialog's file name and presses Enter once Save
// is enabled: the dialog reads the folder from another thread first.
testsupport::ModalScript::Action saveAs(const QString& path)
{
    return [path](QWidget* window) {
        auto* name = window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = window->findChild<QDialogButtonBox*>();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, path);
        const QDeadlineTimer deadline(kServerLimit);
        while (window->isVisible() && !deadline.hasExpired()) {
            const QList<QAbstractButton*> all = buttons->buttons();
            if (std::any_of(all.begin(), all.end(), [buttons](QAbstractButton* button) {
                    return buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled();
                }))
                QTest::keyClick(name, Qt::Key_Return);
            QTest::qWait(20);
        }
    };
}

// The time from the progress window's appearance to the install question.
class TransferClock : public QObject {
public:
    TransferClock() { QApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->windowTitle() == kProgressCaption && !clock_.isValid())
            clock_.start();
        return false;
    }
    void stop()
    {
        if (clock_.isValid())
            seconds_ = clock_.nsecsElapsed() / 1e9;
    }
    std::optional<double> seconds() const { return seconds_; }

private:
    QElapsedTimer clock_;
    std::optional<double> seconds_;
};

// The recorded boxes in place of real ones for as long as this lives.
class BoxesInUse {
public:
    explicit BoxesInUse(testsupport::RecordedBoxes& boxes) { common::AppFrame::instance().setMessageSeam(&boxes); }
    ~BoxesInUse() { common::AppFrame::instance().setMessageSeam(nullptr); }
};

void UpdateDownload(benchmark::State& state)
{
    const common::ProgramDescription& program = gildcrest::program();
    UpdateSite site(program.update);
    if (const QString failure = site.start(); !failure.isEmpty()) {
        state.SkipWithError(qPrintable(failure));
        return;
    }
    qputenv("QUINTMOOR_UPDATE_SITE", site.origin().toUtf8());
    QTemporaryDir targets;
    QWidget owner;
    double idleKiB = 0;
    double peakKiB = 0;
    int downloads = 0;

    for (auto _ : state) {
        testsupport::RecordedBoxes boxes;
        boxes.answers = {true, false}; // download, install later
        TransferClock transfer;
        boxes.onQuestion = [&transfer](const QString& caption) {
            if (caption == kInstallCaption)
                transfer.stop();
        };
        const BoxesInUse boxesInUse(boxes);
        common::WebFileInfo info(program.update, program.title, &owner);
        info.setTimeLimits(kServerLimit, kServerLimit);
        bool programEnded = false;
        info.setProgramEnd([&programEnded] { programEnded = true; });

        if (!info.FetchInfo()) {
            state.SkipWithError(qPrintable(QStringLiteral("the product page was not read: ") + info.LastError()));
            break;
        }
        // A name of its own for each download: the save dialog remembers the
        // folder as it last read it.
        const QString target = targets.filePath(QStringLiteral("update-%1.exe").arg(downloads));
        testsupport::ModalScript script;
        script.then(QStringLiteral("Save As"), saveAs(target));
        // Whatever window is still open at the limit is closed: a stuck
        // transfer ends as a failure instead of hanging the run.
        QTimer watchdog;
        watchdog.setInterval(kSequenceLimit);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        watchdog.start();

        if (!resetResidentPeak()) {
            state.SkipWithError("/proc/self/clear_refs refused the reset of the peak");
            break;
        }
        const qint64 idle = residentKiB("VmRSS");
        info.RetrieveAndInstall();
        const qint64 peak = residentKiB("VmHWM");

        const qint64 size = QFileInfo(target).size();
        QFile::remove(target);
        const QString last = boxes.shown.isEmpty() ? QString() : boxes.shown.last().text;
        if (!script.finished() || !script.unexpected.isEmpty() || programEnded
            || boxes.captions() != QStringList{QStringLiteral("Update Available"), kInstallCaption}
            || !transfer.seconds()) {
            state.SkipWithError(qPrintable(QStringLiteral("the sequence went wrong; last box: \"%1\"; windows closed unasked: %2")
                                               .arg(last, script.unexpected.join(QStringLiteral(", ")))));
            break;
        }
        if (size != kDownloadBytes) {
            state.SkipWithError(qPrintable(QStringLiteral("%1 bytes written").arg(size)));
            break;
        }
        state.SetIterationTime(*transfer.seconds());
        idleKiB += idle;
        peakKiB += peak;
        ++downloads;
    }
    qunsetenv("QUINTMOOR_UPDATE_SITE");
    if (downloads == 0)
        return;
    state.SetBytesProcessed(downloads * kDownloadBytes);
    state.counters["idle_MiB"] = idleKiB / downloads / kKiBPerMiB;
    state.counters["peak_MiB"] = peakKiB / downloads / kKiBPerMiB;
    state.counters["growth_MiB"] = (peakKiB - idleKiB) / downloads / kKiBPerMiB;
}
// Each download takes about a second: one per run, five runs, whatever
// count the command line gives the quicker benchmarks.
BENCHMARK(UpdateDownload)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
