/*
 * Tests the numeric entry field NumericEdit by driving it as a user would, inside a shown and
 * active window, and by calling its program-side setters. Each test compares the field's text, its
 * value, the number of changed signals and the number of inputRejected signals. The active locale
 * comes from the AppFrame singleton, and init and cleanup reset it to the US form so a
 * German-locale test cannot leak into the next one. initTestCase installs a RecordingSeam, and
 * cleanup fails any test during which the field showed a message. The drawing tests grab the
 * widget as an image and find text by ink colour to check for a shrunk font and a leading minus.
 */
#include "app_frame.h"
#include "exit_watch.h"
#include "faults.h"
#include "form_parts.h"
#include "message_seam.h"
#include "numeric_edit.h"
#include "paste_support.h"
#include "test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using common::AppFrame;
using common::NumericEdit;

namespace {

// Collects each information() text instead of showing it. cleanup() fails the running test when
// any text has been collected.
class RecordingSeam final : public common::MessageSeam {
public:
    // The parent widget is ignored. Texts are kept in arrival order so the failure message lists
    // them as they came.
    void information(QWidget*, const QString& text) override { texts << text; }
    QStringList texts;
};

// A shown, active window holding fields in tab order, so that focus, keys
// and clicks reach them as they reach a user's fields.
class FieldWindow : public QWidget {
public:
    // The layout is parented to the window, which makes it the window's layout. add() depends on
    // layout() being non-null, and fields created earlier come earlier in Qt's default tab order.
    FieldWindow() { new QVBoxLayout(this); }

    NumericEdit* add(int decimals)
    {
        // The window owns the field, so it is destroyed with the window at the end of each test.
        auto* field = new NumericEdit(decimals, this);
        layout()->addWidget(field);
        return field;
    }

    // Returns false when the window is not activated within qWaitForWindowActive's timeout.
    // Callers wrap it in QVERIFY because focus and key tests mean nothing in an inactive window.
    bool showActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

// Fields created afterwards show and read numbers in this locale, for example 0.00 under the US
// locale and 0,00 under the German one.
void useLocale(const common::LocaleRecord& locale)
{
    AppFrame::instance().setLocale(locale);
}

// How the keyboard focus leaves or enters a field.
enum class FocusMove { Tab, Backtab, Click, ProgramFocus, OtherWindowActivated, MenuPopsUp };

// What the user does at the caret.
enum class Edit { Type, Paste, Backspace, Delete };

using testsupport::PasteBy;

// A drop lands left of the text.
void pasteInto(NumericEdit* field, PasteBy how, const QString& text)
{
    // The point is 3 px in from the left and halfway down. With the default left alignment this is
    // before the first digit, which the row expecting 57.00 in pastingEveryWay depends on.
    testsupport::pasteInto(field, how, text, {3, field->height() / 2});
}

// The columns of `image` that hold text drawn in `ink` on a light
// background, within the middle rows.
QList<int> inkColumns(const QImage& image, const QColor& ink)
{
    // A pixel counts as ink when each channel is within 99 of the ink colour, so anti-aliased
    // edges are included. For red ink (255,0,0), the pixel (200,60,40) counts and white does not,
    // because its green channel differs by 255.
    const auto isInk = [&](const QColor& pixel) {
        return qAbs(pixel.red() - ink.red()) < 100 && qAbs(pixel.green() - ink.green()) < 100
               && qAbs(pixel.blue() - ink.blue()) < 100;
    };
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        // Only the middle three fifths of the rows are scanned, so the top and bottom frame lines
        // are not taken for text. For a 23 px tall image that is rows 4 to 17.
        for (int y = image.height() / 5; y < image.height() * 4 / 5; ++y) {
            if (isInk(image.pixelColor(x, y))) {
                columns << x;
                // One hit is enough to mark a column, and columns are appended left to right, so
                // first() and last() are the outermost ink.
                break;
            }
        }
    }
    return columns;
}

// The rows from the top of the highest ink to the bottom of the lowest, in
// `columns`.
std::pair<int, int> inkRows(const QImage& image, const QList<int>& columns, const QColor& ink)
{
    // These start values make an empty column list give bottom - top = -1 - height. inkHeight then
    // returns -height, and startsWithMinus fails its comparisons.
    int top = image.height();
    int bottom = -1;
    for (const int x : columns) {
        // Unlike inkColumns, every row is scanned here, so the full height of the glyphs is
        // measured.
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - ink.red()) < 100 && qAbs(pixel.green() - ink.green()) < 100
                && qAbs(pixel.blue() - ink.blue()) < 100) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return {top, bottom};
}

// Whether the text drawn starts with a minus sign: its first column of ink
// holds a thin bar between the top and the bottom of the digits, not the
// edge of a digit (which a text cut at its left would show).
bool startsWithMinus(const QImage& image, const QList<int>& columns, const QColor& ink)
{
    // With no ink there is no first column to test, so the answer is no minus.
    if (columns.isEmpty())
        return false;
    // A minus is at most 3 rows tall and lies strictly inside the text's rows. For digits on rows
    // 5 to 14 and a bar on rows 9 to 10: 10 - 9 = 1 <= 2, 9 > 6 and 10 < 13, so the result is
    // true. The left edge of a digit spans rows 5 to 14 and fails.
    const auto [barTop, barBottom] = inkRows(image, columns.mid(0, 1), ink);
    const auto [textTop, textBottom] = inkRows(image, columns, ink);
    return barBottom - barTop <= 2 && barTop > textTop + 1 && barBottom < textBottom - 1;
}

// The height of the ink in `columns`, a digit's height where they hold one.
int inkHeight(const QImage& image, const QList<int>& columns, const QColor& ink)
{
    const auto [top, bottom] = inkRows(image, columns, ink);
    // Rows are inclusive, so a glyph on rows 5 to 14 is 10 px tall.
    return bottom - top + 1;
}

// gildcrest's net profit field: 80 x 23 px, bold Arial 12 px in red.
NumericEdit* addNetProfitField(FieldWindow& window)
{
    // makeResultField is called before the styling calls, so the size, font and text colour set
    // here are the last ones applied.
    NumericEdit* field = window.add(2);
    field->makeResultField();
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFixedSize(80, 23);
    field->setFont(common::arialFont(12, true));
    // The palette is copied from the field, changed in one role and set back, so roles already on
    // it, such as the yellow base checked elsewhere, are kept.
    QPalette look = field->palette();
    look.setColor(QPalette::Text, Qt::red);
    field->setPalette(look);
    return field;
}

