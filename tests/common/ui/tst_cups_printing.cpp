// Printing from the preview window to the real print system: the CUPS
// daemon with its cups-pdf queue as the default destination, set up by
// ./dev test. Each job is read back from CUPS's spool and from the PDF
// file that cups-pdf made of it.
#include "app_frame.h"
#include "band_report.h"
#include "pdf_words.h"
#include "preview_window.h"
#include "print_setup_dialog.h"
#include "print_system_support.h"
#include "program.h"
#include "report_elements.h"
#include "report_printer.h"
#include "window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>

using common::BandReport;
using common::TfrmPreview;
using common::TQRPrinter;
using namespace testsupport;

namespace {

const QString kUnidentifiedError = QStringLiteral("An unidentified error has occurred.");
const QString kHeading = QStringLiteral("Quintmoor Print Check");
constexpr double kHeadingLeft = 40;
constexpr double kHeadingTop = 10;

// A report in the shape of the programs' ones: a heading on every page and
// numbered detail rows, as many pages as the rows need.
struct TestReport {
    BandReport report;
    int rows;
    int nextRow = 0;
    common::ReportLabel* rowLabel = nullptr;

    explicit TestReport(int rowCount) : rows(rowCount)
    {
        report.title = QStringLiteral("of Print Check Chart");
        report.beforePrint = [this] { nextRow = 0; };
        report.needData = [this] {
            if (nextRow == rows)
                return false;
            rowLabel->setCaption(QStringLiteral("Row%1").arg(++nextRow));
            return true;
        };
        report.pageHeader.height = 60;
        report.pageHeader.add<common::ReportLabel>(
            common::LabelLayout{{kHeadingLeft, kHeadingTop, 400, 32}, common::ReportFont{QStringLiteral("Arial"), 27, true},
                                common::TextAlignment::Left, common::LabelSizing::AutoSize},
            kHeading);
        report.detail.height = 24;
        rowLabel = &report.detail.add<common::ReportLabel>(
            common::LabelLayout{{40, 3, 89, 15}, {}, common::TextAlignment::Left, common::LabelSizing::AutoSize},
            QString());
    }
};

// Rows enough for one page and for three pages of any common paper.
constexpr int kOnePage = 5;
constexpr int kThreePages = 100;

} // namespace

class CupsPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsThePreviewedReportToTheDefaultQueue_data();
    void printsThePreviewedReportToTheDefaultQueue();
    void failedPrintKeepsThePreviewOnItsPage_data();
    void failedPrintKeepsThePreviewOnItsPage();
    void printingToAFileWritesTheReportThere();
    void printDialogListsTheQueuesAndAPdfFile();
    void setupChoiceIsThePaperOfTheNextReport();
    void pagesLaidOutBeforeThereWasAPrinterKeepTheirPaper();

private:
    // Generates the report and shows it in the preview window, modally as
    // the programs do; runs the user's `steps` there and closes the window
    // if it is still open. Returns whether the steps left it open. The
    // report is laid out on the report printer's paper, or on `paper`.
    bool preview(TestReport& report, const std::function<void()>& steps,
                 const std::optional<QPageLayout>& paper = std::nullopt);
    // A click on a button named "bb...", else a key.
    void perform(const QString& step);

    std::unique_ptr<TfrmPreview> window_;
    MessageRecorder messages_;
    QObject exceptionOwner_;
};

