/*
 * Tests PictureField, a QLineEdit that shows numbers through a cash or a rate picture, under a US
 * and a German locale. Each data-driven test pairs a `_data` function that fills rows with a body
 * that fetches one row. Most bodies build a shown, active FieldWindow so that real focus changes,
 * key clicks, pastes and painting reach the fields. Pixel helpers compare grabbed images column by
 * column to check the caret and the drawn text. The test object installs RecordingSeam for the
 * whole run, and each cleanup resets the locale, clears the clipboard and fails the test if any
 * message was shown.
 */
#include "app_frame.h"
#include "faults.h"
#include "form_parts.h"
#include "message_seam.h"
#include "paste_support.h"
#include "picture_field.h"
#include "test_support.h"

#include <QApplication>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolTip>

using common::AppFrame;
using common::PictureField;

namespace {

// Stands in for the program's message boxes: each information text is kept rather than shown, so a
// test can neither block on a dialog nor pass while a message appeared.
class RecordingSeam final : public common::MessageSeam {
public:
    void information(QWidget*, const QString& text) override { texts << text; }
    // Filled by information(); cleanup() fails the running test while it holds anything, and the
    // failure text joins the messages one per line.
    QStringList texts;
};

// Picks the picture a field is built with; patternOf() turns it into the common picture constant.
enum class Pattern { Cash, Rate };

QStringView patternOf(Pattern pattern)
{
    return pattern == Pattern::Cash ? common::kCashPicture : common::kRatePicture;
}

// Sets the locale on the shared AppFrame rather than on one field, so it affects every field built
// or formatted afterwards until it is set again.
void useLocale(bool german)
{
    AppFrame::instance().setLocale(german ? testsupport::germanLocale() : testsupport::usLocale());
}

// A shown, active window of fields in tab order, each as large as the
// calculator's result fields, so that focus, keys, clicks and drawing reach
// them as they reach a user's fields.
class FieldWindow : public QWidget {
public:
    // A 240 by 200 window leaves room for the up to three 22-pixel fields stacked by add().
    FieldWindow()
    {
        resize(240, 200);
        // The font has to match the calculator's so that text widths, the fit checks and the
        // grabbed pixels come out as they do in the program.
        setFont(common::arialFont(11)); // the calculator's font
    }

    PictureField* add(Pattern pattern)
    {
        // The window owns the field through the QObject parent, so it is deleted with the window
        // at the end of each test.
        auto* field = new PictureField(patternOf(pattern), this);
        // children() already counts the new field, so the first field sits at y 10, the second at
        // 40 and the third at 70. Creation order is also the tab order that the Tab tests rely on.
        field->setGeometry(10, 10 + 30 * int(children().size() - 1), 100, 22);
        return field;
    }

    bool showActive()
    {
        show();
        activateWindow();
        // Both key clicks and focus changes need the window to be truly active, so callers wrap
        // this in QVERIFY and stop when activation times out.
        return QTest::qWaitForWindowActive(this);
    }
};

// Key names stand for their keys, anything else is typed as it stands.
void press(QWidget* widget, const QStringList& steps)
{
    // Only these six names become single key clicks. A step such as "1500" or "-7.5" is sent one
    // character at a time, and a step like "Tab" would be typed as letters.
    static const QHash<QString, Qt::Key> keys = {
        {"Home", Qt::Key_Home},     {"End", Qt::Key_End},       {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},   {"Insert", Qt::Key_Insert}, {"Backspace", Qt::Key_Backspace},
    };
    for (const QString& step : steps) {
        if (keys.contains(step))
            QTest::keyClick(widget, keys.value(step));
        else
            QTest::keyClicks(widget, step);
    }
}

// The columns of `image` that differ from `other`, within the middle rows
// and inside the frame (which shows the focus).
QList<int> differingColumns(const QImage& image, const QImage& other)
{
    // Skips three pixels at each edge so that the focus frame, which changes between a focused
    // field and an unfocused twin, is not counted as a difference.
    constexpr int frame = 3;
    QList<int> columns;
    // Both images must have the same size. Columns come out ascending and each appears once, which
    // is the order isContiguous() depends on.
    for (int x = frame; x < image.width() - frame; ++x) {
        // Only the middle half of the rows is scanned, where a caret or a digit differs but the
        // top and bottom of the frame do not.
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
            if (image.pixel(x, y) != other.pixel(x, y)) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// The columns holding text (dark on the yellow of a result field), within
// the middle rows.
QList<int> inkColumns(const QImage& image)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // Yellow has full red and fails the red test, while dark text passes both. Together
            // the two tests keep the field's background out of the result.
            if (pixel.red() < 160 && pixel.blue() < 60) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// The rows from the top of the highest text pixel to the bottom of the
// lowest, within `columns`.
int inkHeight(const QImage& image, const QList<int>& columns)
{
    // The start values make an empty column list, or one with no ink, return minus the image
    // height, which is below any real ink height.
    int top = image.height();
    int bottom = -1;
    for (const int x : columns) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() < 160 && pixel.blue() < 60) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return bottom - top + 1;
}

using testsupport::PasteBy;

// A drop lands after the text.
void pasteInto(PictureField* field, PasteBy how, const QString& text)
{
    // The fields are right-aligned, so a point four pixels inside the right edge is past the last
    // character, and the drop inserts after the text.
    testsupport::pasteInto(field, how, text, {field->width() - 4, field->height() / 2});
}

bool isContiguous(const QList<int>& columns)
{
    // Holds only for ascending, duplicate-free columns. For {5, 6, 7}, 7 - 5 + 1 = 3 equals the
    // size, while {5, 7} gives 3 against 2 and fails. An empty list is never contiguous.
    return !columns.isEmpty() && columns.last() - columns.first() + 1 == columns.size();
}

} // namespace

class PictureFieldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsAtZeroThroughThePicture_data();
    void startsAtZeroThroughThePicture();
    void setValueShowsThroughThePicture_data();
    void setValueShowsThroughThePicture();
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void pastingEveryWay_data();
    void pastingEveryWay();
    void keypadDecimalKeyTypesTheLocaleSeparator_data();
    void keypadDecimalKeyTypesTheLocaleSeparator();

