/*
 * Drives the calculator's main window with real keystrokes and checks what Qt's accessibility
 * layer reports for its fields, buttons, radio choices, fraction combo box, chart grid and
 * fraction calculator. Before each test, init installs a message recorder as the application's
 * message seam and opens a fresh window. Cleanup closes the window and requires that no message
 * was shown. Most tests first type a fixed trade through typeInto or enterTrade, because many
 * read-only values only exist after recalculation, and then read role, name, value and state
 * through testsupport::spoken or the table interface.
 */
#include "accessibility_support.h"
#include "app_frame.h"
#include "frac_calc.h"
#include "main_window.h"
#include "message_seam.h"
#include "numeric_edit.h"
#include "test_support.h"
#include "window_test_support.h"

#include <QAccessibleTableInterface>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using gildcrest::TfrmMain;
using testsupport::spoken;

// What a screen reader is told about the calculator's controls and its
// chart, read through Qt's accessibility interfaces after typing a trade.
class GildcrestAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsSayTheirCaptionAndValue_data();
    void fieldsSayTheirCaptionAndValue();
    void buttonsSayWhatTheyDo_data();
    void buttonsSayWhatTheyDo();
    void choicesSayWhichIsChosen();
    void everyControlHasItsOwnName();
    void chartCellsSayTheirPrices();
    void fractionCalculatorSaysItsFields();

private:
    // Looks the control up by object name anywhere under the window; a missing name stops the
    // whole run with qFatal instead of returning null, so callers can dereference the result
    // directly.
    QWidget* control(const char* name) const
    {
        auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void typeInto(const char* name, const QString& keys);
    void enterTrade();
    QString cellName(int row, int column) const;

    // The recorder object lives for the whole run, so init clears it; cleanup fails a test that
    // caused any message to be shown.
    testsupport::MessageRecorder messages;
    std::unique_ptr<TfrmMain> window;
};

void GildcrestAccessibilityTest::init()
{
    // The seam is installed before the window exists, so messages raised while it is constructed
    // are recorded too.
    common::AppFrame::instance().setMessageSeam(&messages);
    messages.texts.clear();
    window = std::make_unique<TfrmMain>();
    window->show();
    // Key clicks only reach the window once it is active and focus can land in its fields.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void GildcrestAccessibilityTest::cleanup()
{
    // The window is destroyed before the check, so anything reported while it closes also fails
    // the test.
    window.reset();
    QVERIFY(messages.texts.isEmpty());
}

void GildcrestAccessibilityTest::typeInto(const char* name, const QString& keys)
{
    QWidget* target = control(name);
    // Focus comes first so the key events go where a user tabbing in would type; Ctrl+A then
    // selects the old text so the new keys replace it instead of appending to it.
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, keys);
}

void GildcrestAccessibilityTest::enterTrade()
{
    // 100 shares bought at 10 with a 9.95 fee and sold at 12.50 with a 9.95 fee: total paid 1000 +
    // 9.95 = 1009.95, gross 100 × 12.50 = 1250.00, net 1250.00 − 9.95 − 1009.95 = 230.10.
    typeInto("edtStockBuyPrice", "10");
    typeInto("edtStockShares", "100");
    typeInto("edtStockBuyCommission", "9.95");
    typeInto("edtStockSellPrice", "12.50");
    typeInto("edtStockSellCommission", "9.95");
    typeInto("edtSpread", "1");
}

QString GildcrestAccessibilityTest::cellName(int row, int column) const
{
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(control("grdSP"));
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(row, column);
    // The placeholder text turns a missing cell into a readable comparison failure instead of a
    // null dereference.
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

void GildcrestAccessibilityTest::fieldsSayTheirCaptionAndValue_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Whether the field must report itself read-only: the fields the user types into are false,
    // and the computed results are true.
    QTest::addColumn<bool>("result");

    QTest::newRow("buy price") << QByteArray("edtStockBuyPrice") << "Buy share price" << "10" << false;
    QTest::newRow("shares") << QByteArray("edtStockShares") << "Number of shares" << "100" << false;
    QTest::newRow("buy commission") << QByteArray("edtStockBuyCommission") << "Buy commission" << "9.95" << false;
    QTest::newRow("buy commission paid") << QByteArray("edtBuyCommissionPaid") << "Buy commission paid" << "9.95"
                                         << true;
    QTest::newRow("total paid") << QByteArray("edtStockTotalPaid") << "Total paid" << "1009.95" << true;
    QTest::newRow("sell price") << QByteArray("edtStockSellPrice") << "Sell share price" << "12.50" << false;
    QTest::newRow("gross profit") << QByteArray("edtStockGrossProfit") << "Gross profit" << "1250.00" << true;
    QTest::newRow("sell commission") << QByteArray("edtStockSellCommission") << "Sell commission" << "9.95" << false;
    QTest::newRow("sell commission paid") << QByteArray("edtSellCommissionPaid") << "Sell commission paid" << "9.95"
                                          << true;
    QTest::newRow("net profit") << QByteArray("edtStockProfit") << "Net profit" << "230.10" << true;
    QTest::newRow("increment dollars") << QByteArray("edtSpread") << "Increment dollars" << "1" << false;
    // With 1 in the dollar field the increment comes to 1.25, the same step by which the chart's
    // buy and sell prices move.
    QTest::newRow("increment") << QByteArray("edtTotalSpread") << "Increment" << "1.25000" << true;
}

