/*
 * Qt Test suite that drives the main trade window with simulated keystrokes, mouse clicks and
 * triggered actions, then reads back field texts, chart cells, the status bar and accessibility
 * data. Each test gets a fresh, active window from init, with the application frame's message seam
 * pointed at a MessageRecorder, so message boxes arrive as recorded strings and are not shown.
 * Cleanup destroys the window and then restores the US locale. The control, field, text and cell
 * helpers look up children by object name and stop the whole run when a name is missing. Modal
 * dialogs are driven by timers set up before the click or key that opens them, because that call
 * returns only after the dialog has closed.
 */
#include "accessibility_support.h"
#include "app_frame.h"
#include "frac_calc.h"
#include "main_window.h"
#include "message_seam.h"
#include "numeric_edit.h"
#include "test_support.h"
#include "window_test_support.h"
#include "url_opener.h"
#include "web_addresses.h"
#include "window_placement.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <QToolButton>

#include <memory>

using common::NumericEdit;
using gildcrest::TfrmMain;

namespace {

// Looks the help window up again on every call and can return null while none exists, so callers
// check for null before asking whether it is visible.
QWidget* helpWindow()
{
    return testsupport::topLevelWindowTitled(QStringLiteral("Gildcrest Help"));
}

// Types the dollars, picks the fraction, sends the sum to the buy price and
// closes the calculator.
void sendToBuyPrice(gildcrest::TfrmFracCalc& calculator, const QString& dollars, const QString& fraction)
{
    // The calculator's dollar field is found by object name, so renaming it in the dialog silently
    // breaks this helper.
    auto* dollarsField = calculator.findChild<NumericEdit*>(QStringLiteral("edtSpread"));
    dollarsField->setFocus();
    // Selecting all first makes the typed dollars replace the field's current text instead of
    // being inserted into it.
    dollarsField->selectAll();
    QTest::keyClicks(dollarsField, dollars);
    // Only a radio button whose caption equals the fraction string is clicked; if none matches,
    // the fraction already chosen in the dialog stays.
    const auto buttons = calculator.findChild<QGroupBox*>(QStringLiteral("rgFraction"))->findChildren<QRadioButton*>();
    for (QRadioButton* button : buttons)
        if (button->text() == fraction)
            QTest::mouseClick(button, Qt::LeftButton);
    // The click on the buy-price button must come before the close, because the main window reads
    // the sum from that click.
    QTest::mouseClick(calculator.findChild<QWidget*>(QStringLiteral("btnBuyPrice")), Qt::LeftButton);
    // Closing here lets the modal click in the test return, so its checks can run.
    calculator.close();
}

// Types each key into whatever has the focus at that moment, as the keyboard does.
void typeKeys(const QString& keys)
{
    // Focus is read again for each character, so a "\t" moves every later key to the next control
    // in the tab order, just as a user typing would.
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// Exact text recorded for an arithmetic fault; the "\n\r" pairs are part of it and are compared
// character for character.
const QString kFaultMessage = QStringLiteral("Valid results cannot be calculated using\n\rthe variables you have "
                                             "entered.\n\r\n\rPlease try again with reasonable values.");

} // namespace

using testsupport::AddressRecorder;
using testsupport::MessageRecorder;

// Registers common::Link with the meta-type system, which QTest::addColumn and QFETCH need for the
// link column in webCommandsOpenTheirAddresses_data.
Q_DECLARE_METATYPE(common::Link)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void typingRecalculatesOncePerKeystroke();
    void workedExample();
    void commissionSwitchRewritesWithoutRecalculating();
    void resetAfterACalculation();
    void resetReturnsToFees();
    void arrowKeysSwitchTheCommissionAndTypingGoesOn_data();
    void arrowKeysSwitchTheCommissionAndTypingGoesOn();
    void tabIntoARadioPairLandsOnItsCheckedButton();
    void resetSelectsTheBuyPriceWhereverTheCaretWas();
    void resetAfterAnArithmeticFaultCompletes();
    void clickIntoAResultFieldAtStartRecalculates();
    void overflowShowsTheMessageOnceAndRecovers_data();
    void overflowShowsTheMessageOnceAndRecovers();
    void unknownFractionAddsNothing();
    void conversionErrorIsUnidentified();
    void tabOrder();
    void layout_data();
    void layout();
    void menus_data();
    void menus();
    void hintsGoToTheStatusBar();
    void breakEvenAndReturnInTheStatusBar_data();
    void breakEvenAndReturnInTheStatusBar();
    void hintsFitBesideTheBreakEven();
    void aFailedRecalculationShowsNoBreakEven_data();
    void aFailedRecalculationShowsNoBreakEven();
    void accessibleNames();
    void fractionCalculatorWritesTheBuyPrice();
    void negativeBuyPriceFromTheFractionCalculatorStillRefusesLetters();
    void commaLocale();
    void exitCommandsCloseTheWindow_data();
    void exitCommandsCloseTheWindow();
    void printerSetupOpensThePrintSetupDialog();
    void webCommandsOpenTheirAddresses_data();
    void webCommandsOpenTheirAddresses();
    void helpCommandsAndQuitOnClose();
    void aboutBoxFromMenuAndCompanyName();

private:
    // Finds a child of the window by object name and type; T defaults to QWidget for checks that
    // need only geometry, focus or events.
    template <class T = QWidget>
    T* control(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        // qFatal ends the whole run rather than failing one test, with the missing name in the
        // output, so a renamed control is reported at once.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    NumericEdit* field(const char* name) const { return control<NumericEdit>(name); }
    QString text(const char* name) const { return field(name)->text(); }
    // Goes through the window's chart model with the column first, the reverse of
    // QTableWidget::item(row, column) used in workedExample.
    QString cell(int column, int row) const { return window->chart().text(column, row); }
    QString breakEvenText() const { return control<QLabel>("lblBreakEven")->text(); }
    void typeInto(const char* name, const QString& keys);
    void enterExample();

    // Collects message texts in place of message boxes; init clears it so counts and comparisons
    // cover one test only.
    MessageRecorder messages;
    // Owned by the fixture so cleanup, commaLocale and exitCommandsCloseTheWindow can destroy a
    // window before building the next one.
    std::unique_ptr<TfrmMain> window;
};

void MainWindowTest::init()
{
    // The seam is set before the window is built, so any message raised during construction is
    // recorded as well.
    common::AppFrame::instance().setMessageSeam(&messages);
    messages.texts.clear();
    window = std::make_unique<TfrmMain>();
    window->show();
    // Waiting for activation makes the focus checks that follow reliable, since focusWidget is
    // null until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void MainWindowTest::cleanup()
{
    // The window goes first and the locale is restored afterwards, so the German locale set by
    // commaLocale cannot reach the next test's window.
    window.reset();
    common::AppFrame::instance().setLocale(testsupport::usLocale());
}

void MainWindowTest::typeInto(const char* name, const QString& keys)
{
    NumericEdit* target = field(name);
    // Focus is given as if by Tab, and the explicit selectAll follows so the keys replace the
    // whole text whatever the field does on focus.
    target->setFocus(Qt::TabFocusReason);
    target->selectAll(); // also when the field had the focus already
    // Each character is a separate key event, so every keystroke can trigger its own
    // recalculation, as typingRecalculatesOncePerKeystroke shows.
    QTest::keyClicks(target, keys);
}

// Enters the trade used by several tests: 10 × 100 shares = 1000, plus a 9.95 fee = 1009.95 paid;
// a sale at 12.50 gives 1250.00, and 1250.00 − 9.95 − 1009.95 leaves a net profit of 230.10.
void MainWindowTest::enterExample()
{
    typeInto("edtStockBuyPrice", "10");
    typeInto("edtStockShares", "100");
    typeInto("edtStockBuyCommission", "9.95");
    typeInto("edtStockSellPrice", "12.50");
    typeInto("edtStockSellCommission", "9.95");
}

// Checks the state before any input: prices with five decimals, whole-number fields "0", money
// with two decimals, the fraction 1/4, both fee buttons checked, print and reset disabled, and
// focus on the buy price.
void MainWindowTest::startState()
{
    QCOMPARE(window->windowTitle(), "Gildcrest, 1.0.03");
    for (const char* price : {"edtStockBuyPrice", "edtStockSellPrice", "edtTotalSpread"})
        QCOMPARE(text(price), "0.00000");
    for (const char* whole : {"edtStockShares", "edtSpread"})
        QCOMPARE(text(whole), "0");
    for (const char* money : {"edtStockBuyCommission", "edtStockSellCommission", "edtBuyCommissionPaid",
                              "edtStockTotalPaid", "edtStockGrossProfit", "edtSellCommissionPaid", "edtStockProfit"})
        QCOMPARE(text(money), "0.00");
    QCOMPARE(control<QComboBox>("cbSpread")->currentText(), "1/4");
    // Row 0 and column 0 hold the chart's headers; with a buy price of 0 and an increment of 0.25,
    // the column headers run from −0.75 and the row headers reach 1.75 in row 8, as these cells
    // show.
    QCOMPARE(cell(0, 0), " Buy / Sell");
    QCOMPARE(cell(1, 0), " ($0.75)");
    QCOMPARE(cell(0, 8), " $1.75");
    // The profit cell stays empty until the first recalculation fills it.
    QVERIFY(cell(4, 1).isEmpty());
    QVERIFY(!control<QToolButton>("btnPrint")->isEnabled());
    QVERIFY(!control<QToolButton>("btnReset")->isEnabled());
    QVERIFY(!control<QAction>("MnuFilePrint")->isEnabled());
    QVERIFY(!control<QAction>("mnuFileReset")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), field("edtStockBuyPrice"));
    QCOMPARE(control<QLabel>("lblCommissionBuy")->text(), "Commission ($)");
    QCOMPARE(control<QLabel>("lblCommissionSell")->text(), "Commission ($)");
    QVERIFY(control<QRadioButton>("rbBfee")->isChecked());
    QVERIFY(control<QRadioButton>("rbSfee")->isChecked());
    // The grid's current cell is row 1, column 4, which is where the entered buy and sell prices
    // meet.
    const auto* grid = control<QTableWidget>("grdSP");
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 4);
}