    void leavingRewritesThroughThePicture_data();
    void leavingRewritesThroughThePicture();
    void anotherWindowOrAMenuIsNoExit();
    void errorLookStaysUntilTheTextIsANumber();

    void enteringSelectsTheWholeText_data();
    void enteringSelectsTheWholeText();
    void overwriteMode_data();
    void overwriteMode();
    void overwriteCaretIsABlockOverTheNextCharacter();

    void resultFieldIsReadOnlyYellowAndNeverFocused();
    void largeValuesAreShownWhole_data();
    void largeValuesAreShownWhole();
    void overWideTextIsDrawnInASmallerFont();
    void toolTipDelayIsTheProgramsOwn();

private:
    // Lives as long as the test object. cleanupTestCase() detaches it from the AppFrame before it
    // is destroyed.
    RecordingSeam seam_;
};

void PictureFieldTest::initTestCase()
{
    // Installed once for the whole run, so any message shown by any test lands in seam_.texts
    // instead of opening a dialog.
    AppFrame::instance().setMessageSeam(&seam_);
}

void PictureFieldTest::init()
{
    // Each test starts in the US locale, whatever locale the previous row used.
    useLocale(false);
}

void PictureFieldTest::cleanup()
{
    useLocale(false);
    // An emptied clipboard keeps one paste row from seeing text left behind by another.
    QApplication::clipboard()->clear();
    // Fails the current test when anything was shown through the seam and prints the messages, so
    // an unexpected message cannot pass unseen.
    QVERIFY2(seam_.texts.isEmpty(), qPrintable(seam_.texts.join(QLatin1Char('\n'))));
}

void PictureFieldTest::cleanupTestCase()
{
    AppFrame::instance().setMessageSeam(nullptr);
}

void PictureFieldTest::startsAtZeroThroughThePicture_data()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("text");

    // The blanks pad the text to the picture's width: 8 blanks plus "$0.00" make 13 characters for
    // cash, and 2 blanks plus "0.0000" make 8 for a rate.
    QTest::newRow("cash") << Pattern::Cash << false << "        $0.00";
    QTest::newRow("rate") << Pattern::Rate << false << "  0.0000";
    QTest::newRow("cash, German") << Pattern::Cash << true << "        €0,00";
    QTest::newRow("rate, German") << Pattern::Rate << true << "  0,0000";
}

void PictureFieldTest::startsAtZeroThroughThePicture()
{
    QFETCH(Pattern, pattern);
    QFETCH(bool, german);
    QFETCH(QString, text);

    useLocale(german);
    // A field built without a window still formats its zero through the current locale, so the
    // German rows get the euro sign and the decimal comma.
    const PictureField field(patternOf(pattern));
    QCOMPARE(field.text(), text);
    QCOMPARE(field.value(), 0.0);
    QVERIFY(field.alignment().testFlag(Qt::AlignRight));
    QVERIFY(!field.isInError());
    QVERIFY(!field.isOverwriteMode());
}

void PictureFieldTest::setValueShowsThroughThePicture_data()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<bool>("german");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("shownValue");

    // value() is read back from the shown text, so shownValue is the rounded value: 1967.1549
    // shows as "$1,967.15" and reads back as 1967.15.
    QTest::newRow("cash") << Pattern::Cash << false << 1500.0 << "    $1,500.00" << 1500.0;
    // "$9,999,999.99" fills all 13 places with no padding, while the nine-digit row below is 15
    // characters wide and is still shown whole, past the picture's width.
    QTest::newRow("largest cash") << Pattern::Cash << false << 9999999.99 << "$9,999,999.99" << 9999999.99;
    QTest::newRow("cash rounds to cents") << Pattern::Cash << false << 1967.1549 << "    $1,967.15" << 1967.15;
    QTest::newRow("a loss") << Pattern::Cash << false << -3266.68 << "   -$3,266.68" << -3266.68;
    QTest::newRow("nine integer digits, whole") << Pattern::Cash << false << 123456789.0 << "$123,456,789.00"
                                                << 123456789.0;
    QTest::newRow("rate") << Pattern::Rate << false << 18.0 << " 18.0000" << 18.0;
    // The fifth decimal rounds the fourth up: 18.123456 becomes 18.1235.
    QTest::newRow("rate rounds to four decimals") << Pattern::Rate << false << 18.123456 << " 18.1235" << 18.1235;
    QTest::newRow("negative rate") << Pattern::Rate << false << -7.5 << " -7.5000" << -7.5;
    QTest::newRow("largest rate") << Pattern::Rate << false << 999.9999 << "999.9999" << 999.9999;
    QTest::newRow("cash, German") << Pattern::Cash << true << 1000.0 << "    €1.000,00" << 1000.0;
    QTest::newRow("rate, German") << Pattern::Rate << true << 18.5 << " 18,5000" << 18.5;
}

