/*
 * Exercises the stock fraction calculator, which adds a dollar amount and a chosen fraction in
 * 32nds and writes the sum into one of two price fields on request. Calculator sets the window up
 * directly over two price fields of its own. runModal goes through ShowFracCalc instead: a
 * zero-delay timer does its work inside the modal run and then closes the window so that the call
 * returns. Each test starts and ends in a US locale, and any information message caught by
 * RecordingMessages fails it in cleanup. The tests cover the sum, recalculation on each key and on
 * leaving the dollar field, writing only changed prices, locale, layout, texts, keyboard paths and
 * modal placement.
 */
#include "app_frame.h"
#include "frac_calc.h"
#include "fractions.h"
#include "message_seam.h"
#include "numeric_edit.h"
#include "test_support.h"
#include "window_placement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using common::NumericEdit;
using gildcrest::TfrmFracCalc;

namespace {

// Registered as the application's message seam in initTestCase; it only collects texts, so a test
// runs on past a message and cleanup reports it.
class RecordingMessages final : public common::MessageSeam {
public:
    void information(QWidget*, const QString& text) override { texts << text; }
    QStringList texts;
};

// Finds a fraction's radio button by its caption; nullptr when no caption matches.
QRadioButton* fractionButton(QWidget& window, const QString& text)
{
    for (auto* item : window.findChildren<QRadioButton*>())
        if (item->text() == text)
            return item;
    return nullptr;
}

// The first button group under the window, taken to be the fraction group.
QButtonGroup* fractionGroup(QWidget& window)
{
    return window.findChild<QButtonGroup*>();
}

// Types into the dollar field as a user does after entering it: the new
// text replaces the old one.
void typeDollar(QWidget& window, const QString& text)
{
    auto* dollar = window.findChild<NumericEdit*>(QStringLiteral("edtSpread"));
    // Selecting all first makes the keystrokes replace the text rather than insert into it.
    dollar->selectAll();
    QTest::keyClicks(dollar, text);
}

void clickFraction(QWidget& window, const QString& text)
{
    // The click also gives the button the focus, which the arrow key tests depend on.
    QTest::mouseClick(fractionButton(window, text), Qt::LeftButton);
}

void clickButton(QWidget& window, const char* name)
{
    QTest::mouseClick(window.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

QString fieldText(QWidget& window, const char* name)
{
    return window.findChild<NumericEdit*>(QLatin1String(name))->text();
}

// The calculator over two stand-ins for the main window's price fields,
// shown and active as the user sees it.
struct Calculator {
    // Declared before the window, the two fields are built before it and destroyed after it, so
    // the window's pointers to them stay valid for its whole life.
    NumericEdit buyPrice{5};
    NumericEdit sellPrice{5};
    TfrmFracCalc window{&buyPrice, &sellPrice};

    // True once the window is shown and active, so that keys reach it.
    bool open()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
    NumericEdit* dollar() { return window.findChild<NumericEdit*>(QStringLiteral("edtSpread")); }
    QString decimal() { return fieldText(window, "edtDecimal"); }
};

// What a test saw of the calculator while ShowFracCalc held it open.
struct ModalSession {
    // A guarded pointer: it reads null once the calculator is deleted, which is how a test sees
    // ShowFracCalc destroy it.
    QPointer<TfrmFracCalc> calculator;
    // Where the calculator was shown; centred is where common::centredOver places a window of its
    // frame size over the main window's frame, and the two are compared.
    QPoint position;
    QPoint centred;
    bool modal = false;
};

// Runs ShowFracCalc over `mainWindow`; `drive` works the open calculator
// before it is closed. The calculator is always closed from the event
// loop, so the run never waits on a window nobody closes.
ModalSession runModal(QWidget& mainWindow, NumericEdit& buyPrice, NumericEdit& sellPrice,
                      const std::function<void(TfrmFracCalc&)>& drive = {})
{
    // Filled in by the timer while ShowFracCalc runs; if no calculator is the active modal widget,
    // it keeps its defaults.
    ModalSession session;
    const QObject scope; // a timer still pending on return must never fire
    // Zero delay: the lambda runs once the event loop turns again, inside ShowFracCalc's modal
    // run.
    QTimer::singleShot(0, &scope, [&] {
        // The calculator is found as the active modal widget, the one ShowFracCalc opened.
        session.calculator = qobject_cast<TfrmFracCalc*>(QApplication::activeModalWidget());
        if (session.calculator) {
            session.modal = session.calculator->isModal();
            session.position = session.calculator->pos();
            // The expected place is worked out here, while the calculator's frame size can still
            // be read.
            session.centred = common::centredOver(mainWindow.frameGeometry(),
                                                  session.calculator->frameGeometry().size());
            if (drive)
                drive(*session.calculator);
        }
        // Every visible calculator is closed, found as modal or not, so that ShowFracCalc can
        // return.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* calculator = qobject_cast<TfrmFracCalc*>(window); calculator && calculator->isVisible())
                calculator->close();
    });
    // Returns only after the timer's lambda has closed the calculator.
    gildcrest::ShowFracCalc(&mainWindow, &buyPrice, &sellPrice);
    return session;
}

} // namespace

class FracCalcTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void decimalIsDollarPlusFraction_data();
    void decimalIsDollarPlusFraction();
    void everyKeystrokeRecalculates();
    void leavingTheDollarFieldRecalculates();
    void buyPriceWritesOnlyAChangedPrice();
    void buyAndSellTakeDifferentPricesWhileTheWindowStaysOpen();
    void newWindowStartsFromTheDesignState();
    void unconvertibleDollarReachesTheErrorHandlerOnce();
    void commaDecimalLocale();

    void windowAndControlGeometry_data();
    void windowAndControlGeometry();
    void fractionsFillColumnByColumn();
    void textsHintsAndAccessibleNames_data();
    void textsHintsAndAccessibleNames();
    void keyboardReachesEveryInput();
    void returnKeepsTheWindowOpenAndCloseClosesIt();
    void arrowKeysWalkTheFractionsInOrder();
    void arrowKeysStepOneFraction_data();
    void arrowKeysStepOneFraction();
    void priceKeysWorkWhereverTheFocusIs_data();
    void priceKeysWorkWhereverTheFocusIs();
    void aPriceFinishedFromTheKeyboardReachesTheMainWindow();

    void showFracCalcIsModalCentredAndDestroyed();
    void reopeningStartsAfreshAndKeepsWrittenPrices();

private:
    // Shared by all tests; init clears it.
    RecordingMessages messages_;
};

void FracCalcTest::initTestCase()
{
    // Set once for the whole run, so every information message from the calculator lands here.
    common::AppFrame::instance().setMessageSeam(&messages_);
}

void FracCalcTest::init()
{
    // Each test starts in the US locale, where the point is the decimal separator.
    common::AppFrame::instance().setLocale(testsupport::usLocale());
    messages_.texts.clear();
}

void FracCalcTest::cleanup()
{
    common::AppFrame::instance().setLocale(testsupport::usLocale());
    // Any recorded message fails the test, with the texts as the failure message.
    QVERIFY2(messages_.texts.isEmpty(), qPrintable(messages_.texts.join(u'\n')));
}

void FracCalcTest::decimalIsDollarPlusFraction_data()
{
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("dollar");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("12.50 and 3/8") << "3/8" << "12.50" << "12.87500";
    QTest::newRow("nothing and 31/32") << "31/32" << "0.00" << "0.96875";
    // The fraction is added to a negative dollar, not moved away from zero: −1.00 + 0.25 = −0.75.
    QTest::newRow("negative dollar") << "1/4" << "-1.00" << "-0.75000";
    // −0.25 + 1/32 = −0.21875.
    QTest::newRow("negative below a fraction") << "1/32" << "-0.25" << "-0.21875";
    QTest::newRow("fraction 0") << "0" << "7.25" << "7.25000";
    // 123456.78 + 15/16 (0.9375) = 123457.7175, shown with five decimals, not rounded to cents.
    QTest::newRow("unrounded sum") << "15/16" << "123456.78" << "123457.71750";
}

void FracCalcTest::decimalIsDollarPlusFraction()
{
    QFETCH(QString, fraction);
    QFETCH(QString, dollar);
    QFETCH(QString, decimal);
    Calculator calculator;
    QVERIFY(calculator.open());

    clickFraction(calculator.window, fraction);
    // The fraction is checked before the dollar is typed, so the result depends on both.
    QVERIFY(fractionButton(calculator.window, fraction)->isChecked());
    typeDollar(calculator.window, dollar);

    // The dollar field keeps the text as typed, without reformatting it.
    QCOMPARE(calculator.dollar()->text(), dollar);
    QCOMPARE(calculator.decimal(), decimal);
}

void FracCalcTest::everyKeystrokeRecalculates()
{
    Calculator calculator;
    QVERIFY(calculator.open());
    clickFraction(calculator.window, QStringLiteral("3/8"));
    calculator.dollar()->setFocus();
    // Selected so the first key replaces the "0.00" the field starts with.
    calculator.dollar()->selectAll();

    // After each key the decimal already shows dollar + 3/8: "12." reads as 12, a field emptied by
    // Backspace and a lone minus both read as 0, and "-1" gives −1 + 0.375 = −0.625.
    const struct {
        Qt::Key key;
        const char* decimal;
    } steps[] = {
        {Qt::Key_1, "1.37500"},         {Qt::Key_2, "12.37500"},         {Qt::Key_Period, "12.37500"},
        {Qt::Key_5, "12.87500"},        {Qt::Key_Backspace, "12.37500"}, {Qt::Key_Backspace, "12.37500"},
        {Qt::Key_Backspace, "1.37500"}, {Qt::Key_Backspace, "0.37500"},  {Qt::Key_Minus, "0.37500"},
        {Qt::Key_1, "-0.62500"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(calculator.dollar(), step.key);
        QCOMPARE(calculator.decimal(), QLatin1String(step.decimal));
    }
}

void FracCalcTest::leavingTheDollarFieldRecalculates()
{
    Calculator calculator;
    QVERIFY(calculator.open());
    typeDollar(calculator.window, QStringLiteral("12.50"));
    // Counts changes of the decimal field, to show that leaving does not rewrite an unchanged
    // result.
    QSignalSpy decimalChanges(calculator.window.findChild<NumericEdit*>(QStringLiteral("edtDecimal")),
                              &NumericEdit::changed);

    // Already up to date: leaving computes the same text and changes nothing.
    QTest::keyClick(calculator.dollar(), Qt::Key_Tab);
    QVERIFY(!calculator.dollar()->hasFocus());
    QCOMPARE(calculator.decimal(), "12.50000");
    // No change signal when the recomputed text equals the one shown.
    QCOMPARE(decimalChanges.count(), 0);

    // A text that arrived without a change event is taken up on leaving.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(calculator.dollar()->hasFocus());
    {
        // The dollar field's signals are blocked, so the new text arrives without the window
        // reacting.
        const QSignalBlocker quiet(calculator.dollar());
        calculator.dollar()->setText(QStringLiteral("3.00"));
    }
    // The decimal still shows the old sum until the field is left.
    QCOMPARE(calculator.decimal(), "12.50000");
    QTest::keyClick(calculator.dollar(), Qt::Key_Tab);
    QCOMPARE(calculator.decimal(), "3.00000");
}

void FracCalcTest::buyPriceWritesOnlyAChangedPrice()
{
    Calculator calculator;
    QVERIFY(calculator.open());
    typeDollar(calculator.window, QStringLiteral("12.50"));
    clickFraction(calculator.window, QStringLiteral("3/8"));
    calculator.dollar()->setFocus();
    // Spies on both price fields to count each write.
    QSignalSpy buyChanges(&calculator.buyPrice, &NumericEdit::changed);
    QSignalSpy sellChanges(&calculator.sellPrice, &NumericEdit::changed);

    clickButton(calculator.window, "btnBuyPrice");
    QCOMPARE(calculator.buyPrice.text(), "12.87500");
    // One change for a new price.
    QCOMPARE(buyChanges.count(), 1);

    // The same price again: the main window has nothing to recalculate.
    clickButton(calculator.window, "btnBuyPrice");
    QCOMPARE(buyChanges.count(), 1);

    QCOMPARE(sellChanges.count(), 0);
    // The sell price keeps its starting text.
    QCOMPARE(calculator.sellPrice.text(), "0.00000");
    // The buttons take no focus, so the user can go on typing dollars.
    QVERIFY(calculator.dollar()->hasFocus());
}

void FracCalcTest::buyAndSellTakeDifferentPricesWhileTheWindowStaysOpen()
{
    Calculator calculator;
    QVERIFY(calculator.open());
    typeDollar(calculator.window, QStringLiteral("12.50"));
    clickFraction(calculator.window, QStringLiteral("3/8"));
    clickButton(calculator.window, "btnBuyPrice");
    // Writing a price leaves the calculator open.
    QVERIFY(calculator.window.isVisible());

    clickFraction(calculator.window, QStringLiteral("1/2"));
    // Changing the fraction recalculates at once: 12.50 + 1/2 = 13.
    QCOMPARE(calculator.decimal(), "13.00000");
    clickButton(calculator.window, "btnSellPrice");

    QCOMPARE(calculator.buyPrice.text(), "12.87500");
    QCOMPARE(calculator.sellPrice.text(), "13.00000");
    QVERIFY(calculator.window.isVisible());
}

void FracCalcTest::newWindowStartsFromTheDesignState()
{
    NumericEdit buyPrice(5);
    NumericEdit sellPrice(5);
    // Built directly, without ShowFracCalc, with the spy attached before show so any change made
    // while opening is caught.
    TfrmFracCalc window(&buyPrice, &sellPrice);
    QSignalSpy decimalChanges(window.findChild<NumericEdit*>(QStringLiteral("edtDecimal")), &NumericEdit::changed);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(fieldText(window, "edtSpread"), "0.00");
    QCOMPARE(fieldText(window, "edtDecimal"), "0.00000");
    // Fraction id 0, captioned "0", is checked at start.
    QCOMPARE(fractionGroup(window)->checkedId(), 0);
    QCOMPARE(fractionGroup(window)->checkedButton()->text(), "0");
    QCOMPARE(QApplication::focusWidget(), window.findChild<NumericEdit*>(QStringLiteral("edtSpread")));
    // Selected, so that the first digit typed replaces it.
    QCOMPARE(window.findChild<NumericEdit*>(QStringLiteral("edtSpread"))->selectedText(), "0.00");
    // Opening sets the starting texts without a change signal and leaves the price fields alone.
    QCOMPARE(decimalChanges.count(), 0);
    QCOMPARE(buyPrice.text(), "0.00000");
    QCOMPARE(sellPrice.text(), "0.00000");
}

void FracCalcTest::unconvertibleDollarReachesTheErrorHandlerOnce()
{
    QObject mainWindow;
    QList<std::exception_ptr> errors;
    // Installs a handler that collects each exception passed to it.
    common::AppFrame::instance().setExceptionHandler(&mainWindow, [&](std::exception_ptr error) { errors << error; });
    Calculator calculator;
    QVERIFY(calculator.open());
    typeDollar(calculator.window, QStringLiteral("2.50"));

    // Digits only, but far beyond the range of a double.
    calculator.dollar()->setText(QLatin1Char('1') + QString(400, QLatin1Char('0')));

    // The failed conversion reaches the handler once, as a std::runtime_error, and is not shown as
    // a message, since cleanup finds none.
    QCOMPARE(errors.size(), 1);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, std::rethrow_exception(errors.first()));
    // The decimal keeps the last good sum and the window stays open.
    QCOMPARE(calculator.decimal(), "2.50000");
    QVERIFY(calculator.window.isVisible());

    // The window goes on working once the text converts again.
    typeDollar(calculator.window, QStringLiteral("4"));
    QCOMPARE(calculator.decimal(), "4.00000");
    // No further error once the text converts again.
    QCOMPARE(errors.size(), 1);
}

void FracCalcTest::commaDecimalLocale()
{
    // Switched before the calculator is built, so its fields start in the comma locale; init and
    // cleanup switch back.
    common::AppFrame::instance().setLocale(testsupport::germanLocale());
    Calculator calculator;
    QVERIFY(calculator.open());
    QCOMPARE(calculator.dollar()->text(), "0,00");

    clickFraction(calculator.window, QStringLiteral("3/8"));
    typeDollar(calculator.window, QStringLiteral("12,5"));
    // The comma is read as the decimal separator: 12,5 + 3/8 = 12,875, written back with a comma,
    // in the price field as well.
    QCOMPARE(calculator.decimal(), "12,87500");
    clickButton(calculator.window, "btnBuyPrice");
    QCOMPARE(calculator.buyPrice.text(), "12,87500");
}

void FracCalcTest::windowAndControlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    // Rectangles are x, y, width, height relative to the window and are compared exactly.
    QTest::newRow("Bevel1") << "Bevel1" << QRect(5, 8, 353, 175);
    QTest::newRow("Bevel2") << "Bevel2" << QRect(367, 8, 111, 140);
    QTest::newRow("edtSpread") << "edtSpread" << QRect(14, 40, 90, 21);
    QTest::newRow("rgFraction") << "rgFraction" << QRect(112, 21, 236, 153);
    QTest::newRow("edtDecimal") << "edtDecimal" << QRect(377, 39, 90, 21);
    QTest::newRow("btnBuyPrice") << "btnBuyPrice" << QRect(377, 83, 90, 25);
    QTest::newRow("btnSellPrice") << "btnSellPrice" << QRect(377, 114, 90, 25);
    QTest::newRow("btnClose") << "btnClose" << QRect(377, 158, 90, 25);
    // Labels size themselves to their caption; only the corner is fixed.
    QTest::newRow("Label10") << "Label10" << QRect(46, 21, 0, 0);
    QTest::newRow("Label12") << "Label12" << QRect(404, 21, 0, 0);
    QTest::newRow("Label1") << "Label1" << QRect(403, 65, 0, 0);
}