void MainWindowTest::typingRecalculatesOncePerKeystroke()
{
    // QSignalSpy counts each emission of recalculated, so one key press must produce exactly one
    // recalculation.
    QSignalSpy recalculations(window.get(), &TfrmMain::recalculated);
    QTest::keyClick(field("edtStockBuyPrice"), Qt::Key_1);
    QCOMPARE(recalculations.count(), 1);
    QCOMPARE(text("edtStockBuyPrice"), "1"); // the start text was selected, so typing replaced it
    // The increment is the whole dollars (0) plus the chosen fraction (1/4), so 0.25000.
    QCOMPARE(text("edtTotalSpread"), "0.25000");
    QCOMPARE(cell(0, 1), " $1.00");
    QCOMPARE(cell(4, 1), " $0.00");
    // After the first recalculation, printing and reset are enabled both on the tool bar and in
    // the File menu.
    QVERIFY(control<QToolButton>("btnPrint")->isEnabled());
    QVERIFY(control<QToolButton>("btnReset")->isEnabled());
    QVERIFY(control<QAction>("MnuFilePrint")->isEnabled());
    QVERIFY(control<QAction>("mnuFileReset")->isEnabled());
    QVERIFY(messages.texts.isEmpty());
}

// Traces the trade from enterExample through the results and into the chart.
void MainWindowTest::workedExample()
{
    enterExample();
    QCOMPARE(text("edtBuyCommissionPaid"), "9.95");
    QCOMPARE(text("edtStockTotalPaid"), "1009.95");
    QCOMPARE(text("edtStockGrossProfit"), "1250.00");
    QCOMPARE(text("edtSellCommissionPaid"), "9.95");
    QCOMPARE(text("edtStockProfit"), "230.10");
    QCOMPARE(cell(4, 1), " $230.10");
    // Columns step the sell price by the increment: column 5 sells at 12.75, 25 shares' worth
    // more, so 230.10 + 25 = 255.10.
    QCOMPARE(cell(5, 1), " $255.10");
    // Rows step the buy price: row 2 buys at 10.25, costing 25 more, so 230.10 − 25 = 205.10.
    QCOMPARE(cell(4, 2), " $205.10");
    QCOMPARE(cell(1, 0), "  $11.75");
    QCOMPARE(control<QTableWidget>("grdSP")->item(1, 4)->text(), " $230.10"); // what the grid shows
    QVERIFY(messages.texts.isEmpty());
}