// Whether a tool tip with the text shows when asked for one over the field.
bool showsToolTip(NumericEdit* field)
{
    // A tool-tip request at local point (5,5) with its global counterpart. sendEvent delivers it
    // synchronously, so the tip state can be read right after.
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &hint);
    // Any visible tip is not enough: it has to carry the field's whole text.
    const bool shown = QToolTip::isVisible() && QToolTip::text() == field->text();
    // Hidden so that no tip is still showing when the next row or test starts.
    QToolTip::hideText();
    return shown;
}

// A field without negatives, shown with the focus in it, to which the
// program has given a negative value, as a price worked out below zero.
class ProgramNegativeField {
public:
    // The text the five-decimal field is expected to hold after setValue(-0.75). The editing tests
    // compare against it to detect a refused edit.
    static inline const QString kText = QStringLiteral("-0.75000");

    // Members are initialised in declaration order (window, field, refusals), so the spy already
    // watches when setValue runs. The tests can then assert that the program's negative drew no
    // refusal.
    ProgramNegativeField() { field->setValue(-0.75); }

    bool show()
    {
        // Focus is set only after activation, because setFocus on an inactive window does not make
        // the field the focus widget that key clicks reach.
        if (!window.showActive())
            return false;
        field->setFocus();
        return true;
    }

    FieldWindow window;
    // Depends on window being declared above it. Reordering these members would use an
    // unconstructed window.
    NumericEdit* field = window.add(5);
    // Counts beeps, meaning refused input, for the whole life of the fixture, including the
    // constructor's setValue.
    QSignalSpy refusals{field, &QLineEdit::inputRejected};
};

} // namespace

class NumericEditTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsAtTheZeroTextOfItsDecimals_data();
    void startsAtTheZeroTextOfItsDecimals();
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void pastingEveryWay_data();
    void pastingEveryWay();
    void pastingAtTheCaret_data();
    void pastingAtTheCaret();
    void pastedNumberCanBeUndone();
    void commaLocalePasting_data();
    void commaLocalePasting();
    void resultFieldTakesNoPaste();
    void neverHoldsMoreDecimalsThanItHas();
    void setValueChangesTheTextOnlyWhenItDiffers_data();
    void setValueChangesTheTextOnlyWhenItDiffers();
    void setDecimalsRewritesTheTextSilently_data();
    void setDecimalsRewritesTheTextSilently();
    void valueReadsTheText_data();
    void valueReadsTheText();
    void valueOfAnUnreadableText_data();
    void valueOfAnUnreadableText();

    void commaLocaleShowsAndReadsAComma();
    void commaLocaleTyping_data();
    void commaLocaleTyping();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();

    void entryRuleOfBothKindsOfField_data();
    void entryRuleOfBothKindsOfField();
    void enteringSelectsTheWholeTextExceptByMouse_data();
    void enteringSelectsTheWholeTextExceptByMouse();
    void resultFieldIsReadOnlyYellowAndSkippedByTab();
    void resultFieldShowsANegativeResult();
    void editingTheProgramsNegative_data();
    void editingTheProgramsNegative();
    void undoBringsBackTheProgramsMinusAndTheFieldStaysStrict();
    void programsMinusLastsUntilItWritesAgain();

    void overWideAmountIsDrawnSmallerWithItsMinus_data();
    void overWideAmountIsDrawnSmallerWithItsMinus();
    void beingEditedTheTextIsQLineEditsOwn();
    void overWideTextHasTheWholeTextAsToolTipAndValue_data();
    void overWideTextHasTheWholeTextAsToolTipAndValue();

    void exitRunsOnlyWhenFocusMovesWithinTheWindow_data();
    void exitRunsOnlyWhenFocusMovesWithinTheWindow();

private:
    // Lives as long as the test object. AppFrame holds a pointer to it from initTestCase until
    // cleanupTestCase clears it.
    RecordingSeam seam_;
};

void NumericEditTest::initTestCase()
{
    AppFrame::instance().setMessageSeam(&seam_);
}

void NumericEditTest::init()
{
    // Every test starts in the US locale (period as decimal separator), whatever the previous test
    // chose.
    useLocale(testsupport::usLocale());
}

void NumericEditTest::cleanup()
{
    // Reset again here as well, so that a test which fails midway in the German locale does not
    // leave it set.
    useLocale(testsupport::usLocale());
    // A message shown by a field during a test fails that test, and the collected texts are
    // printed as the reason.
    QVERIFY2(seam_.texts.isEmpty(), qPrintable(seam_.texts.join(QLatin1Char('\n'))));
}

void NumericEditTest::cleanupTestCase()
{
    // Cleared before seam_ is destroyed, so AppFrame holds no dangling pointer during teardown.
    AppFrame::instance().setMessageSeam(nullptr);
}

void NumericEditTest::startsAtTheZeroTextOfItsDecimals_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("two decimals") << 2 << "0.00";
    QTest::newRow("five decimals") << 5 << "0.00000";
    QTest::newRow("no decimals") << 0 << "0";
    QTest::newRow("nine decimals") << 9 << "0.000000000";
}

void NumericEditTest::startsAtTheZeroTextOfItsDecimals()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);

    // Never shown or edited: the zero text is set at construction, with as many zeros after the
    // separator as the decimals.
    const NumericEdit field(decimals);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.value(), 0.0);
}

void NumericEditTest::typing_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("digits") << 2 << false << "1234" << "1234";
    QTest::newRow("digits and one separator") << 2 << false << "12.5" << "12.5";
    QTest::newRow("separator first") << 2 << false << ".5" << ".5";
    // The third decimal digit is refused, so 1.125 stops at 1.12.
    QTest::newRow("no more decimals than the field's") << 2 << false << "1.125" << "1.12";
    QTest::newRow("a long number") << 2 << false << "123456789012345.75" << "123456789012345.75";
    QTest::newRow("letters refused") << 2 << false << "1a2B" << "12";
    // The second period is refused, and the 3 that follows is taken as the second decimal.
    QTest::newRow("second separator refused") << 2 << false << "1.2.3" << "1.23";
    QTest::newRow("minus refused") << 2 << false << "-5" << "5";
    QTest::newRow("plus refused") << 2 << false << "+5" << "5";
    QTest::newRow("minus where negatives are allowed") << 2 << true << "-5.25" << "-5.25";
    // A minus is taken only at the front, so one typed after a digit is refused.
    QTest::newRow("minus only in front") << 2 << true << "5-" << "5";
    QTest::newRow("separator refused without decimals") << 0 << false << "1.5" << "15";
    QTest::newRow("thousands separator refused") << 2 << false << "1,234" << "1234";
    QTest::newRow("blank refused") << 2 << false << "1 2" << "12";
    // The e is refused and the 5 is taken, giving 15.
    QTest::newRow("exponent refused") << 2 << false << "1e5" << "15";
    QTest::newRow("currency sign refused") << 2 << false << "$5" << "5";
}