void FracCalcTest::windowAndControlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    Calculator calculator;
    QVERIFY(calculator.open());

    QCOMPARE(calculator.window.windowTitle(), "Stock Fraction Calculator");
    QCOMPARE(calculator.window.size(), QSize(484, 190));
    // Minimum and maximum equal to the size keep the window from being resized.
    QCOMPARE(calculator.window.minimumSize(), QSize(484, 190));
    QCOMPARE(calculator.window.maximumSize(), QSize(484, 190));

    auto* control = calculator.window.findChild<QWidget*>(name);
    QVERIFY(control);
    // Every listed control sits directly on the window, not inside a container.
    QCOMPARE(control->parentWidget(), &calculator.window);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->pos(), bounds.topLeft());
        // At least as wide as its size hint, a label shows its caption whole, and its right edge
        // stays inside the window.
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->geometry().right() < calculator.window.width());
    } else {
        QCOMPARE(control->geometry(), bounds);
    }
}

void FracCalcTest::fractionsFillColumnByColumn()
{
    Calculator calculator;
    auto* group = calculator.window.findChild<QGroupBox*>(QStringLiteral("rgFraction"));
    QButtonGroup* items = fractionGroup(calculator.window);
    QVERIFY(group && items);
    QCOMPARE(items->buttons().size(), gildcrest::kFractionCount);
    // Exclusive, so checking one fraction unchecks the others.
    QVERIFY(items->exclusive());

    // Eight fractions per column: index k sits in column k / 8 and row k % 8, e.g. k = 12 (3/8) in
    // column 1, row 4.
    constexpr int rows = 8;
    for (int k = 0; k < gildcrest::kFractionCount; ++k) {
        QAbstractButton* item = items->button(k);
        QVERIFY(item);
        QCOMPARE(item->parentWidget(), group);
        QCOMPARE(item->text(), gildcrest::fractionText(k));
        const QRect bounds = item->geometry();
        QVERIFY(group->rect().contains(bounds));
        // The caption must be shown whole.
        QVERIFY2(bounds.width() >= item->sizeHint().width(), qPrintable(item->text()));
        // Same x as the head of its column and same y as the button in the same row of the first
        // column.
        QCOMPARE(bounds.x(), items->button(k / rows * rows)->x());
        QCOMPARE(bounds.y(), items->button(k % rows)->y());
        // Buttons do not overlap the one above or the one to their left.
        if (k % rows > 0)
            QVERIFY(bounds.top() >= items->button(k - 1)->geometry().bottom());
        if (k >= rows)
            QVERIFY(bounds.left() >= items->button(k - rows)->geometry().right());
    }
    // "1/4" opens the second column; "31/32" closes the fourth.
    QCOMPARE(fractionButton(calculator.window, "1/4")->y(), items->button(0)->y());
    QVERIFY(fractionButton(calculator.window, "1/4")->x() > items->button(rows - 1)->x());
    QCOMPARE(fractionButton(calculator.window, "31/32")->x(), items->button(3 * rows)->x());
    QCOMPARE(fractionButton(calculator.window, "31/32")->y(), items->button(rows - 1)->y());
    // Below the group's caption.
    QVERIFY(items->button(0)->y() >= group->fontMetrics().height());
}