// Switching the commission type rewrites the entered value in the new format and relabels the
// field, but the results change only when focus leaves the field.
void MainWindowTest::commissionSwitchRewritesWithoutRecalculating()
{
    typeInto("edtStockBuyPrice", "10");
    typeInto("edtStockShares", "100");
    typeInto("edtStockBuyCommission", "9.95");
    QCOMPARE(text("edtBuyCommissionPaid"), "9.95");

    QTest::mouseClick(control<QRadioButton>("rbBpercent"), Qt::LeftButton);
    // As a percentage the same number shows three decimals, so "9.95" becomes "9.950".
    QCOMPARE(text("edtStockBuyCommission"), "9.950");
    QCOMPARE(control<QLabel>("lblCommissionBuy")->text(), "Commission (%)");
    QCOMPARE(QApplication::focusWidget(), field("edtStockBuyCommission"));
    QCOMPARE(text("edtBuyCommissionPaid"), "9.95"); // not recalculated by the switch itself

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // leaving the field recalculates
    // After Tab the commission is 9.950 % of 1000, that is 99.50.
    QCOMPARE(text("edtBuyCommissionPaid"), "99.50");

    typeInto("edtStockBuyCommission", "1.125");
    QTest::mouseClick(control<QRadioButton>("rbBfee"), Qt::LeftButton);
    // Back to a fee the value is shown with two decimals, so 1.125 is rounded to "1.13".
    QCOMPARE(text("edtStockBuyCommission"), "1.13");
    QCOMPARE(control<QLabel>("lblCommissionBuy")->text(), "Commission ($)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(text("edtBuyCommissionPaid"), "1.13");
    // 1000 + 1.13 = 1001.13 once Tab has triggered the recalculation.
    QCOMPARE(text("edtStockTotalPaid"), "1001.13");
}

// Reset with focus on a radio button shows that reset clears every entry, restores the fee buttons
// and the 1/4 fraction, recalculates and moves focus to the buy price.
void MainWindowTest::resetAfterACalculation()
{
    enterExample();
    control<QRadioButton>("rbSfee")->setFocus(); // the focus outside the entry fields
    QTest::mouseClick(control<QToolButton>("btnReset"), Qt::LeftButton);

    for (const char* price : {"edtStockBuyPrice", "edtStockSellPrice"})
        QCOMPARE(text(price), "0.00000");
    QCOMPARE(text("edtStockShares"), "0");
    QCOMPARE(text("edtSpread"), "0");
    for (const char* money : {"edtStockBuyCommission", "edtStockSellCommission", "edtBuyCommissionPaid",
                              "edtStockTotalPaid", "edtStockGrossProfit", "edtSellCommissionPaid", "edtStockProfit"})
        QCOMPARE(text(money), "0.00");
    QVERIFY(control<QRadioButton>("rbBfee")->isChecked());
    QVERIFY(control<QRadioButton>("rbSfee")->isChecked());
    QCOMPARE(control<QLabel>("lblCommissionSell")->text(), "Commission ($)");
    QCOMPARE(control<QComboBox>("cbSpread")->currentText(), "1/4");
    QCOMPARE(text("edtTotalSpread"), "0.25000");
    QCOMPARE(cell(1, 0), " ($0.75)");
    QCOMPARE(cell(4, 0), " $0.00");
    QCOMPARE(cell(0, 8), " $1.75");
    // After a reset every body cell reads " $0.00" rather than being empty as at start, because
    // reset recalculates; print stays enabled while reset is disabled again.
    for (int column = 1; column < gildcrest::kChartColumns; ++column)
        for (int row = 1; row < gildcrest::kChartRows; ++row)
            QCOMPARE(cell(column, row), " $0.00");
    QVERIFY(!control<QToolButton>("btnReset")->isEnabled());
    QVERIFY(!control<QAction>("mnuFileReset")->isEnabled());
    QVERIFY(control<QToolButton>("btnPrint")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), field("edtStockBuyPrice"));
}

// Both sides are switched to percent before resetting, to check that reset also returns both radio
// pairs and both labels to fees.
void MainWindowTest::resetReturnsToFees()
{
    enterExample();
    QTest::mouseClick(control<QRadioButton>("rbBpercent"), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>("rbSpercent"), Qt::LeftButton);
    QCOMPARE(text("edtStockSellCommission"), "9.950");
    // Triggering the menu action runs the same reset as the tool-bar button.
    control<QAction>("mnuFileReset")->trigger();
    QVERIFY(control<QRadioButton>("rbBfee")->isChecked());
    QVERIFY(control<QRadioButton>("rbSfee")->isChecked());
    QCOMPARE(control<QLabel>("lblCommissionBuy")->text(), "Commission ($)");
    QCOMPARE(control<QLabel>("lblCommissionSell")->text(), "Commission ($)");
    QCOMPARE(text("edtStockBuyCommission"), "0.00");
    QCOMPARE(text("edtStockSellCommission"), "0.00");
    QCOMPARE(text("edtStockProfit"), "0.00");
    QCOMPARE(QApplication::focusWidget(), field("edtStockBuyPrice"));
    QVERIFY(!control<QToolButton>("btnReset")->isEnabled());
}

// One row per arrow key; each arrow should toggle a two-button commission pair.
void MainWindowTest::arrowKeysSwitchTheCommissionAndTypingGoesOn_data()
{
    QTest::addColumn<int>("arrow");
    QTest::newRow("right") << int(Qt::Key_Right);
    QTest::newRow("left") << int(Qt::Key_Left);
    QTest::newRow("down") << int(Qt::Key_Down);
    QTest::newRow("up") << int(Qt::Key_Up);
}

