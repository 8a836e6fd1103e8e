// The printer set-up dialog on the real print system's queues, driven by
// the keyboard: the default cups-pdf queue that ./dev test sets up, a
// second queue of the same driver and a label printer with papers of its own.
#include "frame_window.h"
#include "print_setup_dialog.h"
#include "print_system_support.h"
#include "program.h"
#include "report_printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

using common::PrintSetupDialog;
using namespace testsupport;

namespace {

// Tests the print set-up dialog against real print queues by sending it keys as a user would, then
// checking what it shows and what it writes back into a QPrinter. initTestCase adds two temporary
// queues that stay for the whole run. Before each test, init gives it a fresh high-resolution
// printer on the default queue, and open() then builds and shows the dialog over that printer, so
// a test must set up the printer before it calls open(). press() performs each step and waits
// until no clicked button is still held down, so the next check sees the dialog after the click.
// The last test reaches the dialog through a frame window's command instead, driving the modal
// dialog from a timer.
const QString kSpareQueue = QStringLiteral("QuintmoorSpare");
const QString kLabelQueue = QStringLiteral("QuintmoorLabels");
// The label queue is added with this driver, which gives it a paper list unlike the other queues;
// eachPrinterListsItsOwnPaper depends on that difference.
const QString kLabelDriver = QStringLiteral("drv:///sample.drv/dymo.ppd");

// Every lookup goes through the object name of the dialog that is open, since each open() builds a
// new dialog. A name that does not match gives a null pointer, which the callers dereference
// without checking.
QComboBox* printerList(const QDialog& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("cbPrinter"));
}

QComboBox* paperList(const QDialog& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("cbPaperSize"));
}

QRadioButton* radio(const QDialog& dialog, const char* name)
{
    return dialog.findChild<QRadioButton*>(QLatin1String(name));
}

// Takes the first QDialogButtonBox that findChild returns, so the dialog is expected to have a
// single box.
QPushButton* button(const QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

// Keeps the order in which the print system reports the sizes, and the dialog's paper list is
// compared with it item by item, so the dialog must list papers in that same order.
QStringList paperNamesOf(const QString& queue)
{
    QStringList names;
    for (const QPageSize& size : QPrinterInfo::printerInfo(queue).supportedPageSizes())
        names << size.name();
    return names;
}

// A step of the user's: a key ("Alt+L", "Tab", "Return"), or "type:text"
// after a pause.
// An access key clicks its button a moment later: the step ends when no
// button is held down any more.
void press(QDialog& dialog, const QString& step)
{
    // Keys go where a real key press would go; while nothing has focus, the dialog itself gets
    // them.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
    if (step.startsWith(QLatin1String("type:"))) {
        // A list searches for what was typed since the last pause.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(target, step.mid(5));
        return;
    }
    // Only the first key of the sequence is used, so "Alt+L" becomes key L with the Alt modifier.
    // A string that cannot be parsed fails with the step as the message.
    const QKeyCombination key = QKeySequence::fromString(step)[0];
    QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(step));
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    // QTRY_VERIFY polls, so a click that an access key delays still counts as part of this step.
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); }));
}

// Makes libcups talk to a server that is not there, for as long as it lives.
class NoPrintServer {
public:
    // Points libcups at a socket path where nothing listens; passing nullptr in the destructor
    // returns it to its default server. Copying is deleted so that only one object restores the
    // setting.
    NoPrintServer() { cupsSetServer("/nonexistent/cups.sock"); }
    ~NoPrintServer() { cupsSetServer(nullptr); }
    NoPrintServer(const NoPrintServer&) = delete;
    NoPrintServer& operator=(const NoPrintServer&) = delete;
};

// A main window of the frame, for its printer set-up command alone.
class SetupWindow : public common::FrameWindow {
public:
    SetupWindow() : FrameWindow(gildcrest::program(), nullptr) {}
    using FrameWindow::showPrinterSetup;
    // Any error the frame reports fails the test at once.
    void AppOnException(std::exception_ptr) override { QFAIL("no error is expected"); }
    void FormClose() override {}
};

} // namespace

class PrintSetupDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void opensOnTheCurrentPrinterPaperAndOrientation();
    void tabVisitsEveryControlAndAccessKeysReachThem();
    void keysChooseWhatOkGivesThePrinter_data();
    void keysChooseWhatOkGivesThePrinter();
    void eachPrinterListsItsOwnPaper();
    void withoutPrintersTheUserIsToldAndCanOnlyLeave();
    void printerSetupCommandSetsTheReportPrinter();