void PictureFieldTest::setValueShowsThroughThePicture()
{
    QFETCH(Pattern, pattern);
    QFETCH(bool, german);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(double, shownValue);

    useLocale(german);
    PictureField field(patternOf(pattern));
    // Counts inputRejected, the refusal signal, to show that setValue() never raises it, even for
    // text wider than the picture.
    QSignalSpy refused(&field, &QLineEdit::inputRejected);

    field.setValue(value);

    QCOMPARE(field.text(), text);
    QCOMPARE(field.value(), shownValue);
    // The program's own text is never a refused keystroke, whatever it holds.
    QCOMPARE(refused.size(), 0);
}

void PictureFieldTest::typing_data()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusals");

    // The field is entered first, so the first key taken replaces the text.
    QTest::newRow("cash digits") << Pattern::Cash << false << "1500" << "1500" << 0;
    // While typing, the currency symbol and grouping commas are taken as they stand. They are
    // rewritten only when the field is left.
    QTest::newRow("cash as shown") << Pattern::Cash << false << "$1,500.25" << "$1,500.25" << 0;
    QTest::newRow("grouping anywhere") << Pattern::Cash << false << "15,00" << "15,00" << 0;
    QTest::newRow("fill blanks before the number") << Pattern::Cash << false << "  $5" << "  $5" << 0;
    // The eighth digit is refused: "12345678" keeps "1234567" and counts one refusal. The rows
    // below count one refusal for each key refused in the same way.
    QTest::newRow("seven integer digits") << Pattern::Cash << false << "12345678" << "1234567" << 1;
    QTest::newRow("two decimals") << Pattern::Cash << false << "1.255" << "1.25" << 1;
    QTest::newRow("one decimal separator") << Pattern::Cash << false << "1.2.3" << "1.23" << 1;
    QTest::newRow("no minus for cash") << Pattern::Cash << false << "-5" << "5" << 1;
    QTest::newRow("no plus") << Pattern::Cash << false << "+5" << "5" << 1;
    // Both letters are refused separately, which gives 2 refusals around the kept "1".
    QTest::newRow("letters refused") << Pattern::Cash << false << "a1b" << "1" << 2;
    QTest::newRow("no exponent") << Pattern::Cash << false << "1e5" << "15" << 1;
    QTest::newRow("symbol only in front") << Pattern::Cash << false << "5$" << "5" << 1;
    QTest::newRow("second symbol refused") << Pattern::Cash << false << "$$5" << "$5" << 1;
    QTest::newRow("no blank among the digits") << Pattern::Cash << false << "1 5" << "15" << 1;
    // A rate takes a leading minus, unlike cash, but takes neither grouping nor a currency symbol.
    QTest::newRow("rate") << Pattern::Rate << false << "18.5" << "18.5" << 0;
    QTest::newRow("negative rate") << Pattern::Rate << false << "-7.25" << "-7.25" << 0;
    QTest::newRow("minus only in front") << Pattern::Rate << false << "5-" << "5" << 1;
    QTest::newRow("one minus") << Pattern::Rate << false << "--5" << "-5" << 1;
    QTest::newRow("three integer digits") << Pattern::Rate << false << "1234" << "123" << 1;
    QTest::newRow("four decimals") << Pattern::Rate << false << "1.23456" << "1.2345" << 1;
    QTest::newRow("no grouping in a rate") << Pattern::Rate << false << "1,00" << "100" << 1;
    QTest::newRow("no currency in a rate") << Pattern::Rate << false << "$5" << "5" << 1;
    QTest::newRow("German cash") << Pattern::Cash << true << "1.500,5" << "1.500,5" << 0;
    QTest::newRow("German cash, one comma") << Pattern::Cash << true << "1,5,5" << "1,55" << 1;
    QTest::newRow("German rate") << Pattern::Rate << true << "18,5" << "18,5" << 0;
    // In the German locale the period is the grouping character, which a rate refuses, so "18.5"
    // keeps "185".
    QTest::newRow("German rate, no period") << Pattern::Rate << true << "18.5" << "185" << 1;
}

void PictureFieldTest::typing()
{
    QFETCH(Pattern, pattern);
    QFETCH(bool, german);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, refusals);

    useLocale(german);
    FieldWindow window;
    PictureField* field = window.add(pattern);
    QVERIFY(window.showActive());
    // setFocus() enters the field, and entering selects its whole text, so the first typed key
    // replaces the text.
    field->setFocus();
    // Every refusal beeps.
    QSignalSpy refused(field, &QLineEdit::inputRejected);

    // All keys go as one keyClicks call, so refusals add up across the string.
    QTest::keyClicks(field, keys);

    QCOMPARE(field->text(), text);
    QCOMPARE(refused.size(), refusals);
}