void FracCalcTest::textsHintsAndAccessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("edtSpread") << "edtSpread" << "0.00" << "Enter a currency amount" << "Dollar";
    QTest::newRow("rgFraction") << "rgFraction" << " Stock Fraction " << "Click on desired stock fraction"
                                << "Stock fraction";
    QTest::newRow("edtDecimal") << "edtDecimal" << "0.00000" << "" << "Decimal";
    QTest::newRow("btnBuyPrice") << "btnBuyPrice" << "BUY Price" << "Click to use as Share BUY Price (Alt+B)"
                                 << "BUY Price";
    QTest::newRow("btnSellPrice") << "btnSellPrice" << "SELL Price"
                                  << "Click to use as Share SELL Price (Alt+S)" << "SELL Price";
    QTest::newRow("btnClose") << "btnClose" << "Close" << "Click to close Stock Fraction Calculator" << "Close";
    QTest::newRow("Label10") << "Label10" << "Dollar" << "" << "";
    QTest::newRow("Label12") << "Label12" << "Decimal" << "" << "";
    QTest::newRow("Label1") << "Label1" << "Use As:" << "" << "";
}

void FracCalcTest::textsHintsAndAccessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, accessibleName);
    Calculator calculator;
    auto* control = calculator.window.findChild<QWidget*>(name);
    QVERIFY(control);

    QString shown;
    // Reads the text each kind of control shows: an edit's text, a group box's title, a button's
    // or a label's caption.
    if (auto* edit = qobject_cast<NumericEdit*>(control))
        shown = edit->text();
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        shown = group->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    QCOMPARE(shown, caption);
    // Hints are status tips; controls without one have an empty tip.
    QCOMPARE(control->statusTip(), hint);
    // An empty expected name leaves the accessible name unchecked for that row.
    if (!accessibleName.isEmpty())
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), accessibleName);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->font().family(), "Arial");
        QCOMPARE(label->font().pixelSize(), 11);
        // Labels use 11-pixel Arial in black.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Hints go to the status bar only: the window shows no tooltips.
    for (auto* widget : calculator.window.findChildren<QWidget*>())
        QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    for (auto* item : fractionGroup(calculator.window)->buttons())
        QCOMPARE(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name), item->text());
}