private:
    // Shows the dialog on the test's printer and waits until it takes keys.
    void open();

    // The two temporary queues live from initTestCase to cleanupTestCase and are shared by every
    // test.
    std::unique_ptr<TemporaryQueue> spare_;
    std::unique_ptr<TemporaryQueue> labels_;
    // Replaced in init before each test, so a choice made in one test never reaches the next.
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PrintSetupDialog> dialog_;
};

void PrintSetupDialogTest::initTestCase()
{
    // An empty string means the print system can be used; otherwise the string explains why not,
    // and it becomes the failure message.
    const QString problem = printSystemProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    spare_ = std::make_unique<TemporaryQueue>(kSpareQueue);
    labels_ = std::make_unique<TemporaryQueue>(kLabelQueue, kLabelDriver);
    QVERIFY(spare_->added());
    QVERIFY(labels_->added());
}

void PrintSetupDialogTest::init()
{
    // The old dialog goes first, before the printer it was built on is replaced.
    dialog_.reset();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    useDefaultPrinter(*printer_);
}

void PrintSetupDialogTest::cleanupTestCase()
{
    // The dialog is removed before the queues it may list.
    dialog_.reset();
    spare_.reset();
    labels_.reset();
}

void PrintSetupDialogTest::open()
{
    dialog_ = std::make_unique<PrintSetupDialog>(*printer_, nullptr);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void PrintSetupDialogTest::opensOnTheCurrentPrinterPaperAndOrientation()
{
    printer_->setPrinterName(kSpareQueue);
    printer_->setPageSize(QPageSize(QPageSize::A5));
    printer_->setPageOrientation(QPageLayout::Landscape);
    open();
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Print Setup"));
    QStringList printers;
    for (int index = 0; index < printerList(*dialog_)->count(); ++index)
        printers << printerList(*dialog_)->itemText(index);
    // The printer list must hold every installed queue, in the print system's own order.
    QCOMPARE(printers, QPrinterInfo::availablePrinterNames());
    QVERIFY(printers.contains(kTestQueue));
    QCOMPARE(printerList(*dialog_)->currentText(), kSpareQueue);
    QCOMPARE(paperList(*dialog_)->currentText(), QPageSize(QPageSize::A5).name());
    QVERIFY(radio(*dialog_, "rbLandscape")->isChecked());
    QVERIFY(!radio(*dialog_, "rbPortrait")->isChecked());
    QVERIFY(!dialog_->findChild<QLabel*>(QStringLiteral("lblNoPrinter"))->isVisible());
    // Keyboard focus starts on the printer list.
    QCOMPARE(QApplication::focusWidget(), printerList(*dialog_));
}

void PrintSetupDialogTest::tabVisitsEveryControlAndAccessKeysReachThem()
{
    open();
    // Starting from the printer list, each Tab moves one place along this order and the last one
    // wraps back. Only the checked radio button of the orientation group, Portrait here, is a Tab
    // stop, so Landscape does not appear.
    const QList<QWidget*> tabOrder{paperList(*dialog_), radio(*dialog_, "rbPortrait"),
                                   button(*dialog_, QDialogButtonBox::Ok), button(*dialog_, QDialogButtonBox::Cancel),
                                   printerList(*dialog_)};
    for (QWidget* next : tabOrder) {
        press(*dialog_, QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Access keys: Alt+Z goes to the paper list, Alt+L and Alt+P both focus and check their
    // orientation, and Alt+N goes to the printer list. None of them may close the dialog.
    press(*dialog_, QStringLiteral("Alt+Z"));
    QCOMPARE(QApplication::focusWidget(), paperList(*dialog_));
    press(*dialog_, QStringLiteral("Alt+L"));
    QCOMPARE(QApplication::focusWidget(), radio(*dialog_, "rbLandscape"));
    QVERIFY(radio(*dialog_, "rbLandscape")->isChecked());
    press(*dialog_, QStringLiteral("Alt+P"));
    QCOMPARE(QApplication::focusWidget(), radio(*dialog_, "rbPortrait"));
    QVERIFY(radio(*dialog_, "rbPortrait")->isChecked());
    press(*dialog_, QStringLiteral("Alt+N"));
    QCOMPARE(QApplication::focusWidget(), printerList(*dialog_));
    QVERIFY(dialog_->isVisible());
}

void PrintSetupDialogTest::keysChooseWhatOkGivesThePrinter_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("paper"); // a paper's key, or "default" for the queue's own
    QTest::addColumn<bool>("landscape");

    QTest::newRow("Enter at once") << QStringList{"Return"} << true << kTestQueue << "default" << false;
    QTest::newRow("landscape") << QStringList{"Alt+L", "Return"} << true << kTestQueue << "default" << true;
    QTest::newRow("landscape, then portrait again")
        << QStringList{"Alt+L", "Alt+P", "Return"} << true << kTestQueue << "default" << false;
    QTest::newRow("arrow key in the orientation")
        << QStringList{"Tab", "Tab", "Down", "Return"} << true << kTestQueue << "default" << true;
    QTest::newRow("paper typed") << QStringList{"Alt+Z", "type:A5", "Return"} << true << kTestQueue << "A5" << false;
    // A5 chosen on the test queue must still be chosen after the printer changes to the spare
    // queue.
    QTest::newRow("paper and printer")
        << QStringList{"Alt+Z", "type:A5", "Alt+N", "type:QuintmoorS", "Alt+L", "Return"} << true << kSpareQueue
        << "A5" << true;
    QTest::newRow("label printer")
        << QStringList{"Alt+N", "type:QuintmoorL", "Return"} << true << kLabelQueue << "default" << false;
    QTest::newRow("Esc after choosing")
        << QStringList{"Alt+N", "type:QuintmoorS", "Alt+Z", "type:A5", "Alt+L", "Escape"} << false << kTestQueue
        << "default" << false;
    QTest::newRow("Cancel by Tab and Space")
        << QStringList{"Alt+L", "Tab", "Tab", "Space"} << false << kTestQueue << "default" << false;
}

void PrintSetupDialogTest::keysChooseWhatOkGivesThePrinter()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, accepted);
    QFETCH(QString, queue);
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    // The printer has been printing to a file: a choice of printer ends that.
    printer_->setOutputFileName(QStringLiteral("/tmp/unused.pdf"));
    // Saved so that a rejected dialog can be shown to leave the page layout as it was.
    const QPageLayout before = printer_->pageLayout();
    open();
    for (const QString& step : steps)
        press(*dialog_, step);
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (!accepted) {
        // A file name ending in .pdf puts QPrinter into PdfFormat, and a rejected dialog must
        // leave it there.
        QCOMPARE(printer_->outputFormat(), QPrinter::PdfFormat);
        QVERIFY(printer_->pageLayout().isEquivalentTo(before));
        return;
    }
    QCOMPARE(printer_->outputFormat(), QPrinter::NativeFormat);
    QVERIFY(printer_->outputFileName().isEmpty());
    QCOMPARE(printer_->printerName(), queue);
    // "default" stands for whatever paper the chosen queue reports as its default, so the row
    // holds no fixed size for it.
    const QPageSize expected =
        paper == QLatin1String("default") ? QPrinterInfo::printerInfo(queue).defaultPageSize() : QPageSize(QPageSize::A5);
    QVERIFY2(printer_->pageLayout().pageSize().isEquivalentTo(expected),
             qPrintable(printer_->pageLayout().pageSize().name() + QStringLiteral(" is not ") + expected.name()));
    QCOMPARE(printer_->pageLayout().orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrintSetupDialogTest::eachPrinterListsItsOwnPaper()
{
    open();
    QComboBox* papers = paperList(*dialog_);
    // Reads the combo box each time it is called, so every check sees the list for the printer
    // chosen at that moment.
    const auto listed = [papers] {
        QStringList names;
        for (int index = 0; index < papers->count(); ++index)
            names << papers->itemText(index);
        return names;
    };
    QCOMPARE(listed(), paperNamesOf(kTestQueue));
    press(*dialog_, QStringLiteral("Alt+Z"));
    press(*dialog_, QStringLiteral("type:A5"));
    QCOMPARE(papers->currentText(), QPageSize(QPageSize::A5).name());

    // The label printer has no A5: its own paper list, on its default paper.
    press(*dialog_, QStringLiteral("Alt+N"));
    press(*dialog_, QStringLiteral("type:QuintmoorL"));
    QCOMPARE(printerList(*dialog_)->currentText(), kLabelQueue);
    QCOMPARE(listed(), paperNamesOf(kLabelQueue));
    QVERIFY(listed() != paperNamesOf(kTestQueue));
    QCOMPARE(papers->currentText(), QPrinterInfo::printerInfo(kLabelQueue).defaultPageSize().name());

    // The user's paper comes back on a printer that has it.
    press(*dialog_, QStringLiteral("type:QuintmoorS"));
    QCOMPARE(printerList(*dialog_)->currentText(), kSpareQueue);
    QCOMPARE(listed(), paperNamesOf(kSpareQueue));
    // The dialog remembers the user's A5 after passing through a printer that lacks it and brings
    // it back.
    QCOMPARE(papers->currentText(), QPageSize(QPageSize::A5).name());
    press(*dialog_, QStringLiteral("Alt+Z"));
    press(*dialog_, QStringLiteral("type:A3"));
    // Also after typing the name went past the label printer: "Q" finds
    // the first printer after QuintmoorSpare, round to QuintmoorLabels.
    press(*dialog_, QStringLiteral("Alt+N"));
    press(*dialog_, QStringLiteral("type:QuintmoorP"));
    QCOMPARE(printerList(*dialog_)->currentText(), kTestQueue);
    // A3 chosen on the spare queue carries over to the test queue.
    QCOMPARE(papers->currentText(), QPageSize(QPageSize::A3).name());
    press(*dialog_, QStringLiteral("Return"));
    QVERIFY(printer_->pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A3)));
}