void NumericEditTest::typing()
{
    QFETCH(int, decimals);
    QFETCH(bool, negatives);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    FieldWindow window;
    NumericEdit* field = window.add(decimals);
    // Negatives are allowed only for the rows that ask for them. Without this call a typed minus
    // is refused.
    field->setAcceptsNegative(negatives);
    QVERIFY(window.showActive());
    field->setFocus();
    // The zero text is cleared before the spy exists, so the spy counts only the keystrokes.
    field->clear();
    QSignalSpy changes(field, &NumericEdit::changed);

    QTest::keyClicks(field, keys);

    QCOMPARE(field->text(), text);
    // One change event for every key that was taken, none for a refused one.
    QCOMPARE(changes.size(), text.size());
}

void NumericEditTest::pasting_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    // The field holds 7 and is entered, so its whole text is selected. What
    // it refuses leaves that text.
    QTest::newRow("plain number, as typed") << 2 << false << "1234.50" << "1234.50";
    // Clipboard text that could have been typed goes in verbatim. Other text is read as a value
    // and rewritten with the field's decimals, as $5 becomes 5.00.
    QTest::newRow("a digit, as typed") << 2 << false << "5" << "5";
    QTest::newRow("money") << 2 << false << "$1,234.50" << "1234.50";
    QTest::newRow("grouped number") << 2 << false << "1,234.50" << "1234.50";
    QTest::newRow("currency") << 2 << false << "$5" << "5.00";
    QTest::newRow("surrounding blanks") << 2 << false << " 12.5 " << "12.50";
    QTest::newRow("a spreadsheet cell") << 2 << false << "12.5\n" << "12.50";
    // Digits past the decimals are accepted only when they are zeros. 1.125 in a row below is
    // refused because it cannot be held exactly.
    QTest::newRow("trailing zeros beyond the decimals") << 2 << false << "1.5000" << "1.50";
    // With negatives allowed, the parenthesised accounting form reads as a minus and its grouping
    // commas are dropped.
    QTest::newRow("accounting negative") << 2 << true << "(1,234.50)" << "-1234.50";
    QTest::newRow("negative money") << 2 << true << "-$3.5" << "-3.50";
    QTest::newRow("negative, as typed") << 2 << true << "-12.5" << "-12.5";
    QTest::newRow("whole number field") << 0 << false << "$1,234" << "1234";
    QTest::newRow("a price in thirty-seconds") << 5 << false << "$10.03125" << "10.03125";

    // Any row expecting 7.00 is a refusal: the selected text stays.
    QTest::newRow("negative refused") << 2 << false << "-3" << "7.00";
    QTest::newRow("accounting negative refused") << 2 << false << "(1,234.50)" << "7.00";
    QTest::newRow("more decimals than the field") << 2 << false << "1.125" << "7.00";
    QTest::newRow("decimals in a whole number field") << 0 << false << "12.5" << "7";
    QTest::newRow("letters after") << 2 << false << "12abc" << "7.00";
    QTest::newRow("two separators") << 2 << false << "1.2.3" << "7.00";
    QTest::newRow("misplaced grouping") << 2 << false << "1,23,4" << "7.00";
    QTest::newRow("symbol alone") << 2 << false << "$" << "7.00";
    QTest::newRow("two signs") << 2 << true << "--5" << "7.00";
    QTest::newRow("exponent") << 2 << false << "1e5" << "7.00";
    QTest::newRow("empty clipboard") << 2 << false << "" << "7.00";
}

void NumericEditTest::pasting()
{
    QFETCH(int, decimals);
    QFETCH(bool, negatives);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    FieldWindow window;
    NumericEdit* field = window.add(decimals);
    field->setAcceptsNegative(negatives);
    // 7 becomes 7.00. The refused rows expect that text unchanged.
    field->setValue(7.0);
    const QString before = field->text();
    QVERIFY(window.showActive());
    field->setFocus();
    // setFocus is a program focus change, which selects the whole text, so the paste replaces it.
    // The check guards that assumption.
    QVERIFY(field->hasSelectedText());
    QSignalSpy changes(field, &NumericEdit::changed);
    QSignalSpy refusals(field, &QLineEdit::inputRejected);
    // This writes the system clipboard, so the test overwrites whatever the user had copied.
    QApplication::clipboard()->setText(clipboard);

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(field->text(), text);
    // Whether the paste was taken is judged only by the text changing, so no row may paste a text
    // equal to 7.00.
    const bool taken = text != before;
    // A paste is one change, as a keystroke is; a refused one beeps.
    QCOMPARE(changes.size(), taken ? 1 : 0);
    QCOMPARE(refusals.size(), taken ? 0 : 1);
}

void NumericEditTest::pastingEveryWay_data()
{
    QTest::addColumn<PasteBy>("how");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    // Two rows per way of pasting, eight in all, check that Ctrl+V, Shift+Insert, the context menu
    // and a drop share one rule.
    for (const auto& [how, name] : {std::pair{PasteBy::CtrlV, "Ctrl+V"}, std::pair{PasteBy::ShiftInsert, "Shift+Insert"},
                                    std::pair{PasteBy::ContextMenu, "context menu"}, std::pair{PasteBy::Drop, "drop"}}) {
        QTest::addRow("%s, money", name) << how << "$1,234.50" << "1234.50";
        QTest::addRow("%s, refused", name) << how << "12abc" << "7.00";
    }
    // Dropped left of the text, where the digit goes in as typed.
    QTest::newRow("drop of a digit, as typed at the drop point") << PasteBy::Drop << "5" << "57.00";
}

void NumericEditTest::pastingEveryWay()
{
    QFETCH(PasteBy, how);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    FieldWindow window;
    NumericEdit* field = window.add(2);
    field->setValue(7.0);
    QVERIFY(window.showActive());
    field->setFocus();
    QSignalSpy changes(field, &NumericEdit::changed);
    QSignalSpy refusals(field, &QLineEdit::inputRejected);

    pasteInto(field, how, clipboard);

    QCOMPARE(field->text(), text);
    // 7.00 is the text after setValue(7.0) with two decimals, and it stays unchanged when the
    // paste is refused.
    const bool taken = text != QLatin1String("7.00");
    QCOMPARE(changes.size(), taken ? 1 : 0);
    QCOMPARE(refusals.size(), taken ? 0 : 1);
}