void FracCalcTest::keyboardReachesEveryInput()
{
    Calculator calculator;
    QVERIFY(calculator.open());
    auto* close = calculator.window.findChild<QPushButton*>(QStringLiteral("btnClose"));
    QButtonGroup* items = fractionGroup(calculator.window);
    // Sends to whatever holds the focus, as the keyboard would.
    const auto press = [](int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); };

    // Round the tab order both ways; the group is one stop, at its checked item.
    press(Qt::Key_Tab);
    // Tab from the dollar field lands on the checked fraction, and from there goes on to Close:
    // the Buy and Sell buttons are not in the tab order.
    QCOMPARE(QApplication::focusWidget(), items->button(0));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), calculator.dollar());
    press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), close);
    press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), items->button(0));

    // The arrow keys choose the fraction and recalculate.
    press(Qt::Key_Down);
    // Down moves to the next fraction and checks it: 1/32 = 0.03125.
    QCOMPARE(items->checkedId(), 1);
    QCOMPARE(calculator.decimal(), "0.03125");
    // Right also steps one fraction forward, to 2/32 = 0.0625.
    press(Qt::Key_Right);
    QCOMPARE(items->checkedId(), 2);
    QCOMPARE(calculator.decimal(), "0.06250");

    // Coming back to the group lands on the item now checked.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), items->button(2));
}