void PictureFieldTest::pasting_data()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    // The field holds 7 and is entered, so its whole text is selected. What
    // would do as typed goes in as it stands; a number that would not goes
    // in through the picture; what it refuses leaves the text.
    QTest::newRow("plain number") << Pattern::Cash << false << "1234.5" << "1234.5";
    // The rows before the two constants are taken, either as they stand or through the picture.
    // Every row after them is refused and leaves the formatted 7.
    QTest::newRow("a field's own text") << Pattern::Cash << false << "    $1,500.00" << "    $1,500.00";
    QTest::newRow("money") << Pattern::Cash << false << "$1,234.50" << "$1,234.50";
    // "12 " would not do as typed because of the trailing blank, but it is a number, so it goes in
    // through the picture: 7 blanks plus "$12.00" make 13 characters.
    QTest::newRow("trailing blank") << Pattern::Cash << false << "12 " << "       $12.00";
    QTest::newRow("a spreadsheet cell") << Pattern::Cash << false << "1,234.5\n" << "    $1,234.50";
    QTest::newRow("trailing zeros beyond the decimals") << Pattern::Cash << false << "1.2500" << "        $1.25";
    QTest::newRow("negative rate") << Pattern::Rate << false << "-18.5" << "-18.5";
    // The parenthesised form is read as a negative number and formatted through the rate picture.
    // The same form is refused for cash, which takes no negative.
    QTest::newRow("accounting negative rate") << Pattern::Rate << false << "(18.5)" << "-18.5000";
    QTest::newRow("German field text") << Pattern::Cash << true << "    \u20AC2.500,50" << "    \u20AC2.500,50";
    // The symbol after the amount would not do as typed, so the number is reformatted with the
    // symbol in front.
    QTest::newRow("German money") << Pattern::Cash << true << "2.500,50 \u20AC" << "    \u20AC2.500,50";

    const QString cash = QStringLiteral("        $7.00");
    const QString rate = QStringLiteral("  7.0000");
    QTest::newRow("eight integer digits") << Pattern::Cash << false << "12345678" << cash;
    QTest::newRow("eight integer digits as money") << Pattern::Cash << false << "$12,345,678" << cash;
    QTest::newRow("negative cash") << Pattern::Cash << false << "-3" << cash;
    QTest::newRow("accounting negative cash") << Pattern::Cash << false << "($3.00)" << cash;
    // Unlike typing, which keeps "1.25" and refuses the last key, a paste with a third decimal is
    // refused whole.
    QTest::newRow("more decimals than the picture") << Pattern::Cash << false << "1.255" << cash;
    QTest::newRow("words") << Pattern::Cash << false << "five dollars" << cash;
    QTest::newRow("letters after") << Pattern::Cash << false << "12abc" << cash;
    QTest::newRow("two symbols") << Pattern::Cash << false << "$$" << cash;
    QTest::newRow("grouped rate too large") << Pattern::Rate << false << "1,000" << rate;
    QTest::newRow("two signs") << Pattern::Rate << false << "--5" << rate;
    QTest::newRow("empty clipboard") << Pattern::Rate << false << "" << rate;
    QTest::newRow("German cash, two decimal commas") << Pattern::Cash << true << "2,500,50"
                                                     << "        \u20AC7,00";
    QTest::newRow("German cash, the US form") << Pattern::Cash << true << "1,234.50" << "        \u20AC7,00";
}

void PictureFieldTest::pasting()
{
    QFETCH(Pattern, pattern);
    QFETCH(bool, german);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    useLocale(german);
    FieldWindow window;
    PictureField* field = window.add(pattern);
    // 7 is used as the starting value so that a refused paste shows as "$7.00" or "7.0000", which
    // no accepted row produces.
    field->setValue(7.0);
    const QString before = field->text();
    QVERIFY(window.showActive());
    field->setFocus();
    QSignalSpy refused(field, &QLineEdit::inputRejected);
    QSignalSpy changes(field, &QLineEdit::textChanged);
    // Ctrl+V below reads from the system clipboard, so the text is placed there first.
    QApplication::clipboard()->setText(clipboard);

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(field->text(), text);
    // The text is compared with the text before the paste to tell whether the paste was taken. A
    // taken paste must not raise a refusal and must change the text in exactly one textChanged,
    // whether it went in as it stands or through the picture.
    const bool taken = text != before;
    QCOMPARE(refused.size(), taken ? 0 : 1);
    QCOMPARE(changes.size(), taken ? 1 : 0);
}

void PictureFieldTest::pastingEveryWay_data()
{
    QTest::addColumn<PasteBy>("how");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    // Each of the four paste routes gets two rows, one taken and one refused, named from the
    // route, for example "drop, money".
    for (const auto& [how, name] : {std::pair{PasteBy::CtrlV, "Ctrl+V"}, std::pair{PasteBy::ShiftInsert, "Shift+Insert"},
                                    std::pair{PasteBy::ContextMenu, "context menu"}, std::pair{PasteBy::Drop, "drop"}}) {
        QTest::addRow("%s, money", name) << how << "1,234.50 " << "    $1,234.50";
        QTest::addRow("%s, refused", name) << how << "12abc" << "        $7.00";
    }
    // Dropped after the text, where a third decimal would not do as typed.
    QTest::newRow("drop of a digit beyond the decimals: its value") << PasteBy::Drop << "5" << "        $5.00";
}

void PictureFieldTest::pastingEveryWay()
{
    QFETCH(PasteBy, how);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    FieldWindow window;
    PictureField* field = window.add(Pattern::Cash);
    field->setValue(7.0);
    QVERIFY(window.showActive());
    field->setFocus();
    QSignalSpy refused(field, &QLineEdit::inputRejected);

    pasteInto(field, how, clipboard);

    QCOMPARE(field->text(), text);
    // A refused paste leaves the formatted 7 in place. That text is the sign that exactly one
    // refusal is expected.
    QCOMPARE(refused.size(), text == QLatin1String("        $7.00") ? 1 : 0);
}