void NumericEditTest::pastingAtTheCaret_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    // The field holds 7.00; the caret is placed, nothing is selected.
    QTest::newRow("a digit in front, as typed") << 0 << "1" << "17.00";
    // Caret 1 in 7.00 is before the separator, where typed digits would be taken, so 25 goes in
    // and gives 725.00.
    QTest::newRow("digits before the separator, as typed") << 1 << "25" << "725.00";
    // Caret 4 is the end of 7.00, beyond the decimals, where a typed digit would be refused. The
    // paste is then read as the value 5, replacing the text.
    QTest::newRow("a digit beyond the decimals: its value") << 4 << "5" << "5.00";
    QTest::newRow("money at the caret: its value") << 1 << "$25" << "25.00";
    QTest::newRow("a letter, refused") << 4 << "x" << "7.00";
}

void NumericEditTest::pastingAtTheCaret()
{
    QFETCH(int, caret);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    FieldWindow window;
    NumericEdit* field = window.add(2);
    field->setValue(7.0);
    QVERIFY(window.showActive());
    field->setFocus();
    // Placing the caret drops the selection made on entry, so the paste goes in at the caret and
    // replaces nothing.
    field->setCursorPosition(caret);
    QVERIFY(!field->hasSelectedText());
    QSignalSpy changes(field, &NumericEdit::changed);

    pasteInto(field, PasteBy::CtrlV, clipboard);

    QCOMPARE(field->text(), text);
    // One change for a taken paste, none for the refused letter.
    QCOMPARE(changes.size(), text == QLatin1String("7.00") ? 0 : 1);
}

void NumericEditTest::pastedNumberCanBeUndone()
{
    FieldWindow window;
    NumericEdit* field = window.add(2);
    field->setValue(7.0);
    QVERIFY(window.showActive());
    field->setFocus();

    // The normalised paste must still be a single undo step.
    pasteInto(field, PasteBy::CtrlV, QStringLiteral("$1,234.50"));
    QCOMPARE(field->text(), QStringLiteral("1234.50"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z restores the text from before the paste.
    QCOMPARE(field->text(), QStringLiteral("7.00"));
}

void NumericEditTest::commaLocalePasting_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    QTest::newRow("money") << QString::fromUtf8("1.234,50 €") << "1234,50";
    // A no-break space between amount and currency sign is read the same as a plain space.
    QTest::newRow("money with a no-break space") << QString::fromUtf8("1.234,50\u00A0€") << "1234,50";
    QTest::newRow("a picture field's text") << QString::fromUtf8("    €2.500,50") << "2500,50";
    QTest::newRow("plain, as typed") << "12,5" << "12,5";
    // In this locale the period is grouping, so 12.5 is misplaced grouping and is refused, like
    // 1,23,4 in the US rows.
    QTest::newRow("a period is no decimal separator") << "12.5" << "7,00";
    QTest::newRow("the US form") << "1,234.50" << "7,00";
    // Parentheses are not read as a negative in this locale, even though setAcceptsNegative(true)
    // is set below.
    QTest::newRow("no accounting parentheses") << "(12,5)" << "7,00";
}

void NumericEditTest::commaLocalePasting()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    // The locale is set before the field is created, and cleanup resets it to the US form.
    useLocale(testsupport::germanLocale());
    FieldWindow window;
    NumericEdit* field = window.add(2);
    field->setAcceptsNegative(true);
    field->setValue(7.0);
    QVERIFY(window.showActive());
    field->setFocus();

    pasteInto(field, PasteBy::CtrlV, clipboard);

    QCOMPARE(field->text(), text);
}

void NumericEditTest::resultFieldTakesNoPaste()
{
    FieldWindow window;
    NumericEdit* result = window.add(2);
    result->makeResultField();
    result->setValue(42.0);
    QVERIFY(window.showActive());
    // Clicked because a result field has ClickFocus, so setFocus-style entry is not what a user
    // can do. Read-only fields can still take the focus.
    QTest::mouseClick(result, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), result);
    QSignalSpy refusals(result, &QLineEdit::inputRejected);

    pasteInto(result, PasteBy::CtrlV, QStringLiteral("$5"));
    pasteInto(result, PasteBy::Drop, QStringLiteral("$5"));

    QCOMPARE(result->text(), QStringLiteral("42.00"));
    // A read-only field ignores pastes silently, without the beep an entry field gives.
    QCOMPARE(refusals.size(), 0);
}

void NumericEditTest::neverHoldsMoreDecimalsThanItHas()
{
    FieldWindow window;
    NumericEdit* field = window.add(5);
    QVERIFY(window.showActive());
    field->setFocus();
    QCOMPARE(field->text(), QStringLiteral("0.00000"));
    QSignalSpy refusals(field, &QLineEdit::inputRejected);

    // At the end of 0.00000 all five decimals are used, so both 1 and 0 are refused, giving 2
    // refusals.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("10"));
    QCOMPARE(field->text(), QStringLiteral("0.00000"));
    QCOMPARE(refusals.size(), 2);

    // The integer digits are free, and a decimal deleted makes room for one.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, QStringLiteral("1"));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("7"));
    // Trace: Home then 1 gives 10.00000, End then Backspace gives 10.0000, and 7 gives 10.00007,
    // with no further refusals.
    QCOMPARE(field->text(), QStringLiteral("10.00007"));
    QCOMPARE(refusals.size(), 2);

    // The program's fewer decimals round the text, which stays editable.
    field->setDecimals(4);
    // 10.00007 rounded half away to four places is 10.0001.
    QCOMPARE(field->text(), QStringLiteral("10.0001"));
    field->setDecimals(0);
    QCOMPARE(field->text(), QStringLiteral("10"));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral(".5"));
    // With no decimals the period is refused (third refusal) and the 5 is appended, giving 105.
    QCOMPARE(field->text(), QStringLiteral("105"));
    QCOMPARE(refusals.size(), 3);
}

void NumericEditTest::setValueChangesTheTextOnlyWhenItDiffers_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("two decimals") << 2 << 1009.95 << "1009.95";
    QTest::newRow("five decimals") << 5 << 0.25 << "0.25000";
    QTest::newRow("no decimals, half rounds away") << 0 << 2.5 << "3";
    QTest::newRow("exact half rounds away") << 2 << 0.125 << "0.13";
    // The double nearest 2.675 is slightly below it, so it rounds down. 0.125 is exact in binary
    // and rounds up to 0.13.
    QTest::newRow("2.675 is stored below the half") << 2 << 2.675 << "2.67";
    QTest::newRow("negative") << 2 << -3.5 << "-3.50";
    QTest::newRow("large, without grouping") << 2 << 1e20 << "100000000000000000000.00";
    QTest::newRow("zero is the same text") << 2 << 0.0 << "0.00";
    // -0.004 rounds to 0.00, not -0.00, so the text is unchanged and no change is emitted.
    QTest::newRow("negative rounding to zero is the same text") << 2 << -0.004 << "0.00";
    QTest::newRow("nearly zero is the same text") << 5 << 0.000001 << "0.00000";
}