void FracCalcTest::returnKeepsTheWindowOpenAndCloseClosesIt()
{
    Calculator calculator;
    QVERIFY(calculator.open());
    typeDollar(calculator.window, QStringLiteral("12.50"));
    QTest::keyClick(calculator.dollar(), Qt::Key_Return);
    QVERIFY(calculator.window.isVisible());
    // Return neither closes the window nor changes the sum.
    QCOMPARE(calculator.decimal(), "12.50000");

    clickButton(calculator.window, "btnClose");
    QVERIFY(!calculator.window.isVisible());
    // Close dismisses the dialog with the rejected result.
    QCOMPARE(calculator.window.result(), int(QDialog::Rejected));
}

void FracCalcTest::arrowKeysWalkTheFractionsInOrder()
{
    Calculator calculator;
    QVERIFY(calculator.open());
    typeDollar(calculator.window, QStringLiteral("12"));
    // Tab moves from the dollar field onto the checked fraction, 0.
    QTest::keyClick(calculator.dollar(), Qt::Key_Tab);
    QButtonGroup* items = fractionGroup(calculator.window);
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    // The fraction with index k is k/32, e.g. k = 12 gives 12.37500.
    const auto decimalOf = [](int k) { return QString::number(12 + k / 32.0, 'f', 5); };

    // Down the first column, on to the head of the next, and so to the last.
    for (int k = 1; k < gildcrest::kFractionCount; ++k) {
        press(Qt::Key_Down);
        QCOMPARE(items->checkedId(), k);
        QCOMPARE(QApplication::focusWidget(), items->button(k));
        QCOMPARE(calculator.decimal(), decimalOf(k));
    }
    // Down at the last fraction stays there.
    press(Qt::Key_Down);
    QCOMPARE(items->checkedId(), gildcrest::kFractionCount - 1);
    QCOMPARE(QApplication::focusWidget(), items->button(gildcrest::kFractionCount - 1));

    // And back up, from the head of each column to the foot of the one before.
    for (int k = gildcrest::kFractionCount - 2; k >= 0; --k) {
        press(Qt::Key_Up);
        QCOMPARE(items->checkedId(), k);
        QCOMPARE(calculator.decimal(), decimalOf(k));
    }
    // Up at the first fraction stays there.
    press(Qt::Key_Up);
    QCOMPARE(items->checkedId(), 0);
    QCOMPARE(QApplication::focusWidget(), items->button(0));
    QCOMPARE(calculator.decimal(), "12.00000");

    // Esc closes the window from there, as Close does.
    press(Qt::Key_Escape);
    QVERIFY(!calculator.window.isVisible());
}