void CupsPrintingTest::initTestCase()
{
    const QString problem = printSystemProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void CupsPrintingTest::init()
{
    window_ = std::make_unique<TfrmPreview>(gildcrest::program().preview, nullptr);
    useDefaultPrinter(TQRPrinter::instance().printer());
    messages_.texts.clear();
    common::AppFrame& frame = common::AppFrame::instance();
    frame.setMessageSeam(&messages_);
    // What both main windows do with an error that is not an arithmetic fault.
    frame.setExceptionHandler(&exceptionOwner_,
                              [this](std::exception_ptr) { common::AppFrame::instance().showUnidentifiedError(window_.get()); });
}

void CupsPrintingTest::cleanup()
{
    window_.reset();
    TQRPrinter::instance().OnPreview = nullptr;
    common::AppFrame::instance().setMessageSeam(nullptr);
    QVERIFY(!QGuiApplication::overrideCursor());
}

bool CupsPrintingTest::preview(TestReport& report, const std::function<void()>& steps,
                               const std::optional<QPageLayout>& paper)
{
    bool leftOpen = false;
    TQRPrinter::instance().OnPreview = [&] {
        QTimer::singleShot(0, [&] {
            // Accelerators reach the active window only.
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
            steps();
            leftOpen = window_->isVisible();
            if (leftOpen)
                window_->close();
        });
        // A timer of last resort: a window left open must not hang the run.
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            window_->reject();
        });
        rescue.start(40000);
        window_->ShowModal();
    };
    if (paper)
        TQRPrinter::instance().preview(report.report.generate(
            *paper, common::PrintContext{QDateTime::currentDateTime(), common::AppFrame::instance().locale()}));
    else
        report.report.preview();
    return leftOpen;
}

void CupsPrintingTest::perform(const QString& step)
{
    if (step.startsWith(QLatin1String("bb"))) {
        auto* button = window_->findChild<QToolButton*>(step);
        QVERIFY2(button, qPrintable(step));
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    const QKeyCombination key = QKeySequence::fromString(step)[0];
    QTest::keyClick(window_.get(), key.key(), key.keyboardModifiers());
    // An accelerator presses its button and clicks it a moment later.
    const QList<QToolButton*> buttons = window_->findChildren<QToolButton*>();
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(), [](QToolButton* b) { return b->isDown(); }));
}

void CupsPrintingTest::printsThePreviewedReportToTheDefaultQueue_data()
{
    QTest::addColumn<QString>("print");
    QTest::newRow("Print button") << QStringLiteral("bbPrint");
    QTest::newRow("Alt+P") << QStringLiteral("Alt+P");
}

void CupsPrintingTest::printsThePreviewedReportToTheDefaultQueue()
{
    QFETCH(QString, print);
    const QPageLayout paper = TQRPrinter::instance().pageLayout();
    const int before = newestJobId();
    TestReport report(kOnePage);
    QVERIFY(!preview(report, [&] { perform(print); }));
    QVERIFY(messages_.texts.isEmpty());

    QString problem;
    const std::optional<PrintJob> job = onlyJobCompletedAfter(before, problem);
    QVERIFY2(job, qPrintable(problem));
    QCOMPARE(job->queue, kTestQueue);
    QCOMPARE(job->title, report.report.title);

    // What the program submitted: the report's words on the whole paper,
    // the page placed at the printable area's offset.
    const QString spooled = spooledDocument(job->id);
    const QString text = pdfText(spooled);
    QVERIFY2(text.contains(kHeading), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("Row5")));
    QVERIFY(samePaperSize(pdfInfo(spooled).pageSize, pointsOf(paper)));
    const QList<PageWords> words = wordsOf(spooled);
    QCOMPARE(words.size(), 1);
    const QRectF heading = phraseBox(words.first(), kHeading);
    const QMarginsF margins = paper.margins(QPageLayout::Point);
    QVERIFY2(qAbs(heading.left() - (margins.left() + kHeadingLeft * kPointsPerUnit)) < 1.5,
             qPrintable(QString::number(heading.left())));
    QVERIFY2(heading.top() > margins.top() + kHeadingTop * kPointsPerUnit - 1, qPrintable(QString::number(heading.top())));

    // What the printer made of it.
    const QString printed = cupsPdfOutput(job->id);
    QVERIFY2(!printed.isEmpty(), qPrintable(cupsPdfFolder()));
    const PdfInfo info = pdfInfo(printed);
    QCOMPARE(info.pages, 1);
    QCOMPARE(cupsPdfTitle(info), report.report.title);
    QVERIFY(samePaperSize(info.pageSize, pointsOf(paper)));
    // Portrait: the heading runs across the sheet, above a few short rows.
    const QRect ink = inkBox(printed);
    QVERIFY2(ink.width() > ink.height(), qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
}

void CupsPrintingTest::failedPrintKeepsThePreviewOnItsPage_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("print");
    QTest::newRow("queue refuses jobs") << QStringLiteral("refused") << QStringLiteral("bbPrint");
    QTest::newRow("printer has gone") << QStringLiteral("gone") << QStringLiteral("Alt+P");
    QTest::newRow("file cannot be written") << QStringLiteral("file") << QStringLiteral("bbPrint");
}

