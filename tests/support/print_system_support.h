#pragma once

// The real print system, for tests that print: the CUPS daemon and its
// jobs, the document CUPS keeps of each job, and the PDF file that the
// cups-pdf printer makes of it. `./dev test` sets it up: the CUPS daemon
// running, submitted documents kept in its spool, and the cups-pdf queue
// QuintmoorPDF as the default destination, writing to
// /var/spool/cups-pdf/<user>/<title>-job_<id>.pdf.
//
// cups-pdf's own files have no text to extract (ghostscript turns the
// fonts into outlines): read the words from the spooled document, which is
// exactly what the program submitted, and the page count, paper and title
// from the cups-pdf file. Links libcups (Cups::Cups).

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QElapsedTimer>

#include <cups/cups.h>

#include <algorithm>
#include <optional>

namespace testsupport {

// The default queue that `./dev test` sets up, and the driver it uses.
inline const QString kTestQueue = QStringLiteral("QuintmoorPDF");
inline const QString kCupsPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
// A job on an idle cups-pdf queue ends within a few seconds.
inline constexpr int kJobEndsWithinMs = 20000;

// Runs a print-system command, waiting a bounded time; true when it succeeded.
inline bool runPrintCommand(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Why printing cannot be tested on this machine, or empty when it can.
// A test that prints fails with this text rather than skipping.
inline QString printSystemProblem()
{
    const QString setUp = QStringLiteral(" (./dev test sets the print system up)");
    QString state;
    runPrintCommand(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &state);
    if (!state.contains(QLatin1String("scheduler is running")))
        return QStringLiteral("The CUPS daemon is not running") + setUp;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return QStringLiteral("CUPS has no default queue: ") + QString::fromUtf8(cupsLastErrorString()) + setUp;
    const QString name = QString::fromUtf8(dest->name);
    const QString accepting =
        QString::fromUtf8(cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options));
    cupsFreeDests(1, dest);
    if (name != kTestQueue)
        return QStringLiteral("The default print queue is %1, not %2").arg(name, kTestQueue) + setUp;
    if (accepting != QLatin1String("true"))
        return QStringLiteral("The queue %1 refuses jobs; cupsaccept %1 takes them again").arg(kTestQueue);
    if (!QFileInfo(QStringLiteral("/var/spool/cups")).isReadable())
        return QStringLiteral("CUPS's spool folder is not readable: the tests that print run as root");
    return {};
}

struct PrintJob {
    int id = 0;
    QString queue;
    QString title;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// Every job CUPS remembers, of every queue, oldest first.
inline QList<PrintJob> printJobs()
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QList<PrintJob> listed;
    for (int index = 0; index < count; ++index)
        listed << PrintJob{jobs[index].id, QString::fromUtf8(jobs[index].dest), QString::fromUtf8(jobs[index].title),
                           jobs[index].state};
    cupsFreeJobs(count, jobs);
    std::sort(listed.begin(), listed.end(), [](const PrintJob& a, const PrintJob& b) { return a.id < b.id; });
    return listed;
}

// The id of the newest job, 0 when CUPS remembers none: take it before
// printing, and the jobs after it are the ones the test made.
inline int newestJobId()
{
    const QList<PrintJob> jobs = printJobs();
    return jobs.isEmpty() ? 0 : jobs.last().id;
}

inline QList<PrintJob> jobsAfter(int id)
{
    QList<PrintJob> later = printJobs();
    later.removeIf([id](const PrintJob& job) { return job.id <= id; });
    return later;
}

// Waits, a bounded time, for the job to end (completed, cancelled or
// aborted) and returns it as it ended, or as it still is.
inline std::optional<PrintJob> endedJob(int id)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QList<PrintJob> jobs = printJobs();
        const auto job = std::find_if(jobs.begin(), jobs.end(), [id](const PrintJob& j) { return j.id == id; });
        if (job == jobs.end())
            return std::nullopt;
        if (job->state >= IPP_JSTATE_CANCELED || waited.elapsed() > kJobEndsWithinMs)
            return *job;
        QThread::msleep(100);
    }
}

// The one job submitted since `before`, as CUPS completed it. Empty, with
// `problem` saying what went wrong, when there was not exactly one job or
// it ended otherwise.
inline std::optional<PrintJob> onlyJobCompletedAfter(int before, QString& problem)
{
    const QList<PrintJob> jobs = jobsAfter(before);
    if (jobs.size() != 1) {
        problem = QStringLiteral("%1 jobs were submitted, not one").arg(jobs.size());
        return std::nullopt;
    }
    const std::optional<PrintJob> job = endedJob(jobs.first().id);
    if (!job) {
        problem = QStringLiteral("CUPS no longer knows job %1").arg(jobs.first().id);
        return std::nullopt;
    }
    if (job->state != IPP_JSTATE_COMPLETED) {
        problem = QStringLiteral("job %1 ended in state %2, not completed").arg(job->id).arg(int(job->state));
        return std::nullopt;
    }
    return job;
}

// The document the program handed to CUPS for the job, as CUPS keeps it.
inline QString spooledDocument(int jobId)
{
    return QStringLiteral("/var/spool/cups/d%1-001").arg(jobId, 5, 10, QLatin1Char('0'));
}