void PrintSetupDialogTest::withoutPrintersTheUserIsToldAndCanOnlyLeave()
{
    // Kept so the test can show that the printer's queue is left alone.
    const QString before = printer_->printerName();
    {
        // The block ends the override once the dialog is open: the dialog is built while no
        // printers can be found, but later queries in the test reach the real server again.
        NoPrintServer none;
        QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
        open();
    }
    auto* told = dialog_->findChild<QLabel*>(QStringLiteral("lblNoPrinter"));
    QVERIFY(told->isVisible());
    QVERIFY(told->text().startsWith(QLatin1String("No printer is installed.")));
    QVERIFY(!printerList(*dialog_)->isEnabled());
    QVERIFY(!paperList(*dialog_)->isEnabled());
    QVERIFY(!button(*dialog_, QDialogButtonBox::Ok)->isEnabled());
    // With nothing else enabled, Cancel holds the focus.
    QCOMPARE(QApplication::focusWidget(), button(*dialog_, QDialogButtonBox::Cancel));
    press(*dialog_, QStringLiteral("Alt+L"));
    press(*dialog_, QStringLiteral("Return"));
    // Enter is Cancel's now, the one button there is to press.
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));
    QCOMPARE(printer_->printerName(), before);
    // The Alt+L pressed before leaving must not reach the printer.
    QCOMPARE(printer_->pageLayout().orientation(), QPageLayout::Portrait);
}