// Walks from the buy price by Tab into the buy radio pair, switches it with the row's arrow, then
// repeats on the sell side and switches back from the checked button.
void MainWindowTest::arrowKeysSwitchTheCommissionAndTypingGoesOn()
{
    QFETCH(int, arrow);
    typeInto("edtStockBuyPrice", "10");
    // Tab moves to the shares, "100" is typed, and a second Tab lands on the checked fee button of
    // the buy pair.
    typeKeys(QStringLiteral("\t100\t"));
    QCOMPARE(QApplication::focusWidget(), control("rbBfee"));

    // The arrow checks "%" and also moves focus to the buy commission field, so typing continues
    // there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(arrow));
    QVERIFY(control<QRadioButton>("rbBpercent")->isChecked());
    QCOMPARE(control<QLabel>("lblCommissionBuy")->text(), "Commission (%)");
    QCOMPARE(QApplication::focusWidget(), field("edtStockBuyCommission"));
    typeKeys(QStringLiteral("2"));
    QCOMPARE(text("edtStockBuyCommission"), "2");
    // 2 % of 10 × 100 = 1000 is 20.00.
    QCOMPARE(text("edtBuyCommissionPaid"), "20.00");

    // On the sell side, there and back: Shift+Tab returns to the checked "%".
    typeKeys(QStringLiteral("\t12\t"));
    // Tab from the sell price reaches the checked button of the sell pair.
    QCOMPARE(QApplication::focusWidget(), control("rbSfee"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(arrow));
    QCOMPARE(QApplication::focusWidget(), field("edtStockSellCommission"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), control("rbSpercent"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(arrow));
    QVERIFY(control<QRadioButton>("rbSfee")->isChecked());
    QCOMPARE(control<QLabel>("lblCommissionSell")->text(), "Commission ($)");
    QCOMPARE(QApplication::focusWidget(), field("edtStockSellCommission"));
}

// Checks that, after a reset has switched the buy pair back, Tab still lands on the newly checked
// fee button and the arrow still toggles it.
void MainWindowTest::tabIntoARadioPairLandsOnItsCheckedButton()
{
    field("edtStockShares")->setFocus(Qt::TabFocusReason);
    // Tab from the shares goes to the checked fee button of the buy pair.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // to "%"
    QVERIFY(control<QRadioButton>("rbBpercent")->isChecked());
    QTest::mouseClick(control<QToolButton>("btnReset"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>("rbBfee")->isChecked());

    // Reset left focus on the buy price, so two Tabs pass the shares and reach the buy pair.
    typeKeys(QStringLiteral("\t\t"));
    QCOMPARE(QApplication::focusWidget(), control("rbBfee"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(control<QRadioButton>("rbBpercent")->isChecked());
}

// A reset with the caret already in the buy price must still leave its text fully selected.
void MainWindowTest::resetSelectsTheBuyPriceWhereverTheCaretWas()
{
    typeInto("edtStockBuyPrice", "3");
    QCOMPARE(QApplication::focusWidget(), field("edtStockBuyPrice"));
    control<QAction>("mnuFileReset")->trigger();
    QCOMPARE(text("edtStockBuyPrice"), "0.00000");
    // "10" replaces the selected "0.00000"; if the text were not selected, the digits would be
    // inserted into it.
    typeKeys(QStringLiteral("10"));
    QCOMPARE(text("edtStockBuyPrice"), "10");
}

// A fault followed by a reset: the reset must clear everything without raising a second message.
void MainWindowTest::resetAfterAnArithmeticFaultCompletes()
{
    typeInto("edtStockSellPrice", "5");
    typeInto("edtStockSellCommission", "2");
    typeInto("edtSpread", "1");
    // 400 nines cannot be held in a double, so the recalculation with a sell price of 5 fails and
    // the fault message is recorded.
    typeInto("edtStockShares", QString(400, QLatin1Char('9')));
    QCOMPARE(messages.texts, QStringList{kFaultMessage});

    QTest::mouseClick(control<QToolButton>("btnReset"), Qt::LeftButton);
    // Still one message, so the reset itself raises no fault.
    QCOMPARE(messages.texts, QStringList{kFaultMessage});
    for (const char* price : {"edtStockBuyPrice", "edtStockSellPrice"})
        QCOMPARE(text(price), "0.00000");
    QCOMPARE(text("edtStockShares"), "0");
    QCOMPARE(text("edtSpread"), "0");
    QCOMPARE(text("edtStockSellCommission"), "0.00");
    // Whole dollars 0 plus the kept 1/4 fraction give 0.25000.
    QCOMPARE(text("edtTotalSpread"), "0.25000");
    QCOMPARE(cell(4, 1), " $0.00");
    QVERIFY(!control<QToolButton>("btnReset")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), field("edtStockBuyPrice"));
}

// At start, moving focus from a result field into the shares triggers a recalculation that fills
// the chart and enables print and reset.
void MainWindowTest::clickIntoAResultFieldAtStartRecalculates()
{
    // The click gives focus to a result field; the next click moves focus away from it, and it is
    // that change of focus that recalculates.
    QTest::mouseClick(field("edtStockTotalPaid"), Qt::LeftButton);
    QTest::mouseClick(field("edtStockShares"), Qt::LeftButton);
    QCOMPARE(cell(4, 1), " $0.00");
    QCOMPARE(cell(7, 8), " $0.00");
    QVERIFY(control<QToolButton>("btnPrint")->isEnabled());
    QVERIFY(control<QToolButton>("btnReset")->isEnabled());
}

// Each row makes a recalculation overflow; when the shares column is not empty it is typed into
// the shares first, so the faulting field is multiplied by it.
void MainWindowTest::overflowShowsTheMessageOnceAndRecovers_data()
{
    QTest::addColumn<QByteArray>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shares");
    // 400 digits are beyond the range of a double, whatever the shares.
    QTest::newRow("400 digits of price") << QByteArray("edtStockBuyPrice") << QString(400, QLatin1Char('9')) << "1";
    QTest::newRow("400 digits of shares") << QByteArray("edtStockShares") << QString(400, QLatin1Char('9')) << "";
    QTest::newRow("400 digits of whole dollars") << QByteArray("edtSpread") << QString(400, QLatin1Char('9')) << "1";
    // 200 nines each fit in a double, about 1e200, but price times shares is about 1e400, which
    // overflows.
    QTest::newRow("price times shares") << QByteArray("edtStockSellPrice") << QString(200, QLatin1Char('9'))
                                        << QString(200, QLatin1Char('9'));
}

// The digits are typed key by key and every keystroke recalculates, so each digit after the
// overflow faults again; the single recorded message shows that repeats are not reported until a
// recalculation succeeds.
void MainWindowTest::overflowShowsTheMessageOnceAndRecovers()
{
    QFETCH(QByteArray, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, shares);
    // The "400 digits of shares" row leaves the shares to the typed value itself.
    if (!shares.isEmpty())
        typeInto("edtStockShares", shares);
    typeInto(fieldName.constData(), typed);

    QCOMPARE(messages.texts, QStringList{kFaultMessage});
    // After a fault the chart returns to its first state, with start headers and an empty profit
    // cell.
    QCOMPARE(cell(1, 0), " ($0.75)"); // back to the first state
    QVERIFY(cell(4, 1).isEmpty());

    // Still usable: a sound value recalculates, without another message.
    typeInto(fieldName.constData(), "2");
    typeInto("edtStockShares", "3");
    // The sound values recalculate without another message, so the count stays at 1.
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(!cell(4, 1).isEmpty());

    // A new fault after a sound recalculation is reported again.
    if (!shares.isEmpty())
        typeInto("edtStockShares", shares);
    // The same input after a successful recalculation must raise a second message.
    typeInto(fieldName.constData(), typed);
    QCOMPARE(messages.texts.size(), 2);
}

// A fraction that is not in the combo box adds nothing to the whole dollars, and no message is
// raised while it is typed character by character.
void MainWindowTest::unknownFractionAddsNothing()
{
    typeInto("edtSpread", "2");
    auto* fraction = control<QComboBox>("cbSpread");
    fraction->setFocus();
    fraction->lineEdit()->selectAll();
    // The combo box is editable, so its line edit takes the keys; each partial text ("2", "2/",
    // "2/3" …) is evaluated on the way.
    QTest::keyClicks(fraction->lineEdit(), "2/32"); // not in lowest terms
    // 2 + 0 = 2.00000, because "2/32" is not one of the known fractions.
    QCOMPARE(text("edtTotalSpread"), "2.00000");
    QCOMPARE(cell(0, 2), " $2.00");
    fraction->lineEdit()->selectAll();
    QTest::keyClicks(fraction->lineEdit(), "3/8");
    // 2 + 3/8 = 2.375, so 2.37500.
    QCOMPARE(text("edtTotalSpread"), "2.37500");
    QVERIFY(messages.texts.isEmpty());
}

void MainWindowTest::conversionErrorIsUnidentified()
{
    // The fields refuse such text when typed; set by other code it still must not crash.
    field("edtStockShares")->setText(QStringLiteral("12abc"));
    // Exactly one generic message is recorded for text that cannot be converted.
    QCOMPARE(messages.texts, QStringList{"An unidentified error has occurred."});
}

// Tabs ten times from the buy price, recording eleven focused controls, so the cycle is seen to
// wrap from the fraction box back to the buy price.
void MainWindowTest::tabOrder()
{
    QStringList visited;
    field("edtStockBuyPrice")->setFocus();
    // Nine stops make one full cycle, so ten Tabs end on the second stop, the shares.
    for (int i = 0; i < 10; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    visited << QApplication::focusWidget()->objectName();
    // The unchecked radio button of a pair is skipped, as the result fields are.
    QCOMPARE(visited, QStringList({"edtStockBuyPrice", "edtStockShares", "rbBfee", "edtStockBuyCommission",
                                   "edtStockSellPrice", "rbSfee", "edtStockSellCommission", "edtSpread",
                                   "cbSpread", "edtStockBuyPrice", "edtStockShares"}));
}

// Expected geometry of each control, in its parent's coordinates, as QWidget::geometry reports it.
void MainWindowTest::layout_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("rect");
    // The tool bar is 33 px high, so the trade panel starts at y = 33.
    QTest::newRow("tool bar") << QByteArray("Panel1") << QRect(0, 0, 622, 33);
    QTest::newRow("trade panel") << QByteArray("Panel24") << QRect(0, 33, 622, 334);
    QTest::newRow("fraction button") << QByteArray("btnFracCalc") << QRect(8, 4, 25, 25);
    QTest::newRow("print button") << QByteArray("btnPrint") << QRect(41, 4, 25, 25);
    QTest::newRow("reset button") << QByteArray("btnReset") << QRect(73, 4, 25, 25);
    QTest::newRow("help button") << QByteArray("btnHelp") << QRect(106, 4, 25, 25);
    QTest::newRow("update button") << QByteArray("oxGraphicButton2") << QRect(138, 4, 25, 25);
    QTest::newRow("exit button") << QByteArray("oxGraphicButton1") << QRect(590, 4, 25, 25);
    QTest::newRow("buy price") << QByteArray("edtStockBuyPrice") << QRect(51, 26, 80, 22);
    QTest::newRow("buy drop-down") << QByteArray("ExplorerButton1") << QRect(131, 26, 25, 23);
    QTest::newRow("shares") << QByteArray("edtStockShares") << QRect(164, 26, 80, 22);
    QTest::newRow("buy commission") << QByteArray("edtStockBuyCommission") << QRect(343, 26, 80, 22);
    QTest::newRow("buy commission paid") << QByteArray("edtBuyCommissionPaid") << QRect(433, 26, 80, 22);
    QTest::newRow("total paid") << QByteArray("edtStockTotalPaid") << QRect(522, 26, 80, 22);
    QTest::newRow("sell price") << QByteArray("edtStockSellPrice") << QRect(51, 65, 80, 22);
    QTest::newRow("sell drop-down") << QByteArray("ExplorerButton2") << QRect(131, 65, 25, 23);
    QTest::newRow("gross profit") << QByteArray("edtStockGrossProfit") << QRect(164, 65, 80, 22);
    QTest::newRow("sell commission") << QByteArray("edtStockSellCommission") << QRect(343, 65, 80, 22);
    QTest::newRow("sell commission paid") << QByteArray("edtSellCommissionPaid") << QRect(433, 65, 80, 22);
    QTest::newRow("net profit") << QByteArray("edtStockProfit") << QRect(522, 65, 80, 23);
    QTest::newRow("buy commission type") << QByteArray("GroupBox1") << QRect(254, 24, 80, 27);
    QTest::newRow("sell commission type") << QByteArray("GroupBox2") << QRect(254, 63, 80, 27);
    QTest::newRow("whole dollars") << QByteArray("edtSpread") << QRect(203, 122, 80, 22);
    QTest::newRow("fraction") << QByteArray("cbSpread") << QRect(312, 122, 58, 22);
    QTest::newRow("increment") << QByteArray("edtTotalSpread") << QRect(406, 122, 80, 22);
    // The chart's 159 + 175 = 334 equals the trade panel's height.
    QTest::newRow("chart") << QByteArray("grdSP") << QRect(0, 159, 622, 175);
}

// Exact rectangles are compared, so any change to sizes or positions must be matched in the table
// above.
void MainWindowTest::layout()
{
    QFETCH(QByteArray, name);
    QFETCH(QRect, rect);
    // Any name missing from the window stops the run inside control.
    QCOMPARE(control(name.constData())->geometry(), rect);
}

// Captions include the "&" mnemonic markers; reset and print start disabled, as in startState.
void MainWindowTest::menus_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("fraction calculator") << QByteArray("mnuFileFractionCalc") << "&Stock Fraction Calculator" << true;
    QTest::newRow("reset") << QByteArray("mnuFileReset") << "&Reset" << false;
    QTest::newRow("print setup") << QByteArray("MnuFilePrinterSetup") << "Prin&t Setup..." << true;
    QTest::newRow("print") << QByteArray("MnuFilePrint") << "&Print" << false;
    QTest::newRow("copy chart") << QByteArray("mnuFileCopyChart") << "&Copy Chart" << true;
    QTest::newRow("exit") << QByteArray("MnuFileExit") << "E&xit" << true;
    QTest::newRow("home page") << QByteArray("mnuInternetWebHome") << "&Home Page" << true;
    QTest::newRow("freeware") << QByteArray("mnuInternetWebSoftware") << "&Freeware Page" << true;
    QTest::newRow("suggestion box") << QByteArray("mnuInternetWebSuggest") << "&Suggestion Box" << true;
    QTest::newRow("send suggestions") << QByteArray("mnuInternetEmailSuggest") << "&Send Suggestions" << true;
    QTest::newRow("tech support") << QByteArray("mnuInternetEmailSupport") << "Contact &Tech Support" << true;
    QTest::newRow("Oxbrindle") << QByteArray("Oxbrindle1") << "&Oxbrindle" << true;
    QTest::newRow("Pellavine") << QByteArray("mnuDownloadPellavine") << "&Pellavine" << true;
    QTest::newRow("Marrowby") << QByteArray("Marrowby1") << "&Marrowby" << true;
    QTest::newRow("Brackenly") << QByteArray("Brackenly1") << "&Brackenly" << true;
    QTest::newRow("update") << QByteArray("CheckforUpdatedVersion1") << "Check for &Updated Version ..." << true;
    QTest::newRow("contents") << QByteArray("MnuHelpContents") << "&Contents" << true;
    QTest::newRow("search") << QByteArray("MnuHelpSearch") << "&Search for Help On..." << true;
    QTest::newRow("how to") << QByteArray("MnuHelpHow") << "&How to Use Help" << true;
    QTest::newRow("about") << QByteArray("MnuHelpAbout") << "&About..." << true;
    QTest::newRow("popup calculator") << QByteArray("mnuPopFractionCalculator") << "&Stock Fraction Calculator" << true;
    QTest::newRow("popup help") << QByteArray("MnuPopHelp") << "&Help" << true;
    QTest::newRow("popup exit") << QByteArray("MnuPopExit") << "E&xit" << true;
}

void MainWindowTest::menus()
{
    QFETCH(QByteArray, name);
    const auto* action = control<QAction>(name.constData());
    // QTEST compares against the column of the same name in the current data row.
    QTEST(action->text(), "caption");
    QTEST(action->isEnabled(), "enabled");
}

// Sends Enter and Leave events directly, so the status-bar hints are tested without moving a real
// mouse.
void MainWindowTest::hintsGoToTheStatusBar()
{
    auto* bar = control<QStatusBar>("StatusBar");
    for (const auto& [name, hint] : {std::pair{"edtStockShares", "Enter number of shares purchased"},
                                     std::pair{"btnPrint", "Click for Print Preveiw ..."},
                                     std::pair{"cbSpread", "Choose a fractional amount"},
                                     std::pair{"grdSP", "Chart displays Net Profit based upon ranges of Buy and Sell prices."}}) {
        // Entering a control shows its status tip as the status bar's message.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control(name), &enter);
        QCOMPARE(bar->currentMessage(), QString::fromLatin1(hint));
    }
    // Leaving the chart clears the message again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control("grdSP"), &leave);
    QCOMPARE(bar->currentMessage(), QString());
    // The drop-down button beside the buy price carries a tooltip, while the print button's text
    // is given only as a status hint.
    QCOMPARE(control<QToolButton>("ExplorerButton1")->toolTip(), "Click to use the Stock Fraction Calculator");
    QVERIFY(control<QToolButton>("btnPrint")->toolTip().isEmpty());
}

// Rows enter a trade by keys and give the expected break-even and return, once as shown and once
// as spoken by accessibility.
void MainWindowTest::breakEvenAndReturnInTheStatusBar_data()
{
    QTest::addColumn<QString>("keys"); // typed from the buy price on, "\t" for Tab, "<" for the Left arrow
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // The sell fee is earned back as well: (1009.95 + 9.95) / 100.
    QTest::newRow("fees") << "10\t100\t\t9.95\t12.50\t\t9.95" << "Break-even $10.20 \u00B7 Return 22.78 %"
                          << "Break-even $10.20, return 22.78 %";
    // Of every sale 98 % is kept: 1010 / (50 \u00D7 0.98).
    QTest::newRow("percentage to sell") << "20\t50\t\t10\t22\t<2" << "Break-even $20.61 \u00B7 Return 6.73 %"
                                        << "Break-even $20.61, return 6.73 %";
    // Return is net profit over total paid (230.10 / 1009.95 = 22.78 % in the fees row); selling
    // at 9 gives 900 − 9.95 − 1009.95 = −119.90, so −11.87 %, while the break-even depends only on
    // the buy side and the sell fee and stays 10.20.
    QTest::newRow("a loss") << "10\t100\t\t9.95\t9\t\t9.95" << "Break-even $10.20 \u00B7 Return -11.87 %"
                            << "Break-even $10.20, return -11.87 %";
    // The shares are left at zero, and both values are then shown as a dash.
    QTest::newRow("no shares") << "10\t\t\t9.95\t12.50\t\t9.95" << "Break-even \u2014 \u00B7 Return \u2014"
                               << "Break-even cannot be computed, return cannot be computed";
    // No buy fee is typed, so 1000 is paid; a 100 % sell commission keeps nothing of each sale, so
    // the break-even has no value, and 1250 − 1250 − 1000 = −1000 is −100.00 %.
    QTest::newRow("all of the sale to commission") << "10\t100\t\t\t12.50\t<100"
                                                   << "Break-even \u2014 \u00B7 Return -100.00 %"
                                                   << "Break-even cannot be computed, return -100.00 %";
}

// Init leaves focus on the buy price, so the keys of each row start there.
void MainWindowTest::breakEvenAndReturnInTheStatusBar()
{
    QFETCH(QString, keys);
    auto* bar = control<QStatusBar>("StatusBar");
    auto* label = control<QLabel>("lblBreakEven");
    // The label lives in the status bar, takes no focus and sits in its right quarter, so Tab
    // never reaches it.
    QCOMPARE(label->parentWidget(), bar);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QVERIFY(label->geometry().right() > bar->width() * 3 / 4); // at the right
    // Before any input both values are shown as a dash.
    QCOMPARE(breakEvenText(), "Break-even \u2014 \u00B7 Return \u2014");

    for (const QChar key : keys) {
        if (key == QLatin1Char('\t'))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (key == QLatin1Char('<'))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        else
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }

    QTEST(breakEvenText(), "shown");
    // The accessible name stays fixed, while the description carries the values in spoken form,
    // with commas and "cannot be computed" in place of the dash.
    const testsupport::Spoken heard = testsupport::spoken(label);
    QCOMPARE(heard.name, "Break-even and return");
    QTEST(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description), "spoken");
    QVERIFY(messages.texts.isEmpty());
}

// Every status tip must fit in the space the status bar leaves before the break-even label, and
// showing it must not change or hide that label.
void MainWindowTest::hintsFitBesideTheBreakEven()
{
    enterExample();
    QCoreApplication::processEvents(); // the status bar lays out the label's new text
    auto* bar = control<QStatusBar>("StatusBar");
    const QString shown = breakEvenText();
    // The status bar writes its message from 6 px in to 2 px before the label.
    const int room = control<QLabel>("lblBreakEven")->x() - 2 - 6;
    const QFontMetrics metrics(bar->font());
    const auto controls = window->findChildren<QWidget*>();
    // Counts the controls checked, so the final check fails if the loop finds too few hints.
    int hints = 0;
    for (QWidget* hinted : controls) {
        if (hinted->statusTip().isEmpty())
            continue;
        ++hints;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(hinted, &enter);
        QCOMPARE(bar->currentMessage(), hinted->statusTip());
        // Measures in the status bar's font; the failure message prints the hint that is too wide.
        QVERIFY2(metrics.horizontalAdvance(bar->currentMessage()) <= room, qPrintable(bar->currentMessage()));
        // The break-even text must stay the same while a hint is shown.
        QCOMPARE(breakEvenText(), shown);
        QVERIFY(control<QLabel>("lblBreakEven")->isVisible());
    }
    QVERIFY(hints >= 10);
}

// Two ways to make a recalculation fail after a sound one.
void MainWindowTest::aFailedRecalculationShowsNoBreakEven_data()
{
    QTest::addColumn<QByteArray>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::newRow("the trade overflows") << QByteArray("edtStockShares") << QString(400, QLatin1Char('9'));
    // 1e308 is still below the largest double, so the increment field itself holds a finite value,
    // and the fault comes from the chart's prices, which step by whole increments.
    QTest::newRow("only the chart overflows") << QByteArray("edtSpread") << "1" + QString(308, QLatin1Char('0'));
}

// After a failed recalculation the break-even falls back to dashes, and a sound value brings it
// back.
void MainWindowTest::aFailedRecalculationShowsNoBreakEven()
{
    QFETCH(QByteArray, fieldName);
    QFETCH(QString, typed);
    enterExample();
    // The figures come from enterExample: (1009.95 + 9.95) / 100 = 10.20 and 230.10 / 1009.95 =
    // 22.78 %.
    QCOMPARE(breakEvenText(), "Break-even $10.20 \u00B7 Return 22.78 %");

    typeInto(fieldName.constData(), typed);
    QCOMPARE(messages.texts, QStringList{kFaultMessage});
    QCOMPARE(breakEvenText(), "Break-even \u2014 \u00B7 Return \u2014");

    // Replacing the faulting value with "3" must recalculate the chart and the break-even without
    // a new message.
    typeInto(fieldName.constData(), "3");
    QVERIFY(!cell(4, 1).isEmpty());
    QVERIFY(breakEvenText().startsWith("Break-even $"));
}

// Screen-reader names expected for the entry fields, the result fields, the increment controls and
// two tool-bar buttons.
void MainWindowTest::accessibleNames()
{
    const std::pair<const char*, const char*> names[] = {
        {"edtStockBuyPrice", "Buy share price"},   {"edtStockShares", "Number of shares"},
        {"edtStockBuyCommission", "Buy commission"}, {"edtBuyCommissionPaid", "Buy commission paid"},
        {"edtStockTotalPaid", "Total paid"},        {"edtStockSellPrice", "Sell share price"},
        {"edtStockGrossProfit", "Gross profit"},    {"edtStockSellCommission", "Sell commission"},
        {"edtSellCommissionPaid", "Sell commission paid"}, {"edtStockProfit", "Net profit"},
        {"edtSpread", "Increment dollars"},         {"cbSpread", "Increment fraction"},
        {"edtTotalSpread", "Increment"},            {"btnPrint", "Click for Print Preveiw"},
        {"oxGraphicButton1", "Click to exit"},
    };
    for (const auto& [name, spoken] : names)
        QCOMPARE(control(name)->accessibleName(), QString::fromLatin1(spoken));
}

// Opens the fraction calculator from the tool bar, checks that it is centred over the window, and
// sends 12.50 + 3/8 to the buy price.
void MainWindowTest::fractionCalculatorWritesTheBuyPrice()
{
    // Moves the window to a known place, so centring is checked away from the screen's corner.
    window->move(40, 30);
    QPoint expectedCorner;
    QPoint actualCorner;
    // Queued before the click; the test relies on the click returning only after the dialog has
    // closed, so this runs inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<gildcrest::TfrmFracCalc*>(QApplication::activeModalWidget());
        // Returns without doing anything if no calculator is the active modal widget.
        if (!dialog)
            return;
        actualCorner = dialog->pos();
        // The expected corner is computed from both frame geometries with the same function the
        // window is expected to use.
        expectedCorner = common::centredOver(window->frameGeometry(), dialog->frameGeometry().size());
        sendToBuyPrice(*dialog, QStringLiteral("12.50"), QStringLiteral("3/8"));
    });
    QTest::mouseClick(control<QToolButton>("btnFracCalc"), Qt::LeftButton);

    // 12.50 + 3/8 = 12.875, shown with five decimals.
    QCOMPARE(text("edtStockBuyPrice"), "12.87500");
    // The chart's row header rounds 12.875 to two decimals, so $12.88.
    QCOMPARE(cell(0, 1), " $12.88");
    QCOMPARE(actualCorner, expectedCorner);
    QVERIFY(!window->findChild<gildcrest::TfrmFracCalc*>()); // destroyed after closing
}