void NumericEditTest::setValueChangesTheTextOnlyWhenItDiffers()
{
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);

    NumericEdit field(decimals);
    field.setAcceptsNegative(true);
    // Computed before setValue, from the zero text the field starts with.
    const bool differs = field.text() != text;
    QSignalSpy changes(&field, &NumericEdit::changed);

    field.setValue(value);
    QCOMPARE(field.text(), text);
    QCOMPARE(changes.size(), differs ? 1 : 0);

    // Setting the same value again leaves the text as it is, so the count must not grow.
    field.setValue(value);
    QCOMPARE(changes.size(), differs ? 1 : 0);
}

void NumericEditTest::setDecimalsRewritesTheTextSilently_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("newDecimals");
    QTest::addColumn<QString>("newText");

    QTest::newRow("more decimals") << 2 << "9.95" << 3 << "9.950";
    QTest::newRow("fewer decimals, half rounds away") << 3 << "1.125" << 2 << "1.13";
    QTest::newRow("none, half rounds away") << 2 << "2.50" << 0 << "3";
    QTest::newRow("negative half rounds away") << 2 << "-2.50" << 0 << "-3";
    // .25 at two decimals is rewritten as 0.25, gaining a leading zero.
    QTest::newRow("typed text without trailing zeros") << 5 << ".25" << 2 << "0.25";
    // An empty text reads as zero and is rewritten as zero with the new decimals.
    QTest::newRow("empty text") << 2 << "" << 5 << "0.00000";
}

void NumericEditTest::setDecimalsRewritesTheTextSilently()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(int, newDecimals);
    QFETCH(QString, newText);

    NumericEdit field(decimals);
    field.setAcceptsNegative(true);
    // setText is the program writing, not typing, so texts such as .25 or an empty text are
    // allowed in.
    field.setText(text);
    // The spy is created after setText, so only setDecimals could add to its count.
    QSignalSpy changes(&field, &NumericEdit::changed);

    field.setDecimals(newDecimals);

    QCOMPARE(field.decimals(), newDecimals);
    QCOMPARE(field.text(), newText);
    QCOMPARE(changes.size(), 0);
}

void NumericEditTest::valueReadsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Texts that are only part of a number, such as empty, a lone separator or a lone minus, read
    // as 0.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("separator alone") << "." << 0.0;
    QTest::newRow("minus alone") << "-" << 0.0;
    QTest::newRow("decimal") << "12.5" << 12.5;
    QTest::newRow("trailing separator") << "12." << 12.0;
    QTest::newRow("leading zeros") << "007.50" << 7.5;
    QTest::newRow("negative") << "-1.5" << -1.5;
    QTest::newRow("a price in thirty-seconds") << "10.03125" << 10.03125;
}

void NumericEditTest::valueReadsTheText()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    NumericEdit field(5);
    // Negatives are allowed so that the minus rows can be set and read back.
    field.setAcceptsNegative(true);
    field.setText(text);
    QCOMPARE(field.value(), value);
}

void NumericEditTest::valueOfAnUnreadableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("beyondDoubleRange");

    // Digits are all that can be typed, so only a very long number reaches
    // an arithmetic fault; the program's own texts can be anything.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << true;
    QTest::newRow("400 digits and decimals") << QString(400, QLatin1Char('1')) + QStringLiteral(".25") << true;
    QTest::newRow("not a number") << "abc" << false;
    QTest::newRow("two separators") << "1.2.3" << false;
}

void NumericEditTest::valueOfAnUnreadableText()
{
    QFETCH(QString, text);
    QFETCH(bool, beyondDoubleRange);

    NumericEdit field(2);
    field.setText(text);
    if (beyondDoubleRange)
        QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault, field.value());
    else
        QVERIFY_THROWS_EXCEPTION(common::ConversionError, field.value());
}

void NumericEditTest::commaLocaleShowsAndReadsAComma()
{
    useLocale(testsupport::germanLocale());

    NumericEdit field(2);
    // The zero text already uses the comma, because the locale is set before the field is created.
    QCOMPARE(field.text(), QStringLiteral("0,00"));

    field.setValue(1234.5);
    QCOMPARE(field.text(), QStringLiteral("1234,50"));
    QCOMPARE(field.value(), 1234.5);

    field.setDecimals(3);
    // setDecimals keeps the comma when it rewrites the text.
    QCOMPARE(field.text(), QStringLiteral("1234,500"));
}

void NumericEditTest::commaLocaleTyping_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("comma taken") << "12,5" << "12,5" << 12.5;
    // The period is refused and the 5 is taken, so the value becomes 125, not 12.5.
    QTest::newRow("period refused") << "12.5" << "125" << 125.0;
    // Only the first comma is taken. The 3 becomes the second decimal, giving 1.23.
    QTest::newRow("second comma refused") << "1,2,3" << "1,23" << 1.23;
}

void NumericEditTest::commaLocaleTyping()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, value);

    useLocale(testsupport::germanLocale());
    FieldWindow window;
    NumericEdit* field = window.add(2);
    QVERIFY(window.showActive());
    field->setFocus();

    QTest::keyClicks(field, keys);

    QCOMPARE(field->text(), text);
    QCOMPARE(field->value(), value);
}

void NumericEditTest::keypadDecimalKeyTypesTheSeparator_data()
{
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    // Typed: 7, the keypad's decimal key, 5, the keypad's decimal key again.
    QTest::newRow("period locale") << false << int(Qt::Key_Period) << 2 << "7.5";
    QTest::newRow("comma locale") << true << int(Qt::Key_Period) << 2 << "7,5";
    QTest::newRow("comma locale, keypad sends a comma") << true << int(Qt::Key_Comma) << 2 << "7,5";
    QTest::newRow("period locale, keypad sends a comma") << false << int(Qt::Key_Comma) << 2 << "7.5";
    // With no decimals both presses are refused, leaving 75.
    QTest::newRow("no decimals") << true << int(Qt::Key_Period) << 0 << "75";
}

void NumericEditTest::keypadDecimalKeyTypesTheSeparator()
{
    QFETCH(bool, commaLocale);
    QFETCH(int, key);
    QFETCH(int, decimals);
    QFETCH(QString, text);

    useLocale(commaLocale ? testsupport::germanLocale() : testsupport::usLocale());
    FieldWindow window;
    NumericEdit* field = window.add(decimals);
    QVERIFY(window.showActive());
    field->setFocus();

    // Qt::KeypadModifier is what marks the key as coming from the keypad, as opposed to the main
    // keyboard's period or comma.
    const auto keypadDecimal = [&] { QTest::keyClick(field, Qt::Key(key), Qt::KeypadModifier); };
    QTest::keyClick(field, Qt::Key_7, Qt::KeypadModifier);
    keypadDecimal();
    QTest::keyClick(field, Qt::Key_5, Qt::KeypadModifier);
    keypadDecimal();

    QCOMPARE(field->text(), text);
}