void PrintSetupDialogTest::printerSetupCommandSetsTheReportPrinter()
{
    // A single object shared by the whole run, so it is set to the default queue at the start and
    // again at the end of the test.
    common::TQRPrinter& reports = common::TQRPrinter::instance();
    useDefaultPrinter(reports.printer());
    SetupWindow window;
    QString caption;
    // showPrinterSetup blocks while the dialog runs modally; a zero-delay timer fires from inside
    // that loop once the dialog is up. A failed QVERIFY here returns only from the lambda, and
    // showPrinterSetup goes on waiting.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<PrintSetupDialog*>(QApplication::activeModalWidget());
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        caption = shown->windowTitle();
        press(*shown, QStringLiteral("Alt+L"));
        press(*shown, QStringLiteral("Alt+N"));
        press(*shown, QStringLiteral("type:QuintmoorS"));
        press(*shown, QStringLiteral("Return"));
    });
    // If the steps never close the dialog, this closes any modal window after 20 s so that the run
    // does not hang.
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(20000);
    window.showPrinterSetup();
    QCOMPARE(caption, QStringLiteral("Print Setup"));
    QCOMPARE(reports.printer().printerName(), kSpareQueue);
    // The next report is laid out on the chosen paper.
    QCOMPARE(reports.pageLayout().orientation(), QPageLayout::Landscape);
    useDefaultPrinter(reports.printer());
}

QTEST_MAIN(PrintSetupDialogTest)
#include "tst_print_setup_dialog.moc"