// A negative price from the calculator must still be editable, and the field must still refuse
// letters.
void MainWindowTest::negativeBuyPriceFromTheFractionCalculatorStillRefusesLetters()
{
    // −1.00 plus 1/4 gives −0.75, so the fraction is added to the signed dollars.
    QTimer::singleShot(0, this, [] {
        if (auto* dialog = qobject_cast<gildcrest::TfrmFracCalc*>(QApplication::activeModalWidget()))
            sendToBuyPrice(*dialog, QStringLiteral("-1.00"), QStringLiteral("1/4"));
    });
    QTest::mouseClick(control<QToolButton>("btnFracCalc"), Qt::LeftButton);
    QCOMPARE(text("edtStockBuyPrice"), "-0.75000");

    NumericEdit* price = field("edtStockBuyPrice");
    price->setFocus(Qt::TabFocusReason);
    // The caret goes to the end, where "x" must be refused, leaving the text unchanged.
    QTest::keyClick(price, Qt::Key_End);
    QTest::keyClicks(price, "x");
    QCOMPARE(text("edtStockBuyPrice"), "-0.75000");

    // Home then Delete removes the minus sign, leaving 0.75, which recalculates the chart's first
    // row.
    QTest::keyClick(price, Qt::Key_Home);
    QTest::keyClick(price, Qt::Key_Delete);
    QCOMPARE(text("edtStockBuyPrice"), "0.75000");
    QCOMPARE(cell(0, 1), " $0.75");
    QVERIFY(messages.texts.isEmpty());
}