void NumericEditTest::entryRuleOfBothKindsOfField_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("enteredBefore");
    QTest::addColumn<bool>("numericSelects");
    QTest::addColumn<bool>("pictureSelects");

    // enteredBefore is whether the field held the focus earlier. It only matters for window
    // activation, where a first activation selects and a return to the window does not.
    QTest::newRow("Tab") << Qt::TabFocusReason << true << true << true;
    QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << false << true << true;
    QTest::newRow("program") << Qt::OtherFocusReason << true << true << true;
    QTest::newRow("mnemonic") << Qt::ShortcutFocusReason << false << true << true;
    // The two kinds differ only on a click: a numeric field places the caret, while a field whose
    // click selects the whole text selects it.
    QTest::newRow("click") << Qt::MouseFocusReason << false << false << true;
    QTest::newRow("first activation of the window") << Qt::ActiveWindowFocusReason << false << true << true;
    QTest::newRow("back to the window") << Qt::ActiveWindowFocusReason << true << false << false;
    // Returning from a popup menu restores the caret and selection instead of selecting
    // everything.
    QTest::newRow("back from a menu") << Qt::PopupFocusReason << true << false << false;
}

void NumericEditTest::entryRuleOfBothKindsOfField()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, enteredBefore);
    QFETCH(bool, numericSelects);
    QFETCH(bool, pictureSelects);

    // The selection rule is a free function of the focus reason, the enteredBefore flag and the
    // click behaviour, so it can be checked without widgets.
    QCOMPARE(common::focusInSelectsWholeText(reason, enteredBefore, common::ClickEntry::PlacesCaret), numericSelects);
    QCOMPARE(common::focusInSelectsWholeText(reason, enteredBefore, common::ClickEntry::SelectsWholeText),
             pictureSelects);
}

void NumericEditTest::enteringSelectsTheWholeTextExceptByMouse_data()
{
    QTest::addColumn<FocusMove>("move");
    QTest::addColumn<bool>("selectsAll");

    QTest::newRow("Tab") << FocusMove::Tab << true;
    QTest::newRow("Shift+Tab") << FocusMove::Backtab << true;
    QTest::newRow("program's own focus change") << FocusMove::ProgramFocus << true;
    QTest::newRow("mouse click") << FocusMove::Click << false;
}

void NumericEditTest::enteringSelectsTheWholeTextExceptByMouse()
{
    QFETCH(FocusMove, move);
    QFETCH(bool, selectsAll);

    FieldWindow window;
    NumericEdit* before = window.add(2);
    NumericEdit* target = window.add(2);
    NumericEdit* after = window.add(2);
    target->setValue(1009.95);
    QVERIFY(window.showActive());
    (move == FocusMove::Backtab ? after : before)->setFocus();

    switch (move) {
    case FocusMove::Tab:
        QTest::keyClick(before, Qt::Key_Tab);
        break;
    case FocusMove::Backtab:
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
        break;
    case FocusMove::ProgramFocus:
        target->setFocus();
        break;
    case FocusMove::Click:
        // Left of the first digit.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, target->height() / 2));
        break;
    default:
        // Reached only if a data row uses a FocusMove this test does not handle.
        QFAIL("not a way of entering a field");
    }

    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(target->selectedText(), selectsAll ? target->text() : QString());
    // Typing replaces the value, or goes in where the user clicked.
    QTest::keyClicks(target, QStringLiteral("3"));
    // With everything selected, 3 replaces 1009.95. After a click the 3 goes in at position 0,
    // giving 31009.95.
    QCOMPARE(target->text(), selectsAll ? QStringLiteral("3") : QStringLiteral("31009.95"));
}

void NumericEditTest::resultFieldIsReadOnlyYellowAndSkippedByTab()
{
    FieldWindow window;
    NumericEdit* entry = window.add(2);
    NumericEdit* result = window.add(2);
    NumericEdit* nextEntry = window.add(2);
    result->makeResultField();
    result->setValue(42.0);

    QVERIFY(result->isReadOnly());
    // ClickFocus keeps the field out of the Tab chain but still lets a click focus it.
    QCOMPARE(result->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(result->palette().color(QPalette::Base), QColor(Qt::yellow));

    QVERIFY(window.showActive());
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Tab);
    // Tab from entry skips the result field and lands on the next entry field.
    QCOMPARE(QApplication::focusWidget(), nextEntry);

    // Reached by a click, it still takes no typing, not even the keypad's
    // decimal key.
    QTest::mouseClick(result, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), result);
    QTest::keyClicks(result, QStringLiteral("5"));
    // The keypad's decimal key is checked separately because it is translated into the locale's
    // separator, which a read-only field must not take either.
    QTest::keyClick(result, Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(result->text(), QStringLiteral("42.00"));
}

void NumericEditTest::resultFieldShowsANegativeResult()
{
    NumericEdit result(2);
    // This field is never shown and never has negatives enabled.
    result.makeResultField();
    // A loss is a negative result: the program's text is taken as it is, not
    // refused (with a beep) as a typed minus would be.
    QSignalSpy refused(&result, &QLineEdit::inputRejected);
    QSignalSpy changes(&result, &NumericEdit::changed);

    result.setValue(-12.5);

    QCOMPARE(result.text(), QStringLiteral("-12.50"));
    QCOMPARE(result.value(), -12.5);
    // The text changed from 0.00, so exactly one change is emitted.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(refused.size(), 0);
}