void GildcrestAccessibilityTest::fieldsSayTheirCaptionAndValue()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, result);

    enterTrade();
    const testsupport::Spoken heard = spoken(control(field.constData()));
    QCOMPARE(heard.role, QAccessible::EditableText);
    QCOMPARE(heard.name, name);
    // Trimmed, so blanks padded around the displayed number do not count.
    QCOMPARE(heard.value.trimmed(), value);
    QCOMPARE(bool(heard.state.readOnly), result);
}

void GildcrestAccessibilityTest::buttonsSayWhatTheyDo_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("name");

    QTest::newRow("fraction calculator") << QByteArray("btnFracCalc") << "Click to use the Stock Fraction Calculator";
    QTest::newRow("print") << QByteArray("btnPrint") << "Click for Print Preveiw";
    QTest::newRow("reset") << QByteArray("btnReset") << "Click to reset";
    QTest::newRow("help") << QByteArray("btnHelp") << "Click for help";
    QTest::newRow("update") << QByteArray("oxGraphicButton2") << "Check for Update";
    QTest::newRow("exit") << QByteArray("oxGraphicButton1") << "Click to exit";
    QTest::newRow("buy row calculator") << QByteArray("ExplorerButton1") << "Stock Fraction Calculator, buy row";
    QTest::newRow("sell row calculator") << QByteArray("ExplorerButton2") << "Stock Fraction Calculator, sell row";
}

void GildcrestAccessibilityTest::buttonsSayWhatTheyDo()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, name);

    // Buttons are read without a trade typed, because their names do not depend on any value.
    const testsupport::Spoken heard = spoken(control(button.constData()));
    QCOMPARE(heard.role, QAccessible::Button);
    QCOMPARE(heard.name, name);
}

void GildcrestAccessibilityTest::choicesSayWhichIsChosen()
{
    for (const auto& [name, heardName] : {std::pair{"rbBfee", "Buy commission in dollars"},
                                          std::pair{"rbBpercent", "Buy commission in per cent"},
                                          std::pair{"rbSfee", "Sell commission in dollars"},
                                          std::pair{"rbSpercent", "Sell commission in per cent"}}) {
        QCOMPARE(spoken(control(name)).role, QAccessible::RadioButton);
        QCOMPARE(spoken(control(name)).name, QString::fromLatin1(heardName));
    }
    QVERIFY(spoken(control("rbBfee")).state.checked);
    QVERIFY(!spoken(control("rbBpercent")).state.checked);

    // The keyboard way: the arrow key moves the choice within its group.
    control("rbBfee")->setFocus(Qt::TabFocusReason);
    // Right arrow in an exclusive group moves both the check and the focus to the next button; the
    // sell pair is a separate group, which is why rbSfee stays checked afterwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(spoken(control("rbBpercent")).state.checked);
    QVERIFY(!spoken(control("rbBfee")).state.checked);
    QVERIFY(spoken(control("rbSfee")).state.checked);

    // Qt names a combo box on Linux by its text; its caption comes through
    // the label relation, and the edit inside it has the name.
    auto* fractions = control("cbSpread");
    fractions->setFocus(Qt::TabFocusReason);
    // With the list closed, Down steps the current item to the next fraction, so the value read
    // below reflects a keyboard change.
    QTest::keyClick(fractions, Qt::Key_Down);
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(fractions);
    QCOMPARE(combo->role(), QAccessible::ComboBox);
    QCOMPARE(combo->text(QAccessible::Value), "9/32");
    const auto labels = combo->relations(QAccessible::Label);
    // Exactly one label relation, so the caption is not announced twice or missing.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), "Fraction");
    // The combo box is editable, and its inner line edit carries the spoken name and the same
    // value.
    QCOMPARE(spoken(fractions->findChild<QLineEdit*>()).name, "Increment fraction");
    QCOMPARE(spoken(fractions->findChild<QLineEdit*>()).value, "9/32");
}