// Rebuilds the window under a German locale and enters the worked example with decimal commas.
void MainWindowTest::commaLocale()
{
    window.reset();
    // The locale is set before the new window is built, so its fields and chart take that locale's
    // formats; cleanup restores the US locale.
    common::AppFrame::instance().setLocale(testsupport::germanLocale());
    window = std::make_unique<TfrmMain>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QCOMPARE(text("edtStockBuyPrice"), "0,00000");
    typeInto("edtStockBuyPrice", "10");
    typeInto("edtStockShares", "100");
    typeInto("edtStockBuyCommission", "9,95");
    typeInto("edtStockSellPrice", "12,5");
    typeInto("edtStockSellCommission", "9,95");
    QCOMPARE(text("edtStockProfit"), "230,10");
    // Under this locale the chart puts a no-break space and the euro sign after the amount.
    QCOMPARE(cell(4, 1), QString::fromUtf8(" 230,10\u00A0€"));
    // The break-even uses the same currency format as the chart, and the return a decimal comma.
    QCOMPARE(breakEvenText(), "Break-even 10,20\u00A0\u20AC \u00B7 Return 22,78 %");
    QVERIFY(messages.texts.isEmpty());
}

// One row for each exit action; the tool-bar exit button is checked in every row.
void MainWindowTest::exitCommandsCloseTheWindow_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("File menu") << QByteArray("MnuFileExit");
    QTest::newRow("popup menu") << QByteArray("MnuPopExit");
}