void PictureFieldTest::keypadDecimalKeyTypesTheLocaleSeparator_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    // Typed: 7, the keypad's decimal key, 5, the keypad's decimal key again.
    QTest::newRow("period locale") << false << int(Qt::Key_Period) << "7.5";
    QTest::newRow("period locale, keypad sends a comma") << false << int(Qt::Key_Comma) << "7.5";
    QTest::newRow("comma locale") << true << int(Qt::Key_Period) << "7,5";
    QTest::newRow("comma locale, keypad sends a comma") << true << int(Qt::Key_Comma) << "7,5";
}

void PictureFieldTest::keypadDecimalKeyTypesTheLocaleSeparator()
{
    QFETCH(bool, german);
    QFETCH(int, key);
    QFETCH(QString, text);

    useLocale(german);
    FieldWindow window;
    PictureField* field = window.add(Pattern::Rate);
    QVERIFY(window.showActive());
    field->setFocus();

    // The rate picture allows one decimal separator, so the fourth click, a second separator, must
    // not change the text. Either the period or the comma key typed with KeypadModifier gives the
    // locale's separator.
    QTest::keyClick(field, Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key(key), Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key(key), Qt::KeypadModifier);

    QCOMPARE(field->text(), text);
}

void PictureFieldTest::leavingRewritesThroughThePicture_data()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inError");

    // The first field starts at 1500. After entering, the keys replace the selected text, and Tab
    // leaves the field so it is rewritten through the picture.
    QTest::newRow("cash digits") << Pattern::Cash << false << QStringList{"1500"} << "    $1,500.00" << false;
    QTest::newRow("misplaced grouping") << Pattern::Cash << false << QStringList{"1,5,00"} << "    $1,500.00" << false;
    QTest::newRow("decimals only") << Pattern::Cash << false << QStringList{".5"} << "        $0.50" << false;
    QTest::newRow("symbol only") << Pattern::Cash << false << QStringList{"$"} << "        $0.00" << false;
    QTest::newRow("emptied") << Pattern::Cash << false << QStringList{"Backspace"} << "        $0.00" << false;
    // End clears the selection and puts the caret after "    $1,500.00". Three Lefts bring it
    // before ".00", and Backspace removes the last integer zero, which leaves "$1,50.00" and
    // rewrites to 150.
    QTest::newRow("digit deleted in place") << Pattern::Cash << false << QStringList{"End", "Left", "Left",
                                                                                     "Left", "Backspace"}
                                            << "      $150.00" << false;
    QTest::newRow("rate") << Pattern::Rate << false << QStringList{"18"} << " 18.0000" << false;
    QTest::newRow("negative rate") << Pattern::Rate << false << QStringList{"-7.5"} << " -7.5000" << false;
    // Minus zero is rewritten without its sign.
    QTest::newRow("minus zero") << Pattern::Rate << false << QStringList{"-0"} << "  0.0000" << false;
    // Text that is no number is left as typed, and the field is marked in error instead of being
    // rewritten.
    QTest::newRow("lone minus") << Pattern::Rate << false << QStringList{"-"} << "-" << true;
    QTest::newRow("lone separator") << Pattern::Rate << false << QStringList{"."} << "." << true;
    QTest::newRow("minus and separator") << Pattern::Rate << false << QStringList{"-."} << "-." << true;
    QTest::newRow("German cash") << Pattern::Cash << true << QStringList{"2.500,5"} << "    €2.500,50" << false;
    QTest::newRow("German rate") << Pattern::Rate << true << QStringList{"18,5"} << " 18,5000" << false;
}

void PictureFieldTest::leavingRewritesThroughThePicture()
{
    QFETCH(Pattern, pattern);
    QFETCH(bool, german);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(bool, inError);

    useLocale(german);
    FieldWindow window;
    PictureField* field = window.add(pattern);
    // A second field gives Tab a place to go and shows that leaving moves focus on normally, even
    // when the text is in error.
    PictureField* next = window.add(pattern);
    field->setValue(1500.0);
    QVERIFY(window.showActive());
    field->setFocus();
    press(field, keys);

    QTest::keyClick(field, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->isInError(), inError);
    if (inError)
        QVERIFY_THROWS_EXCEPTION(common::ConversionError, field->value());
}

void PictureFieldTest::anotherWindowOrAMenuIsNoExit()
{
    FieldWindow window;
    PictureField* field = window.add(Pattern::Cash);
    PictureField* next = window.add(Pattern::Cash);
    QVERIFY(window.showActive());
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("1500"));

    QMenu menu(&window);
    menu.addAction(QStringLiteral("&Print"));
    // A popup menu takes keyboard focus away from the field for a while. The field must not take
    // that as being left, or it would rewrite "1500" through the picture.
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu.isVisible());
    menu.close();
    // QTRY_ waits, because focus returns through the event loop after the menu closes.
    QTRY_COMPARE(QApplication::focusWidget(), field);

    QWidget otherWindow;
    // Placed to the right of the test window so that it does not cover the fields.
    otherWindow.setGeometry(400, 0, 200, 100);
    otherWindow.show();
    otherWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), field);

    // Still as typed, and still being typed: the caret stayed at its end.
    QCOMPARE(field->text(), QStringLiteral("1500"));
    QTest::keyClicks(field, QStringLiteral("2"));
    // The "2" is added at the end rather than replacing the text, which shows that coming back did
    // not select everything as entering does.
    QCOMPARE(field->text(), QStringLiteral("15002"));

    next->setFocus();
    // Moving focus to another field in the same window is a real exit, so the typed text is
    // rewritten: 3 blanks plus "$15,002.00" fill 13 places.
    QCOMPARE(field->text(), QStringLiteral("   $15,002.00"));
}