void FracCalcTest::arrowKeysStepOneFraction_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Right and Left step by one index instead of across to the next column: 1/32 to 1/16, and
    // 9/32 back to 1/4 (index 8).
    QTest::newRow("Right: the next, not across") << "1/32" << int(Qt::Key_Right) << "1/16";
    QTest::newRow("Left: the previous, not across") << "9/32" << int(Qt::Key_Left) << "1/4";
    // 7/32 (index 7) is a column's foot; Down and Right both go to 1/4, the head of the next
    // column.
    QTest::newRow("Down from the foot of a column") << "7/32" << int(Qt::Key_Down) << "1/4";
    QTest::newRow("Right from the foot of a column") << "7/32" << int(Qt::Key_Right) << "1/4";
    // 1/2 (index 16) heads the third column; Up and Left both go back to 15/32.
    QTest::newRow("Up from the head of a column") << "1/2" << int(Qt::Key_Up) << "15/32";
    QTest::newRow("Left from the head of a column") << "1/2" << int(Qt::Key_Left) << "15/32";
    QTest::newRow("Left stops at the first") << "0" << int(Qt::Key_Left) << "0";
    QTest::newRow("Right stops at the last") << "31/32" << int(Qt::Key_Right) << "31/32";
}

void FracCalcTest::arrowKeysStepOneFraction()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Calculator calculator;
    QVERIFY(calculator.open());
    typeDollar(calculator.window, QStringLiteral("2"));
    clickFraction(calculator.window, from);
    QCOMPARE(QApplication::focusWidget(), fractionButton(calculator.window, from));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QRadioButton* target = fractionButton(calculator.window, to);
    QVERIFY(target->isChecked());
    QCOMPARE(QApplication::focusWidget(), target);
    // The expected sum uses the library's own getDecimal for the target caption.
    QCOMPARE(calculator.decimal(), QString::number(2 + gildcrest::getDecimal(to), 'f', 5));
}