// Where the cups-pdf printer writes the jobs of the user running the test.
inline QString cupsPdfFolder()
{
    return QStringLiteral("/var/spool/cups-pdf/") + QString::fromUtf8(cupsUser());
}

inline QStringList cupsPdfFiles()
{
    return QDir(cupsPdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// The PDF file that cups-pdf made of the job, empty when there is none.
inline QString cupsPdfOutput(int jobId)
{
    const QStringList found =
        QDir(cupsPdfFolder()).entryList({QStringLiteral("*-job_%1.pdf").arg(jobId)}, QDir::Files);
    return found.size() == 1 ? cupsPdfFolder() + QLatin1Char('/') + found.first() : QString();
}

// What pdfinfo says of a PDF file.
struct PdfInfo {
    int pages = 0;
    QSizeF pageSize; // of the first page, in points, as it shows (turned by its rotation)
    QString title;
};

inline PdfInfo pdfInfo(const QString& path)
{
    QString text;
    PdfInfo info;
    if (!runPrintCommand(QStringLiteral("pdfinfo"), {path}, &text))
        return info;
    const auto field = [&text](const char* name) {
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        return line.match(text).captured(1).trimmed();
    };
    info.pages = field("Pages").toInt();
    info.title = field("Title");
    const QRegularExpression size(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"));
    const auto match = size.match(field("Page size"));
    info.pageSize = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    if (field("Page rot").toInt() % 180 == 90)
        info.pageSize.transpose();
    return info;
}

// The title of a file that cups-pdf wrote: ghostscript keeps the job's
// title in the parentheses of a PostScript string.
inline QString cupsPdfTitle(const PdfInfo& info)
{
    const bool wrapped = info.title.startsWith(QLatin1Char('(')) && info.title.endsWith(QLatin1Char(')'));
    return wrapped ? info.title.mid(1, info.title.size() - 2) : info.title;
}

// The text of a PDF file, pages one after another, as pdftotext reads it.
inline QString pdfText(const QString& path)
{
    QString text;
    runPrintCommand(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}, &text);
    return text;
}

// Where the first page of a PDF file carries ink, in pixels of a coarse
// rendering: how the report lies on the sheet, also in a file without text.
inline QRect inkBox(const QString& path)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    if (!runPrintCommand(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-gray"),
                                                      QStringLiteral("-singlefile"), QStringLiteral("-png"), path, stem}))
        return {};
    const QImage page(stem + QStringLiteral(".png"));
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The size of a paper as PDF files give it: points, across by down.
inline QSizeF pointsOf(const QPageLayout& paper)
{
    return paper.fullRect(QPageLayout::Point).size();
}

// Whether a page has the size of a paper: drivers round paper sizes to
// whole points, Qt to hundredths of a millimetre.
inline bool samePaperSize(QSizeF page, QSizeF paper)
{
    return qAbs(page.width() - paper.width()) < 1.5 && qAbs(page.height() - paper.height()) < 1.5;
}

// A queue that refuses jobs while this lives, and takes them again after,
// whatever happened in between.
class RefusingQueue {
public:
    explicit RefusingQueue(QString queue) : queue_(std::move(queue))
    {
        refusing_ = runPrintCommand(QStringLiteral("cupsreject"), {queue_});
    }
    ~RefusingQueue() { runPrintCommand(QStringLiteral("cupsaccept"), {queue_}); }
    RefusingQueue(const RefusingQueue&) = delete;
    RefusingQueue& operator=(const RefusingQueue&) = delete;

    bool refusing() const { return refusing_; }

private:
    QString queue_;
    bool refusing_ = false;
};

// A second cups-pdf queue (or one of another driver) for the length of a
// test; its jobs land where the test queue's do. Removed again at the end,
// or earlier by remove(), which makes a printer that has gone.
class TemporaryQueue {
public:
    explicit TemporaryQueue(QString name, const QString& driver = kCupsPdfDriver) : name_(std::move(name))
    {
        const bool ppdFile = driver.startsWith(QLatin1Char('/'));
        added_ = runPrintCommand(QStringLiteral("lpadmin"),
                                 {QStringLiteral("-p"), name_, QStringLiteral("-E"), QStringLiteral("-v"),
                                  QStringLiteral("cups-pdf:/") + kTestQueue, ppdFile ? QStringLiteral("-P")
                                                                                     : QStringLiteral("-m"),
                                  driver, QStringLiteral("-o"), QStringLiteral("printer-is-shared=false")});
    }
    ~TemporaryQueue() { remove(); }
    TemporaryQueue(const TemporaryQueue&) = delete;
    TemporaryQueue& operator=(const TemporaryQueue&) = delete;

    const QString& name() const { return name_; }
    bool added() const { return added_; }
    bool remove()
    {
        if (!added_)
            return true;
        added_ = !runPrintCommand(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name_});
        return !added_;
    }

private:
    QString name_;
    bool added_ = false;
};

// Puts the printer back on the default queue, its default paper, portrait,
// printing to the queue rather than to a file.
inline void useDefaultPrinter(QPrinter& printer)
{
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(queue.printerName());
    printer.setPageSize(queue.defaultPageSize());
    printer.setPageOrientation(QPageLayout::Portrait);
}

} // namespace testsupport