void GildcrestAccessibilityTest::everyControlHasItsOwnName()
{
    enterTrade();
    const QStringList names = testsupport::operableControlNames(window.get());
    for (const char* name : {"Buy share price", "Net profit", "Increment fraction", "Sell commission in per cent",
                             "Stock Fraction Calculator, sell row", "Net profit chart"})
        QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    // emptyOrRepeatedNames returns the offending names, so an empty list means every operable
    // control has a nonblank name that no other control shares.
    QCOMPARE(testsupport::emptyOrRepeatedNames(names), QStringList());
}

void GildcrestAccessibilityTest::chartCellsSayTheirPrices()
{
    enterTrade();
    // Row 0 and column 0 are headers; the other cells run increments of 1.25 from the trade: row 2
    // buys at 10 + 1.25 = 11.25, column 1 sells at 12.50 − 3 × 1.25 = 8.75, and a loss such as 875
    // − 9.95 − 1009.95 = −144.90 is read in parentheses.
    QCOMPARE(cellName(0, 0), "Buy / Sell");
    QCOMPARE(cellName(0, 4), "Sell $12.50");
    QCOMPARE(cellName(2, 0), "Buy $11.25");
    QCOMPARE(cellName(1, 4), "Buy $10.00, sell $12.50: $230.10");
    QCOMPARE(cellName(2, 4), "Buy $11.25, sell $12.50: $105.10");
    QCOMPARE(cellName(1, 1), "Buy $10.00, sell $8.75: ($144.90)");

    // A keystroke refills the chart, and the cells say the new prices.
    typeInto("edtSpread", "0");
    QCOMPARE(cellName(2, 0), "Buy $10.25");
    QCOMPARE(cellName(2, 4), "Buy $10.25, sell $12.50: $205.10");
}

void GildcrestAccessibilityTest::fractionCalculatorSaysItsFields()
{
    // The calculator is given the window's buy and sell price fields rather than a window of its
    // own.
    gildcrest::TfrmFracCalc calculator(window->findChild<common::NumericEdit*>(QStringLiteral("edtStockBuyPrice")),
                                       window->findChild<common::NumericEdit*>(QStringLiteral("edtStockSellPrice")));
    calculator.show();
    QVERIFY(QTest::qWaitForWindowActive(&calculator));
    QWidget* dollar = calculator.findChild<QWidget*>(QStringLiteral("edtSpread"));
    // The dollar field must hold the focus as soon as the calculator opens, so a user can type
    // into it immediately.
    QCOMPARE(QApplication::focusWidget(), dollar);
    QTest::keyClick(dollar, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dollar, QStringLiteral("12"));
    QTest::keyClick(dollar, Qt::Key_Tab);
    // Tab moves into the fraction radio group, and each Down moves the check one button on; after
    // four steps 1/8 is chosen, so the decimal reads 12 + 0.125 = 12.12500.
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);

    QCOMPARE(spoken(dollar).name, "Dollar");
    QCOMPARE(spoken(dollar).value, "12");
    const testsupport::Spoken decimal = spoken(calculator.findChild<QWidget*>(QStringLiteral("edtDecimal")));
    QCOMPARE(decimal.name, "Decimal");
    QCOMPARE(decimal.value, "12.12500");
    const testsupport::Spoken fraction = spoken(QApplication::focusWidget());
    QCOMPARE(fraction.role, QAccessible::RadioButton);
    QCOMPARE(fraction.name, "1/8");
    QVERIFY(fraction.state.checked);

    const QStringList names = testsupport::operableControlNames(&calculator);
    for (const char* name : {"Dollar", "Decimal", "1/32", "31/32", "BUY Price", "SELL Price", "Close"})
        QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    QCOMPARE(testsupport::emptyOrRepeatedNames(names), QStringList());
    // The calculator is a stack object, so it is closed before it goes out of scope at the end of
    // the test.
    calculator.close();
}

// The moc include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(GildcrestAccessibilityTest)
#include "tst_gildcrest_accessibility.moc"