void MainWindowTest::exitCommandsCloseTheWindow()
{
    QFETCH(QByteArray, command);
    // Triggering the action must hide the window.
    control<QAction>(command.constData())->trigger();
    QVERIFY(!window->isVisible());

    // The closed window is replaced, which destroys it, so the exit button can be tested on a
    // fresh one.
    window = std::make_unique<TfrmMain>();
    window->show();
    QTest::mouseClick(control<QToolButton>("oxGraphicButton1"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

// Opens the print set-up through the File menu's mnemonics, records which dialog appears, and
// closes it with Esc.
void MainWindowTest::printerSetupOpensThePrintSetupDialog()
{
    // Alt+F, T opens the printer set-up, where the printer can be chosen;
    // Esc leaves it.
    QString opened;
    // Polls every 10 ms because the key that opens the dialog blocks until the dialog closes; the
    // timer runs inside the dialog's event loop.
    QTimer driver;
    driver.setInterval(10);
    // Stops itself at the first modal widget, so Esc is sent only once.
    connect(&driver, &QTimer::timeout, this, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            driver.stop();
            opened = QString::fromLatin1(dialog->metaObject()->className());
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    // Closes any modal dialog still open after 10 s, so a dialog that ignores Esc cannot hang the
    // run.
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, this, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    rescue.start(10000);
    // Alt+F opens the File menu as a popup; QTRY_VERIFY waits until it appears.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    driver.start();
    // "T" is the mnemonic of "Prin&t Setup..." and opens the dialog.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
    // If the rescue timer has already fired, Esc did not close the dialog, and this check fails
    // with that message.
    QVERIFY2(rescue.isActive(), "the printer set-up did not close by Esc");
    QCOMPARE(opened, "common::PrintSetupDialog");
    QVERIFY(messages.texts.isEmpty());
}

// Each web or e-mail command and the link it must open; the tech-support command also appears in
// the Help menu.
void MainWindowTest::webCommandsOpenTheirAddresses_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<common::Link>("link");
    QTest::newRow("home page") << QByteArray("mnuInternetWebHome") << common::Link::Home;
    QTest::newRow("freeware") << QByteArray("mnuInternetWebSoftware") << common::Link::Freeware;
    QTest::newRow("suggestion box") << QByteArray("mnuInternetWebSuggest") << common::Link::Suggest;
    QTest::newRow("send suggestions") << QByteArray("mnuInternetEmailSuggest") << common::Link::EmailSuggest;
    QTest::newRow("tech support") << QByteArray("mnuInternetEmailSupport") << common::Link::EmailSupport;
    QTest::newRow("tech support from Help") << QByteArray("mnuHelpEmailSupport") << common::Link::EmailSupport;
    QTest::newRow("Oxbrindle") << QByteArray("Oxbrindle1") << common::Link::Oxbrindle;
    QTest::newRow("Pellavine") << QByteArray("mnuDownloadPellavine") << common::Link::Pellavine;
    QTest::newRow("Marrowby") << QByteArray("Marrowby1") << common::Link::Marrowby;
    QTest::newRow("Brackenly") << QByteArray("Brackenly1") << common::Link::Brackenly;
}

void MainWindowTest::webCommandsOpenTheirAddresses()
{
    QFETCH(QByteArray, command);
    QFETCH(common::Link, link);
    AddressRecorder recorder;
    // Replaces the URL opener with a recorder, so nothing is opened outside the test.
    common::setUrlOpener(&recorder);
    // The scope guard resets the opener even when a failed check returns early from the test.
    const auto restore = qScopeGuard([] { common::setUrlOpener(nullptr); });
    control<QAction>(command.constData())->trigger();
    // Each command must open exactly one address.
    QCOMPARE(recorder.opened.size(), 1);
    const QString opened = recorder.opened.first().toString();
    // Only the ending is compared, so any prefix the command puts before the address is allowed.
    QVERIFY2(opened.endsWith(common::linkAddress(link)), qPrintable(opened));
}

// F1 and each Help command show the help window, and closing the main window hides it as well.
void MainWindowTest::helpCommandsAndQuitOnClose()
{
    QVERIFY(!helpWindow() || !helpWindow()->isVisible());
    // F1 is sent to the main window, which must bring up the help window.
    QTest::keyClick(window.get(), Qt::Key_F1);
    QVERIFY(helpWindow() && helpWindow()->isVisible());
    helpWindow()->close();
    // The help window stays open after the first command, so each later one must leave it visible.
    for (const char* command : {"MnuHelpSearch", "MnuHelpHow", "MnuHelpContents"}) {
        control<QAction>(command)->trigger();
        QVERIFY2(helpWindow()->isVisible(), command);
    }
    window->close(); // the help window goes with the main window
    QVERIFY(!helpWindow() || !helpWindow()->isVisible());
    QVERIFY(messages.texts.isEmpty());
}

// Both the About action and a click on the company label must open the About box.
void MainWindowTest::aboutBoxFromMenuAndCompanyName()
{
    QStringList captions;
    const auto closeAbout = [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            captions << box->windowTitle();
            box->close();
        }
    };
    // Each timer is queued right before the action it answers, because that action blocks until
    // the box closes; the lambda records the caption and closes the box.
    QTimer::singleShot(0, this, closeAbout);
    control<QAction>("MnuHelpAbout")->trigger();
    QTimer::singleShot(0, this, closeAbout);
    QTest::mouseClick(control("lblCompany"), Qt::LeftButton);
    // Two equal captions show that both routes opened the same box, each once.
    QCOMPARE(captions, QStringList({" About Gildcrest, 1.0.03", " About Gildcrest, 1.0.03"}));
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