void PictureFieldTest::errorLookStaysUntilTheTextIsANumber()
{
    FieldWindow window;
    PictureField* field = window.add(Pattern::Rate);
    PictureField* next = window.add(Pattern::Rate);
    // The palette is saved before the error so the mended look can be compared with the normal
    // one.
    const QPalette normal = field->palette();
    QVERIFY(window.showActive());
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("-"));
    QVERIFY(!field->isInError()); // a lone minus is fine while typing

    QTest::keyClick(field, Qt::Key_Tab);

    QVERIFY(field->isInError());
    // The error look is a red background with black text.
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::red));
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    QVERIFY_THROWS_EXCEPTION(common::ConversionError, field->value());

    // Back into it and out again without mending it: still in error.
    field->setFocus();
    next->setFocus();
    QVERIFY(field->isInError());
    QCOMPARE(field->text(), QStringLiteral("-"));

    // Mended in place: the look goes the moment the text is a number.
    field->setFocus();
    // End clears the whole-text selection that entering makes, so the 5 is added after the minus
    // instead of replacing it.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("5"));
    // The look is checked right after the key, with no exit: the error clears as soon as the text
    // becomes a number.
    QVERIFY(!field->isInError());
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), normal.color(QPalette::Active, QPalette::Base));
    QCOMPARE(field->value(), -5.0);

    // The program's own value mends it too.
    QTest::keyClick(field, Qt::Key_Backspace);
    // Backspace turns "-5" back into a lone minus, so leaving the field sets the error again,
    // ready for setValue() to clear it.
    next->setFocus();
    QVERIFY(field->isInError());
    field->setValue(3.0);
    QVERIFY(!field->isInError());
    // setValue() clears the error and replaces the text with the formatted value.
    QCOMPARE(field->text(), QStringLiteral("  3.0000"));
}

void PictureFieldTest::enteringSelectsTheWholeText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("selectsAll");
    QTest::addColumn<QString>("typed");

    // Typing "3" replaces the whole value once the field is entered.
    QTest::newRow("Tab") << "Tab" << true << "3";
    QTest::newRow("Shift+Tab") << "Backtab" << true << "3";
    QTest::newRow("program's focus change") << "program" << true << "3";
    QTest::newRow("click left of the text") << "click left" << true << "3";
    QTest::newRow("click into the digits") << "click digits" << true << "3";
    QTest::newRow("press and drag into the digits") << "drag" << true << "3";
    // Coming back is no entry: the edit goes on where it was.
    QTest::newRow("back from another window") << "other window" << false << "    $1,009.93";
}

void PictureFieldTest::enteringSelectsTheWholeText()
{
    QFETCH(QString, how);
    QFETCH(bool, selectsAll);
    QFETCH(QString, typed);

    FieldWindow window;
    PictureField* before = window.add(Pattern::Cash);
    PictureField* target = window.add(Pattern::Cash);
    PictureField* after = window.add(Pattern::Cash);
    // The neighbours on both sides let Tab reach the target from before it and Shift+Tab reach it
    // from after it.
    target->setValue(1009.95);
    QVERIFY(window.showActive());
    (how == "Backtab" ? after : before)->setFocus();
    // Twenty pixels inside the right edge falls among the digits of the right-aligned text.
    const QPoint digits(target->width() - 20, target->height() / 2);

    if (how == "Tab") {
        QTest::keyClick(before, Qt::Key_Tab);
    } else if (how == "Backtab") {
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    } else if (how == "program") {
        target->setFocus();
    } else if (how == "click left") {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    } else if (how == "click digits") {
        QTest::mouseClick(target, Qt::LeftButton, {}, digits);
    } else if (how == "drag") {
        // The drag ends 30 pixels to the left, still inside the text. A click or drag that enters
        // the field must still leave the whole text selected.
        const QPoint end = digits - QPoint(30, 0);
        QTest::mousePress(target, Qt::LeftButton, {}, digits);
        // The move event reports the left button as held, so the field treats it as a drag. It is
        // sent straight to the target.
        QMouseEvent drag(QEvent::MouseMove, end, target->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drag);
        QTest::mouseRelease(target, Qt::LeftButton, {}, end);
    } else {
        target->setFocus();
        // The edit is made before the field is left, so it can be seen to continue once the window
        // comes back.
        press(target, {"End", "Backspace"});
        QWidget otherWindow;
        otherWindow.setGeometry(400, 0, 200, 100);
        otherWindow.show();
        otherWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // A click moves focus through the event loop, so the check retries until focus reaches the
    // target or times out.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // An entered field has all of its text selected, while a field the user comes back to has
    // nothing selected.
    QCOMPARE(target->selectedText(), selectsAll ? target->text() : QString());
    QTest::keyClicks(target, QStringLiteral("3"));
    QCOMPARE(target->text(), typed);
}

void PictureFieldTest::overwriteMode_data()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("overwriting");

    // After Home, Insert switches to overwrite. The 2 passes over the leading blank and replaces
    // the 1, and the 5 replaces the 8.
    QTest::newRow("digits replace digits") << Pattern::Rate << 18.0 << QStringList{"Home", "Insert", "25"}
                                           << " 25.0000" << true;
    QTest::newRow("passing over blanks, symbol and grouping")
        << Pattern::Cash << 1500.0 << QStringList{"Home", "Insert", "2750"} << "    $2,750.00" << true;
    QTest::newRow("stepping over the decimal separator")
        << Pattern::Rate << 18.0 << QStringList{"Home", "Insert", "25.75"} << " 25.7500" << true;
    // The third digit, typed when the caret is at the separator, is inserted rather than replacing
    // it, so the text grows to 9 characters.
    QTest::newRow("a digit at the decimal separator is added")
        << Pattern::Rate << 18.0 << QStringList{"Home", "Insert", "123"} << " 123.0000" << true;
    QTest::newRow("passing over the minus") << Pattern::Rate << -7.5 << QStringList{"Home", "Insert", "9"}
                                            << " -9.5000" << true;
    // With the caret at the end there is nothing to replace, and the 1 would be a fifth decimal,
    // so the text stays as it was.
    QTest::newRow("nothing to replace at the end") << Pattern::Rate << 18.5 << QStringList{"End", "Insert", "1"}
                                                   << " 18.5000" << true;
    // The refused x does not move the caret, so the 5 replaces the 1.
    QTest::newRow("refused letter leaves the text") << Pattern::Rate << 18.0 << QStringList{"Home", "Insert", "x5"}
                                                    << " 58.0000" << true;
    // Home and two Rights put the caret after "1". Pressing Insert twice returns to insert mode,
    // so the 5 is pushed in and makes 158.
    QTest::newRow("Insert again pushes along") << Pattern::Rate << 18.0
                                               << QStringList{"Home", "Right", "Right", "Insert", "Insert", "5"}
                                               << " 158.0000" << false;
}