void NumericEditTest::editingTheProgramsNegative_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusals");

    // The program wrote -0.75000; the caret is placed before the edit.
    QTest::newRow("letter at the end") << 8 << Edit::Type << "x" << "-0.75000" << 1;
    QTest::newRow("letter in front") << 0 << Edit::Type << "a" << "-0.75000" << 1;
    QTest::newRow("digit beyond the decimals") << 8 << Edit::Type << "5" << "-0.75000" << 1;
    // The program's minus stays, and a digit in the integer part is taken as usual.
    QTest::newRow("digit before the separator") << 2 << Edit::Type << "5" << "-05.75000" << 0;
    QTest::newRow("digit after the minus") << 1 << Edit::Type << "1" << "-10.75000" << 0;
    // After the 5 is taken, the x is still refused, so the allowance covers only the program's
    // minus.
    QTest::newRow("still strict after a digit") << 2 << Edit::Type << "5x" << "-05.75000" << 1;
    QTest::newRow("second separator") << 8 << Edit::Type << "." << "-0.75000" << 1;
    QTest::newRow("second minus in front") << 0 << Edit::Type << "-" << "-0.75000" << 1;
    QTest::newRow("minus after the minus") << 1 << Edit::Type << "-" << "-0.75000" << 1;
    QTest::newRow("Backspace removes the minus") << 1 << Edit::Backspace << "" << "0.75000" << 0;
    QTest::newRow("Delete removes the minus") << 0 << Edit::Delete << "" << "0.75000" << 0;
    QTest::newRow("Backspace removes a digit") << 8 << Edit::Backspace << "" << "-0.7500" << 0;
    // Removing the separator leaves -075000, which reads as -75000.
    QTest::newRow("Delete removes the separator") << 2 << Edit::Delete << "" << "-075000" << 0;
    QTest::newRow("pasted letter") << 8 << Edit::Paste << "x" << "-0.75000" << 1;
    QTest::newRow("pasted digits") << 2 << Edit::Paste << "25" << "-025.75000" << 0;
    // Beyond the decimals the paste is a new value, whose minus would be
    // the user's: the field takes none.
    QTest::newRow("pasted digits beyond the decimals") << 8 << Edit::Paste << "25" << "25.00000" << 0;
    QTest::newRow("pasted separator and digit") << 8 << Edit::Paste << ".5" << "0.50000" << 0;
    QTest::newRow("pasted second separator") << 2 << Edit::Paste << "." << "-0.75000" << 1;
    // A pasted minus would be the user's own, and this field accepts none, so the paste is
    // refused.
    QTest::newRow("pasted negative after the minus") << 1 << Edit::Paste << "-3" << "-0.75000" << 1;
}

void NumericEditTest::editingTheProgramsNegative()
{
    QFETCH(int, caret);
    QFETCH(Edit, edit);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, refusals);

    ProgramNegativeField price;
    // The program's own text is taken without a beep.
    QCOMPARE(price.field->text(), ProgramNegativeField::kText);
    // setValue(-0.75) in the fixture's constructor must not have beeped.
    QCOMPARE(price.refusals.size(), 0);
    QVERIFY(price.show());
    // setCursorPosition drops the selection made on entry, so the edit goes in at the caret.
    price.field->setCursorPosition(caret);
    QSignalSpy changes(price.field, &NumericEdit::changed);

    switch (edit) {
    case Edit::Type:
        QTest::keyClicks(price.field, input);
        break;
    case Edit::Paste:
        QApplication::clipboard()->setText(input);
        // Ctrl+V is used here, so this path matches what a user's keyboard paste does.
        QTest::keyClick(price.field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Edit::Backspace:
        QTest::keyClick(price.field, Qt::Key_Backspace);
        break;
    case Edit::Delete:
        QTest::keyClick(price.field, Qt::Key_Delete);
        break;
    }

    QCOMPARE(price.field->text(), text);
    QCOMPARE(price.refusals.size(), refusals);
    // A refused edit leaves no change event behind.
    QCOMPARE(changes.isEmpty(), text == ProgramNegativeField::kText);
    QCOMPARE(price.field->value(), text.toDouble());
}