void FracCalcTest::priceKeysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("buyPrice");
    QTest::addColumn<QString>("sellPrice");
    // Each key is tried with the focus in the dollar field, on a fraction and on Close.
    for (const char* focused : {"edtSpread", "fraction", "btnClose"}) {
        // 12 + 3/8 = 12.375 goes only into the price the key names.
        QTest::addRow("Alt+B in %s", focused) << focused << int(Qt::Key_B) << "12.37500" << "0.00000";
        QTest::addRow("Alt+S in %s", focused) << focused << int(Qt::Key_S) << "0.00000" << "12.37500";
    }
}

void FracCalcTest::priceKeysWorkWhereverTheFocusIs()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    Calculator calculator;
    QVERIFY(calculator.open());
    typeDollar(calculator.window, QStringLiteral("12"));
    clickFraction(calculator.window, QStringLiteral("3/8"));
    // "fraction" means the checked 3/8 button; the other entries are object names.
    QWidget* focus = focused == QLatin1String("fraction") ? fractionButton(calculator.window, "3/8")
                                                          : calculator.window.findChild<QWidget*>(focused);
    // TabFocusReason, as if the user had tabbed there.
    focus->setFocus(Qt::TabFocusReason);
    QSignalSpy buyChanges(&calculator.buyPrice, &NumericEdit::changed);

    QTest::keyClick(focus, Qt::Key(key), Qt::AltModifier);

    QTEST(calculator.buyPrice.text(), "buyPrice");
    QTEST(calculator.sellPrice.text(), "sellPrice");
    // The shortcut leaves the focus where it was and the window open.
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(calculator.decimal(), "12.37500");
    QVERIFY(calculator.window.isVisible());
    if (key == Qt::Key_B) {
        // The same price again changes nothing, as a second click does not.
        QTest::keyClick(focus, Qt::Key(key), Qt::AltModifier);
        // Still one change after the second Alt+B, which writes the same price.
        QCOMPARE(buyChanges.count(), 1);
    }
}