void PictureFieldTest::overwriteMode()
{
    QFETCH(Pattern, pattern);
    QFETCH(double, value);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(bool, overwriting);

    FieldWindow window;
    PictureField* field = window.add(pattern);
    field->setValue(value);
    QVERIFY(window.showActive());
    // setFocus() selects all the text, so each row starts with Home or End to clear the selection
    // first.
    field->setFocus();

    press(field, keys);

    QCOMPARE(field->text(), text);
    QCOMPARE(field->isOverwriteMode(), overwriting);
}

void PictureFieldTest::overwriteCaretIsABlockOverTheNextCharacter()
{
    FieldWindow window;
    PictureField* field = window.add(Pattern::Rate);
    // The twin draws the same text without focus, so any column where the field's image differs
    // from it shows only the caret.
    PictureField* twin = window.add(Pattern::Rate); // the same text, never focused
    // Digits are all of one width: only the first one's cell differs.
    PictureField* eightyEight = window.add(Pattern::Rate);
    field->setValue(18.0);
    twin->setValue(18.0);
    QVERIFY(window.showActive());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Home);
    // The text is " 18.0000", so Home and one Right put the caret between the blank and the 1.
    QTest::keyClick(field, Qt::Key_Right); // before the "1"
    const QImage plain = twin->grab().toImage();
    eightyEight->setValue(88.0);
    // 18 and 88 differ only in their first digit, so this comparison gives exactly the columns
    // that the 1 covers.
    const QList<int> digitOne = differingColumns(plain, eightyEight->grab().toImage());
    QVERIFY(isContiguous(digitOne));

    // Insert mode: a line at most.
    QVERIFY(differingColumns(field->grab().toImage(), plain).size() <= 2);

    QTest::keyClick(field, Qt::Key_Insert);
    const QList<int> block = differingColumns(field->grab().toImage(), plain);
    QVERIFY2(isContiguous(block), qPrintable(QString::number(block.size())));
    const int width = field->fontMetrics().horizontalAdvance(QLatin1Char('1'));
    // The block must be as wide as the character under it, give or take one pixel for rounding.
    // The fail message shows both widths.
    QVERIFY2(qAbs(block.size() - width) <= 1, qPrintable(QStringLiteral("%1 %2").arg(block.size()).arg(width)));
    // The block must cover every column of the 1 it stands over.
    QVERIFY(block.first() <= digitOne.first() && digitOne.last() <= block.last());

    // Where there is nothing to replace, the caret is a line again.
    QTest::keyClick(field, Qt::Key_End);
    QVERIFY(differingColumns(field->grab().toImage(), plain).size() <= 2);
}

void PictureFieldTest::resultFieldIsReadOnlyYellowAndNeverFocused()
{
    FieldWindow window;
    PictureField* entry = window.add(Pattern::Cash);
    PictureField* result = window.add(Pattern::Cash);
    PictureField* nextEntry = window.add(Pattern::Cash);
    // Turns the field into a result field. The focus and keyboard checks below run only after the
    // window is active.
    result->makeResultField();
    result->setValue(-3266.68);

    QVERIFY(result->isReadOnly());
    QCOMPARE(result->focusPolicy(), Qt::NoFocus);
    // Yellow and black are required when the window is active and when it is inactive. The
    // disabled group below must instead match a plain field.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(result->palette().color(group, QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(result->palette().color(group, QPalette::Text), QColor(Qt::black));
    }
    // Disabled, it looks like any disabled field.
    QCOMPARE(result->palette().color(QPalette::Disabled, QPalette::Text),
             entry->palette().color(QPalette::Disabled, QPalette::Text));
    QCOMPARE(result->palette().color(QPalette::Disabled, QPalette::Base),
             entry->palette().color(QPalette::Disabled, QPalette::Base));
    QCOMPARE(result->text(), QStringLiteral("   -$3,266.68"));
    QCOMPARE(result->value(), -3266.68);

    QVERIFY(window.showActive());
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Tab);
    // Tab from the entry skips the result field and goes to the next entry.
    QCOMPARE(QApplication::focusWidget(), nextEntry);
    QTest::mouseClick(result, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), nextEntry);
    // Keys sent straight to the read-only field, including the keypad separator, must leave its
    // text unchanged.
    QTest::keyClicks(result, QStringLiteral("5"));
    QTest::keyClick(result, Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(result->text(), QStringLiteral("   -$3,266.68"));
}

