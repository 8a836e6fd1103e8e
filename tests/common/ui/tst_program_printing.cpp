// Each program's page printed the way a user prints it, to the real print
// system that ./dev test sets up (the CUPS daemon with its cups-pdf queue as
// the default printer): the inputs typed in, the print command, Print in the
// preview, and the page read back from CUPS's spool and from the PDF file
// that the printer made of it. Built once for each program.
#include "app_frame.h"
#include "main_window.h"
#include "preview_driver.h"
#include "print_system_support.h"
#include "program.h"
#include "report_printer.h"
#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

using namespace testsupport;
using Window = PROGRAM::TfrmMain;

namespace gildcrest {
class TfrmMain;
}
namespace fernwick {
class TfrmMain;
}

namespace {

// Types each key into whatever has the focus at that moment, as the keyboard does.
void typeKeys(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// What the user enters before printing, and what the printed page says.
struct PrintingCase {
    std::function<void(QWidget& window)> enterInputs;
    QString jobTitle;
    QStringList printedTexts;
};

template <class ProgramWindow>
PrintingCase printingCase();

// Each test program uses the case of its own program.
template <>
[[maybe_unused]] PrintingCase printingCase<gildcrest::TfrmMain>()
{
    return {[](QWidget&) {
                // 100 shares bought at $10 with a $9.95 fee, sold at $12.50 with a $9.95 fee.
                typeKeys(QStringLiteral("10\t100\t\t9.95\t12.50\t\t9.95\t"));
            },
            QStringLiteral("of Stock Profit / Loss Chart"),
            {"Stock Profit / Loss Chart", "$10.00", "100", "$1,009.95", "$12.50", "$1,250.00", "$230.10",
             "Buy / Sell", "$11.75", "($19.90)", "$305.10", "Quintmoor Software", "Gildcrest 32", "Printed at"}};
}

template <>
[[maybe_unused]] PrintingCase printingCase<fernwick::TfrmMain>()
{
    return {[](QWidget& window) {
                // On to "Do the Math!" by its button, then 1000 of cash, a debt at
                // 18 % and an investment at 7 %, each field left by Tab.
                QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("btnForward")), Qt::LeftButton);
                for (const QString& input : {QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7")}) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                    typeKeys(input + QLatin1Char('\t'));
                }
            },
            QStringLiteral("Fernwick Results"),
            {"Fernwick?", "$1,000.00", "18.000%", "7.000%", "$1,070.00", "($110.00)", "$1,967.15", "$5,233.84",
             "($3,266.68)", "Fernwick, 1.0.00", "Printed at", "NO WARRANTY"}};
}

} // namespace

class ProgramPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printedPageReachesThePrinter();
    void refusedJobKeepsThePreviewOpen();

private:
    // The print command from the tool bar, with the driver's steps run in the preview.
    void printFromPreview(PreviewDriver& driver);

    const PrintingCase case_ = printingCase<Window>();
    MessageRecorder messages_;
    std::unique_ptr<Window> window_;
};

void ProgramPrintingTest::initTestCase()
{
    const QString problem = printSystemProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Never the user's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
}

void ProgramPrintingTest::init()
{
    useDefaultPrinter(common::TQRPrinter::instance().printer());
    common::AppFrame::instance().setMessageSeam(&messages_);
    messages_.texts.clear();
    window_ = std::make_unique<Window>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    case_.enterInputs(*window_);
}

void ProgramPrintingTest::cleanup()
{
    window_.reset();
    common::AppFrame::instance().setMessageSeam(nullptr);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void ProgramPrintingTest::printFromPreview(PreviewDriver& driver)
{
    auto* print = window_->findChild<QToolButton*>(QStringLiteral("btnPrint"));
    QVERIFY(print->isEnabled());
    driver.start();
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY2(!driver.timedOut(), "the preview was left open");
    QVERIFY(driver.reached);
}

void ProgramPrintingTest::printedPageReachesThePrinter()
{
    const int before = newestJobId();
    PreviewDriver driver([](QDialog& preview) { pressOnPreview(preview, Qt::ALT | Qt::Key_P); });
    printFromPreview(driver);
    QVERIFY2(!driver.leftOpen, "a successful print closes the preview");
    QVERIFY(messages_.texts.isEmpty());

    QString problem;
    const std::optional<PrintJob> job = onlyJobCompletedAfter(before, problem);
    QVERIFY2(job, qPrintable(problem));
    QCOMPARE(job->queue, kTestQueue);
    QCOMPARE(job->title, case_.jobTitle);

    // The page as the program submitted it.
    const QString text = pdfText(spooledDocument(job->id));
    for (const QString& expected : case_.printedTexts)
        QVERIFY2(text.contains(expected), qPrintable(expected));

    // What the printer made of it.
    const QString printed = cupsPdfOutput(job->id);
    QVERIFY2(!printed.isEmpty(), qPrintable(cupsPdfFolder()));
    const PdfInfo info = pdfInfo(printed);
    QCOMPARE(info.pages, 1);
    QCOMPARE(cupsPdfTitle(info), case_.jobTitle);
}

void ProgramPrintingTest::refusedJobKeepsThePreviewOpen()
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
    QCOMPARE(driver.caption, PROGRAM::program().preview.caption);
    QCOMPARE(pageLabel, QStringLiteral("Page 1 of 1"));
    QVERIFY(cursorRestored);
    QCOMPARE(messages_.texts, QStringList{QStringLiteral("An unidentified error has occurred.")});
    QVERIFY(jobsAfter(before).isEmpty());
    QCOMPARE(cupsPdfFiles(), printedBefore);
}

QTEST_MAIN(ProgramPrintingTest)
#include "tst_program_printing.moc"
