// gildcrest's chart printed the way a user prints it, to the real print
// system that ./dev test sets up (the CUPS daemon with its cups-pdf queue
// as the default printer): the trade typed in, the print command, Print in
// the preview, and the page read back from CUPS's spool and from the PDF
// file that the printer made of it.
#include "app_frame.h"
#include "main_window.h"
#include "preview_driver.h"
#include "print_system_support.h"
#include "report_printer.h"
#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

using gildcrest::TfrmMain;
using namespace testsupport;

namespace {

const QString kJobTitle = QStringLiteral("of Stock Profit / Loss Chart");

// Types each key into whatever has the focus at that moment, as the keyboard does.
void typeKeys(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

} // namespace

class GildcrestPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printedChartReachesThePrinter();
    void refusedJobKeepsThePreviewOpen();

private:
    // The print command from the tool bar, with `steps` run in the preview.
    void printFromPreview(PreviewDriver& driver);

    MessageRecorder messages_;
    std::unique_ptr<TfrmMain> window_;
};

void GildcrestPrintingTest::initTestCase()
{
    const QString problem = printSystemProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void GildcrestPrintingTest::init()
{
    useDefaultPrinter(common::TQRPrinter::instance().printer());
    common::AppFrame::instance().setMessageSeam(&messages_);
    messages_.texts.clear();
    window_ = std::make_unique<TfrmMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // 100 shares bought at $10 with a $9.95 fee, sold at $12.50 with a $9.95 fee.
    typeKeys(QStringLiteral("10\t100\t\t9.95\t12.50\t\t9.95\t"));
}

void GildcrestPrintingTest::cleanup()
{
    window_.reset();
    common::AppFrame::instance().setMessageSeam(nullptr);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void GildcrestPrintingTest::printFromPreview(PreviewDriver& driver)
{
    auto* print = window_->findChild<QToolButton*>(QStringLiteral("btnPrint"));
    QVERIFY(print->isEnabled());
    driver.start();
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY2(!driver.timedOut(), "the preview was left open");
    QVERIFY(driver.reached);
}

void GildcrestPrintingTest::printedChartReachesThePrinter()
{
    const int before = newestJobId();
    PreviewDriver driver([](QDialog& preview) { pressOnPreview(preview, Qt::ALT | Qt::Key_P); });
    printFromPreview(driver);
    QVERIFY2(!driver.leftOpen, "a successful print closes the preview");
    QVERIFY(messages_.texts.isEmpty());

    const QList<PrintJob> jobs = jobsAfter(before);
    QCOMPARE(jobs.size(), 1);
    const std::optional<PrintJob> job = endedJob(jobs.first().id);
    QVERIFY(job);
    QCOMPARE(job->state, IPP_JSTATE_COMPLETED);
    QCOMPARE(job->queue, kTestQueue);
    QCOMPARE(job->title, kJobTitle);

    // The chart as the program submitted it: the trade, the nine lines of
    // the chart and the footer.
    const QString text = pdfText(spooledDocument(job->id));
    for (const char* expected : {"Stock Profit / Loss Chart", "$10.00", "100", "$1,009.95", "$12.50", "$1,250.00",
                                 "$230.10", "Buy / Sell", "$11.75", "($19.90)", "$305.10", "Quintmoor Software",
                                 "Gildcrest 32", "Printed at"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);

    const QString printed = cupsPdfOutput(job->id);
    QVERIFY2(!printed.isEmpty(), qPrintable(cupsPdfFolder()));
    const PdfInfo info = pdfInfo(printed);
    QCOMPARE(info.pages, 1);
    QCOMPARE(cupsPdfTitle(info), kJobTitle);
}

void GildcrestPrintingTest::refusedJobKeepsThePreviewOpen()
{
    RefusingQueue refusal(kTestQueue);
    QVERIFY(refusal.refusing());
    const int before = newestJobId();
    const QStringList printedBefore = cupsPdfFiles();

    QString pageLabel;
    bool cursorRestored = false;
    PreviewDriver driver([&](QDialog& preview) {
        pressOnPreview(preview, Qt::ALT | Qt::Key_P);
        pageLabel = preview.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        cursorRestored = !QGuiApplication::overrideCursor();
    });
    printFromPreview(driver);

    QVERIFY2(driver.leftOpen, "the preview closed although nothing was printed");
    QCOMPARE(driver.caption, QStringLiteral("Print Preview - Gildcrest, 1.0.03"));
    QCOMPARE(pageLabel, QStringLiteral("Page 1 of 1"));
    QVERIFY(cursorRestored);
    QCOMPARE(messages_.texts, QStringList{QStringLiteral("An unidentified error has occurred.")});
    QVERIFY(jobsAfter(before).isEmpty());
    QCOMPARE(cupsPdfFiles(), printedBefore);
}

QTEST_MAIN(GildcrestPrintingTest)
#include "tst_gildcrest_printing.moc"