void NumericEditTest::undoBringsBackTheProgramsMinusAndTheFieldStaysStrict()
{
    ProgramNegativeField price;
    QVERIFY(price.show());
    price.field->setCursorPosition(0);
    QTest::keyClick(price.field, Qt::Key_Delete);
    QCOMPARE(price.field->text(), QStringLiteral("0.75000"));

    // Undo brings back the program's minus without a beep, although the user could not have typed
    // it.
    QTest::keyClick(price.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(price.field->text(), ProgramNegativeField::kText);
    QCOMPARE(price.refusals.size(), 0);

    QTest::keyClick(price.field, Qt::Key_End);
    // Typing after the undo is checked as before: x is refused, the second refusal of the
    // fixture's life.
    QTest::keyClicks(price.field, QStringLiteral("x"));
    QCOMPARE(price.field->text(), ProgramNegativeField::kText);
    QCOMPARE(price.refusals.size(), 1);
}

void NumericEditTest::programsMinusLastsUntilItWritesAgain()
{
    ProgramNegativeField price;
    // A new program value with no minus ends the earlier negative's allowance.
    price.field->setValue(0.5);
    QVERIFY(price.show());

    price.field->setCursorPosition(0);
    // The user's minus at the front is now refused, because negatives were never enabled.
    QTest::keyClicks(price.field, QStringLiteral("-"));

    QCOMPARE(price.field->text(), QStringLiteral("0.50000"));
    QCOMPARE(price.refusals.size(), 1);
}

void NumericEditTest::overWideAmountIsDrawnSmallerWithItsMinus_data()
{
    QTest::addColumn<bool>("result");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("the net profit result field") << true << -250000001.13 << "-250000001.13";
    QTest::newRow("an entry field without the focus") << false << -25000000001.13 << "-25000000001.13";
}

void NumericEditTest::overWideAmountIsDrawnSmallerWithItsMinus()
{
    QFETCH(bool, result);
    QFETCH(double, value);
    QFETCH(QString, text);

    FieldWindow window;
    // Fields in this window take this font unless they set their own, as the result field does.
    window.setFont(common::arialFont(11));
    NumericEdit* other = window.add(2);
    NumericEdit* field = nullptr;
    if (result) {
        field = addNetProfitField(window);
    } else {
        field = window.add(2);
        field->setAcceptsNegative(true);
        field->setAlignment(Qt::AlignCenter);
        field->setFixedSize(80, 22);
    }
    field->setValue(value);
    QVERIFY(window.showActive());
    // The focus goes to another field, so the tested field is drawn as not being edited, which is
    // when it shrinks.
    other->setFocus();
    QCOMPARE(field->text(), text);
    QVERIFY(!field->textFitsField());
    QVERIFY(!field->isBeingEdited());
    // The font is shrunk to fit, and the weight is kept, so the bold result stays bold.
    QVERIFY(field->shownFont().pixelSize() < field->font().pixelSize());
    QCOMPARE(field->shownFont().bold(), field->font().bold());

    const QImage image = field->grab().toImage();
    // The entry field keeps the palette's default text colour, which this check takes to be black.
    const QColor ink = result ? QColor(Qt::red) : QColor(Qt::black);
    const QList<int> columns = inkColumns(image, ink);
    QVERIFY(!columns.isEmpty());
    // Whole: nothing reaches either edge of the text area.
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    // The first ink column lies clear of the frame, so the text's left side is not cut off.
    QVERIFY2(columns.first() > frame + 1, qPrintable(QString::number(columns.first())));
    QVERIFY2(columns.last() < field->width() - frame - 2, qPrintable(QString::number(columns.last())));
    // The text must still span more than three fifths of the width, 48 px of 80, so it is not
    // shrunk further than needed.
    QVERIFY(columns.last() - columns.first() > field->width() * 3 / 5);
    // The minus comes first, and the digits are still of a readable size.
    QVERIFY(startsWithMinus(image, columns, ink));
    // At least 6 px of digit height counts as readable.
    QVERIFY2(inkHeight(image, columns, ink) >= 6, qPrintable(QString::number(inkHeight(image, columns, ink))));
}

void NumericEditTest::beingEditedTheTextIsQLineEditsOwn()
{
    FieldWindow window;
    NumericEdit* other = window.add(2);
    NumericEdit* field = window.add(2);
    field->setAcceptsNegative(true);
    field->setFixedSize(80, 26);
    field->setFont(common::arialFont(16));
    QVERIFY(window.showActive());
    other->setFocus();
    const QColor ink(Qt::black);
    // The height of its digits at the field's own size.
    field->setValue(-1.25);
    const QImage fitting = field->grab().toImage();
    const int ownHeight = inkHeight(fitting, inkColumns(fitting, ink), ink);

    field->setValue(-250000001.13);
    QImage image = field->grab().toImage();
    QList<int> columns = inkColumns(image, ink);
    QVERIFY(startsWithMinus(image, columns, ink));
    // The over-wide value is drawn smaller, with its minus visible.
    QVERIFY(inkHeight(image, columns, ink) < ownHeight);

    // While it is edited, QLineEdit shows it at the field's own size,
    // scrolled so that the caret at its end shows: no minus at its left.
    field->setFocus();
    // With the caret at the end of the text, QLineEdit scrolls the text left, and the minus moves
    // out of view.
    field->setCursorPosition(int(field->text().size()));
    QVERIFY(field->isBeingEdited());
    image = field->grab().toImage();
    columns = inkColumns(image, ink);
    // Left of the caret, which is as tall as the line.
    const QList<int> digits = columns.mid(0, columns.size() / 2);
    QCOMPARE(inkHeight(image, digits, ink), ownHeight);
    QVERIFY(!startsWithMinus(image, columns, ink));
}

void NumericEditTest::overWideTextHasTheWholeTextAsToolTipAndValue_data()
{
    QTest::addColumn<bool>("result");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("toolTip");

    QTest::newRow("result, too wide") << true << -250000001.13 << true;
    QTest::newRow("result that fits") << true << -250.13 << false;
    QTest::newRow("entry, too wide") << false << 123456789012.5 << true;
    QTest::newRow("entry that fits") << false << 1009.95 << false;
}

void NumericEditTest::overWideTextHasTheWholeTextAsToolTipAndValue()
{
    QFETCH(bool, result);
    QFETCH(double, value);
    QFETCH(bool, toolTip);

    FieldWindow window;
    window.setFont(common::arialFont(11));
    NumericEdit* other = window.add(2);
    NumericEdit* field = result ? addNetProfitField(window) : window.add(2);
    field->setAcceptsNegative(true);
    // The size is set after addNetProfitField, so both kinds of field are 80 x 22 px here.
    field->setFixedSize(80, 22);
    field->setValue(value);
    QVERIFY(window.showActive());
    other->setFocus();

    // The tool tip appears exactly when the text does not fit.
    QCOMPARE(field->textFitsField(), !toolTip);
    QCOMPARE(showsToolTip(field), toolTip);
    // A screen reader reads the whole text, whatever is drawn.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible);
    // The accessible value is the field's full text, not the shrunk drawing.
    QCOMPARE(accessible->text(QAccessible::Value), field->text());
}

void NumericEditTest::exitRunsOnlyWhenFocusMovesWithinTheWindow_data()
{
    QTest::addColumn<FocusMove>("move");
    QTest::addColumn<int>("exits");

    QTest::newRow("Tab") << FocusMove::Tab << 1;
    QTest::newRow("Shift+Tab") << FocusMove::Backtab << 1;
    QTest::newRow("click into another field") << FocusMove::Click << 1;
    QTest::newRow("program's own focus change") << FocusMove::ProgramFocus << 1;
    QTest::newRow("another window activated") << FocusMove::OtherWindowActivated << 0;
    QTest::newRow("menu pops up") << FocusMove::MenuPopsUp << 0;
}

void NumericEditTest::exitRunsOnlyWhenFocusMovesWithinTheWindow()
{
    QFETCH(FocusMove, move);
    QFETCH(int, exits);

    FieldWindow window;
    NumericEdit* previous = window.add(2);
    NumericEdit* watched = window.add(2);
    NumericEdit* next = window.add(2);
    int exitRuns = 0;
    // The callback counts how many times leaving the watched field counts as an exit.
    common::onExit(watched, [&] { ++exitRuns; });
    QVERIFY(window.showActive());
    watched->setFocus();
    QCOMPARE(exitRuns, 0);

    // The other window and the menu are built for every row, but only two moves use them.
    QWidget otherWindow;
    QMenu menu(&window);
    menu.addAction(QStringLiteral("&Print"));
    switch (move) {
    case FocusMove::Tab:
        QTest::keyClick(watched, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        break;
    case FocusMove::Backtab:
        QTest::keyClick(watched, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), previous);
        break;
    case FocusMove::Click:
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), next);
        break;
    case FocusMove::ProgramFocus:
        previous->setFocus();
        break;
    case FocusMove::OtherWindowActivated:
        otherWindow.setGeometry(400, 0, 200, 100);
        otherWindow.show();
        otherWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        QCOMPARE(exitRuns, 0);
        // Coming back is no exit either.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus comes back through window events, so QTRY_COMPARE waits for it instead of checking
        // once.
        QTRY_COMPARE(QApplication::focusWidget(), watched);
        break;
    case FocusMove::MenuPopsUp:
        // The popup takes the keyboard focus away from the window, and the move must not count as
        // an exit.
        menu.popup(window.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(exitRuns, 0);
        menu.close();
        // Closing the menu gives the focus back to watched, again through events that are waited
        // for.
        QTRY_COMPARE(QApplication::focusWidget(), watched);
        break;
    }

    // Only focus moves within the window count as an exit, once each. Activating another window or
    // popping up a menu counts for nothing.
    QCOMPARE(exitRuns, exits);
}

// Creates the QApplication that these widget tests need and runs every private slot, with the
// _data slots feeding their rows.
QTEST_MAIN(NumericEditTest)
#include "tst_numeric_edit.moc"
