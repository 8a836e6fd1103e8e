// fernwick's results printed the way a user prints them, to the real print
// system that ./dev test sets up (the CUPS daemon with its cups-pdf queue
// as the default printer): the inputs typed in, the print command, Print in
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
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

using fernwick::TfrmMain;
using namespace testsupport;

namespace {

const QString kJobTitle = QStringLiteral("Fernwick Results");

// Types each key into whatever has the focus at that moment, as the keyboard does.
void typeKeys(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

} // namespace

class FernwickPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printedResultsReachThePrinter();
    void refusedJobKeepsThePreviewOpen();

private:
    // The print command from the tool bar, with `steps` run in the preview.
    void printFromPreview(PreviewDriver& driver);

    MessageRecorder messages_;
    std::unique_ptr<TfrmMain> window_;
};

void FernwickPrintingTest::initTestCase()
{
    const QString problem = printSystemProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Never the user's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
}

void FernwickPrintingTest::init()
{
    useDefaultPrinter(common::TQRPrinter::instance().printer());
    common::AppFrame::instance().setMessageSeam(&messages_);
    messages_.texts.clear();
    window_ = std::make_unique<TfrmMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // On to "Do the Math!" by its button, then 1000 of cash, a debt at 18 %
    // and an investment at 7 %, each field left by Tab.
    QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("btnForward")), Qt::LeftButton);
    for (const QString& input : {QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7")}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(input + QLatin1Char('\t'));
    }
}

void FernwickPrintingTest::cleanup()
{
    window_.reset();
    common::AppFrame::instance().setMessageSeam(nullptr);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void FernwickPrintingTest::printFromPreview(PreviewDriver& driver)
{
    auto* print = window_->findChild<QToolButton*>(QStringLiteral("btnPrint"));
    QVERIFY(print->isEnabled());
    driver.start();
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY2(!driver.timedOut(), "the preview was left open");
    QVERIFY(driver.reached);
}

void FernwickPrintingTest::printedResultsReachThePrinter()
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

    // The results as the program submitted them: the inputs, the ten years
    // and the footer.
    const QString text = pdfText(spooledDocument(job->id));
    for (const char* expected : {"Fernwick?", "$1,000.00", "18.000%", "7.000%", "$1,070.00", "($110.00)",
                                 "$1,967.15", "$5,233.84", "($3,266.68)", "Fernwick, 1.0.00", "Printed at",
                                 "NO WARRANTY"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);

    const QString printed = cupsPdfOutput(job->id);
    QVERIFY2(!printed.isEmpty(), qPrintable(cupsPdfFolder()));
    const PdfInfo info = pdfInfo(printed);
    QCOMPARE(info.pages, 1);
    QCOMPARE(cupsPdfTitle(info), kJobTitle);
}

void FernwickPrintingTest::refusedJobKeepsThePreviewOpen()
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
    QCOMPARE(driver.caption, QStringLiteral("Print Preview - Fernwick, 1.0.00"));
    QCOMPARE(pageLabel, QStringLiteral("Page 1 of 1"));
    QVERIFY(cursorRestored);
    QCOMPARE(messages_.texts, QStringList{QStringLiteral("An unidentified error has occurred.")});
    QVERIFY(jobsAfter(before).isEmpty());
    QCOMPARE(cupsPdfFiles(), printedBefore);
}

QTEST_MAIN(FernwickPrintingTest)
#include "tst_fernwick_printing.moc"