void CupsPrintingTest::failedPrintKeepsThePreviewOnItsPage()
{
    QFETCH(QString, failure);
    QFETCH(QString, print);
    QPrinter& printer = TQRPrinter::instance().printer();
    std::optional<RefusingQueue> refusal;
    TemporaryQueue vanishing(QStringLiteral("QuintmoorVanishing"));
    if (failure == QLatin1String("refused")) {
        refusal.emplace(kTestQueue);
        QVERIFY(refusal->refusing());
    } else if (failure == QLatin1String("gone")) {
        QVERIFY(vanishing.added());
        printer.setPrinterName(vanishing.name());
        QCOMPARE(printer.printerName(), vanishing.name());
    } else {
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/report.pdf"));
    }
    const int before = newestJobId();
    const QStringList printedBefore = cupsPdfFiles();

    TestReport report(kThreePages);
    int retriedJobs = 0;
    const bool leftOpen = preview(report, [&] {
        QCOMPARE(TQRPrinter::instance().PageCount(), 3);
        perform(QStringLiteral("bbNext"));
        if (failure == QLatin1String("gone"))
            QVERIFY(vanishing.remove());
        perform(print);
        QVERIFY(window_->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(window_->PageNumber(), 2);
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Page 2 of 3"));
        QCOMPARE(messages_.texts, QStringList{kUnidentifiedError});
        QVERIFY(jobsAfter(before).isEmpty());
        if (refusal) {
            // Nothing was lost: once the queue takes jobs again, the same pages print.
            refusal.reset();
            perform(print);
            QVERIFY(!window_->isVisible());
            retriedJobs = int(jobsAfter(before).size());
        }
    });
    QCOMPARE(leftOpen, failure != QLatin1String("refused"));
    QCOMPARE(messages_.texts, QStringList{kUnidentifiedError});
    if (failure != QLatin1String("refused")) {
        QCOMPARE(cupsPdfFiles(), printedBefore);
        return;
    }
    QCOMPARE(retriedJobs, 1);
    const std::optional<PrintJob> job = endedJob(jobsAfter(before).first().id);
    QVERIFY(job);
    QCOMPARE(job->state, IPP_JSTATE_COMPLETED);
    QCOMPARE(pdfInfo(cupsPdfOutput(job->id)).pages, 3);
}

void CupsPrintingTest::printingToAFileWritesTheReportThere()
{
    // As the print dialog's "Print to File (PDF)" leaves the printer.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter& printer = TQRPrinter::instance().printer();
    printer.setOutputFileName(path);
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    const int before = newestJobId();

    TestReport report(kThreePages);
    QVERIFY(!preview(report, [&] { perform(QStringLiteral("Alt+P")); }));
    QVERIFY(messages_.texts.isEmpty());
    QVERIFY(jobsAfter(before).isEmpty());
    const PdfInfo info = pdfInfo(path);
    QCOMPARE(info.pages, 3);
    QCOMPARE(info.title, report.report.title);
    QVERIFY(samePaperSize(info.pageSize, pointsOf(printer.pageLayout())));
    const QString text = pdfText(path);
    QVERIFY(text.contains(kHeading));
    QVERIFY(text.contains(QLatin1String("Row100")));
}

void CupsPrintingTest::printDialogListsTheQueuesAndAPdfFile()
{
    // Setup (Alt+S) in the preview opens the print dialog: the user sees the
    // CUPS queues, picks "Print to File (PDF)" by the keyboard, names a file
    // and confirms with Enter; Print (Alt+P) then writes the report there.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chosen.pdf"));
    QStringList listed;
    QTimer dialogDriver;
    dialogDriver.setInterval(20);
    connect(&dialogDriver, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isActiveWindow())
            return;
        dialogDriver.stop();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers);
        for (int index = 0; index < printers->count(); ++index)
            listed << printers->itemText(index);
        printers->setFocus(Qt::TabFocusReason);
        QTest::keyClick(printers, Qt::Key_End);
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(file);
        QTRY_VERIFY(file->isEnabled());
        file->setFocus(Qt::TabFocusReason);
        QTest::keyClick(file, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(file, path);
        QTest::keyClick(file, Qt::Key_Return);
    });
    const int before = newestJobId();
    TestReport report(kOnePage);
    QVERIFY(!preview(report, [&] {
        dialogDriver.start();
        perform(QStringLiteral("Alt+S"));
        QVERIFY(window_->isVisible());
        // The desktop gives the activation back to the preview when the dialog
        // closes; the offscreen platform leaves that to the program.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        perform(QStringLiteral("Alt+P"));
    }));
    QVERIFY2(listed.contains(kTestQueue), qPrintable(listed.join(QLatin1String(", "))));
    QCOMPARE(listed.last(), QStringLiteral("Print to File (PDF)"));
    QVERIFY(messages_.texts.isEmpty());
    QVERIFY(jobsAfter(before).isEmpty());
    QCOMPARE(pdfInfo(path).pages, 1);
    QVERIFY(pdfText(path).contains(kHeading));
}