void FracCalcTest::aPriceFinishedFromTheKeyboardReachesTheMainWindow()
{
    QWidget mainWindow;
    mainWindow.resize(640, 470);
    NumericEdit buyPrice(5, &mainWindow);
    NumericEdit sellPrice(5, &mainWindow);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));

    bool active = false;
    QString decimal;
    runModal(mainWindow, buyPrice, sellPrice, [&](TfrmFracCalc& calculator) {
        // The keys go where the user's would: to the calculator once it is active.
        active = QTest::qWaitFor([&] { return calculator.isActiveWindow(); });
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        // The dollar field holds the focus when the calculator opens, so the digits land there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        press(Qt::Key_Tab);
        // Twelve Downs from fraction 0 check index 12.
        for (int down = 0; down < 12; ++down)
            press(Qt::Key_Down);
        // Alt+B writes the sum into the main window's buy price while the modal run is still
        // going.
        press(Qt::Key_B, Qt::AltModifier);
        decimal = fieldText(calculator, "edtDecimal");
    });

    QVERIFY(active);
    QCOMPARE(decimal, "12.37500"); // 12 and the thirteenth fraction, 3/8
    // The price written from the modal calculator is still in the main window's field after
    // ShowFracCalc returns, and the sell field is untouched.
    QCOMPARE(buyPrice.text(), "12.37500");
    QCOMPARE(sellPrice.text(), "0.00000");
}

void FracCalcTest::showFracCalcIsModalCentredAndDestroyed()
{
    QWidget mainWindow;
    // Partly off the screen: the calculator follows the main window there,
    // where Qt's own placement would pull it back onto the screen.
    mainWindow.setGeometry(-250, 60, 641, 471);
    NumericEdit buyPrice(5, &mainWindow);
    NumericEdit sellPrice(5, &mainWindow);
    mainWindow.show();
    // Exposed rather than active is enough here, as no keys are sent.
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    const ModalSession session = runModal(mainWindow, buyPrice, sellPrice);

    QVERIFY(session.modal);
    // The calculator was shown exactly where centredOver places it over the main window's frame.
    QCOMPARE(session.position, session.centred);
    // Deleted once ShowFracCalc returned, and no calculator is left among the main window's
    // children.
    QVERIFY(session.calculator.isNull());
    QVERIFY(mainWindow.findChildren<TfrmFracCalc*>().isEmpty());
}

void FracCalcTest::reopeningStartsAfreshAndKeepsWrittenPrices()
{
    QWidget mainWindow;
    mainWindow.resize(640, 470);
    NumericEdit buyPrice(5, &mainWindow);
    NumericEdit sellPrice(5, &mainWindow);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    // The first run writes a buy price.
    runModal(mainWindow, buyPrice, sellPrice, [](TfrmFracCalc& calculator) {
        typeDollar(calculator, QStringLiteral("12.50"));
        clickFraction(calculator, QStringLiteral("3/8"));
        clickButton(calculator, "btnBuyPrice");
    });
    QCOMPARE(buyPrice.text(), "12.87500");

    struct Seen {
        QString dollar;
        QString decimal;
        int fraction = -1;
    };
    std::optional<Seen> seen;
    // The second run only records what a new calculator shows.
    runModal(mainWindow, buyPrice, sellPrice, [&](TfrmFracCalc& calculator) {
        seen = Seen{fieldText(calculator, "edtSpread"), fieldText(calculator, "edtDecimal"),
                    fractionGroup(calculator)->checkedId()};
    });
    QVERIFY(seen);
    // The new calculator shows the starting texts and fraction 0, not what the last one held,
    // while the buy price written before is kept.
    QCOMPARE(seen->dollar, "0.00");
    QCOMPARE(seen->decimal, "0.00000");
    QCOMPARE(seen->fraction, 0);
    QCOMPARE(buyPrice.text(), "12.87500");
}

QTEST_MAIN(FracCalcTest)
#include "tst_frac_calc.moc"