void PictureFieldTest::largeValuesAreShownWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");

    // The "fits" column says whether the text fits the field's width. Only text that does not fit
    // gets a tool tip.
    QTest::newRow("largest in the picture") << -9999999.99 << "-$9,999,999.99" << true;
    QTest::newRow("nine integer digits") << 123456789.0 << "$123,456,789.00" << true;
    // A value this large is written in scientific form with ten significant digits, so it is short
    // enough to fit.
    QTest::newRow("largest result the calculator can reach") << 263111111111111111.0 << "$2.631111111E17"
                                                             << true;
    // Past nine integer digits the grouped text no longer fits, but it is still shown whole rather
    // than cut.
    QTest::newRow("ten integer digits") << 1234567890.0 << "$1,234,567,890.00" << false;
    QTest::newRow("ten integer digits, negative") << -9999999999.99 << "-$9,999,999,999.99" << false;
    QTest::newRow("scientific, negative") << -263111111111111111.0 << "-$2.631111111E17" << false;
    QTest::newRow("largest double") << -1.7976931348623157e308 << "-$1.797693135E308" << false;
}

void PictureFieldTest::largeValuesAreShownWhole()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(bool, fits);

    FieldWindow window;
    PictureField* result = window.add(Pattern::Cash);
    result->makeResultField();
    result->setValue(value);
    QVERIFY(window.showActive());
    QCOMPARE(result->text(), text);

    // Drawn whole: no character is cut at either edge of the text area, and
    // the text spans most of the field.
    const QList<int> ink = inkColumns(result->grab().toImage());
    QVERIFY(!ink.isEmpty());
    // The margins are measured from the style's frame width, so the check does not depend on one
    // style's frame size.
    const int frame = result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, result);
    QVERIFY2(ink.first() > frame + 1, qPrintable(QString::number(ink.first())));
    QVERIFY2(ink.last() < result->width() - frame - 2, qPrintable(QString::number(ink.last())));
    // The ink has to span more than three fifths of the width, which is 60 pixels for these
    // 100-pixel fields. Shrinking the font must not make the text tiny.
    QVERIFY(ink.last() - ink.first() > result->width() * 3 / 5);

    // A text that does not fit also shows at full size in its tool tip.
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), result->mapToGlobal(QPoint(5, 5)));
    // Sends the tool-tip event directly, so the result does not depend on the mouse hovering or on
    // the tool-tip delay.
    QApplication::sendEvent(result, &hint);
    if (fits) {
        // QTRY_ waits in case a tip from an earlier row is still fading, so the absence of a tip
        // is checked reliably.
        QTRY_VERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), text);
        // Hiding the tip keeps it from carrying over into the next row.
        QToolTip::hideText();
    }
}

void PictureFieldTest::overWideTextIsDrawnInASmallerFont()
{
    FieldWindow window;
    PictureField* fitting = window.add(Pattern::Cash);
    PictureField* wide = window.add(Pattern::Cash);
    // Both fields get the result look, so inkColumns() can find their dark text on yellow.
    for (PictureField* field : {fitting, wide})
        field->makeResultField();
    fitting->setValue(-9999999.99);
    wide->setValue(-1.7976931348623157e308);
    QVERIFY(window.showActive());

    QVERIFY(fitting->textFitsField());
    // When the text fits, the font used for drawing is the widget's own font.
    QCOMPARE(fitting->shownFont(), fitting->font());
    QVERIFY(!wide->textFitsField());
    // Text that does not fit is drawn in a smaller font, with a smaller pixel size than the
    // widget's font.
    QVERIFY(wide->shownFont().pixelSize() < wide->font().pixelSize());

    // Smaller as a whole, as a numeric field draws it, not squeezed to the
    // width at the full height.
    const QImage fittingImage = fitting->grab().toImage();
    const QImage wideImage = wide->grab().toImage();
    // The height of the text that fits is taken at full size, as the yardstick for the smaller
    // one.
    const int fullHeight = inkHeight(fittingImage, inkColumns(fittingImage));
    const int shownHeight = inkHeight(wideImage, inkColumns(wideImage));
    // A font shrunk as a whole gives shorter ink. Squeezing the text only sideways would keep the
    // full height and fail here.
    QVERIFY2(shownHeight < fullHeight, qPrintable(QStringLiteral("%1 %2").arg(shownHeight).arg(fullHeight)));
}

void PictureFieldTest::toolTipDelayIsTheProgramsOwn()
{
    // The delay set on AppFrame must reach the style hint that each field reports, so a field's
    // tool tip opens after the program's delay.
    AppFrame::instance().setHintDelay(300);
    const PictureField field(common::kCashPicture);
    QCOMPARE(field.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &field), 300);
}

// QTEST_MAIN creates the QApplication that the windows, clipboard and tool tips need. The class is
// declared in this file, so its moc output is included here.
QTEST_MAIN(PictureFieldTest)
#include "tst_picture_field.moc"