void CupsPrintingTest::setupChoiceIsThePaperOfTheNextReport()
{
    // The user picks A5 landscape in the printer set-up, by the keyboard.
    QPrinter& printer = TQRPrinter::instance().printer();
    common::PrintSetupDialog dialog(printer, nullptr);
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Z, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A5"));
        QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
        // An access key clicks its button a moment later.
        QTRY_VERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("rbLandscape"))->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTimer::singleShot(20000, &dialog, &QDialog::reject);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    const int before = newestJobId();
    TestReport report(kOnePage);
    QVERIFY(!preview(report, [&] {
        // The new paper is the generated page's, printable area across by down.
        const QSizeF page = TQRPrinter::instance().pageSize();
        QVERIFY2(page.width() > page.height(), qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        perform(QStringLiteral("bbPrint"));
    }));
    QString problem;
    const std::optional<PrintJob> job = onlyJobCompletedAfter(before, problem);
    QVERIFY2(job, qPrintable(problem));
    const QSizeF a5 = pointsOf(printer.pageLayout());
    QVERIFY(a5.width() > a5.height());
    // Submitted as the user sees it: an A5 page across.
    const QString spooled = spooledDocument(job->id);
    QVERIFY(samePaperSize(pdfInfo(spooled).pageSize, a5));
    QVERIFY(pdfText(spooled).contains(kHeading));
    // Printed as a printer does, on an A5 sheet fed upright, the page turned
    // on it: the heading runs along the sheet's long edge.
    const QString printed = cupsPdfOutput(job->id);
    QVERIFY(samePaperSize(pdfInfo(printed).pageSize.transposed(), a5));
    const QRect ink = inkBox(printed);
    QVERIFY2(ink.height() > ink.width(), qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
}

void CupsPrintingTest::pagesLaidOutBeforeThereWasAPrinterKeepTheirPaper()
{
    // A report previewed before anything asked for the printer is laid out
    // on the default paper, edge to edge; here US letter, while the queue's
    // own paper is A4.
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    QVERIFY(!TQRPrinter::instance().printer().pageLayout().pageSize().isEquivalentTo(letter.pageSize()));
    const int before = newestJobId();
    TestReport report(kOnePage);
    QVERIFY(!preview(report, [&] { perform(QStringLiteral("bbPrint")); }, letter));
    QString problem;
    const std::optional<PrintJob> job = onlyJobCompletedAfter(before, problem);
    QVERIFY2(job, qPrintable(problem));
    // It prints on that paper, as it was previewed, rather than cut off by another.
    const QString spooled = spooledDocument(job->id);
    QVERIFY(samePaperSize(pdfInfo(spooled).pageSize, pointsOf(letter)));
    const QRectF heading = phraseBox(wordsOf(spooled).value(0), kHeading);
    QVERIFY2(qAbs(heading.left() - kHeadingLeft * kPointsPerUnit) < 1.5, qPrintable(QString::number(heading.left())));
    QVERIFY(samePaperSize(pdfInfo(cupsPdfOutput(job->id)).pageSize, pointsOf(letter)));
}

QTEST_MAIN(CupsPrintingTest)
#include "tst_cups_printing.moc"
