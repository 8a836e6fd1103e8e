/*
 * Tests pictureEntryState, which rates a field's text against a parsed picture and a locale as
 * Invalid, Intermediate or Acceptable. The first table types texts into a cash picture and a rate
 * picture under three locales. Intermediate covers partial texts such as a lone separator, a lone
 * minus or a half-typed symbol. The second table formats values with pictureText and feeds the
 * text back, so anything that fits the picture must be acceptable as shown.
 */
#include "locale_record.h"
#include "picture_entry.h"
#include "picture_format.h"
#include "test_support.h"

#include <QTest>

using namespace common;

// Lets EntryState serve as a QTest data column.
Q_DECLARE_METATYPE(common::EntryState)

namespace {

// Written out here, so that the table holds whatever the machine's ICU data
// says: a comma-decimal locale, and one that groups with a narrow
// non-breaking space and has a symbol of several characters.
LocaleRecord germanRecord()
{
    return {QStringLiteral("de_DE"), QStringLiteral(","), QStringLiteral("."), QString(QChar(0x20AC)),
            QStringLiteral("#\u00A0\u00A4"), QStringLiteral("-#\u00A0\u00A4"), QStringLiteral("-")};
}

LocaleRecord swissFrancRecord()
{
    return {QStringLiteral("fr_CH"), QStringLiteral(","), QString(QChar(0x202F)), QStringLiteral("CHF"),
            QStringLiteral("#\u00A0\u00A4"), QStringLiteral("-#\u00A0\u00A4"), QStringLiteral("-")};
}

LocaleRecord localeNamed(const QString& name)
{
    if (name == QLatin1String("de_DE"))
        return germanRecord();
    if (name == QLatin1String("fr_CH"))
        return swissFrancRecord();
    // Every other name gets the US record.
    return testsupport::usLocale();
}

// Short names keep the table rows on one line each.
constexpr EntryState kInvalid = EntryState::Invalid;
constexpr EntryState kIntermediate = EntryState::Intermediate;
constexpr EntryState kAcceptable = EntryState::Acceptable;

} // namespace

class PictureEntryTest : public QObject {
    Q_OBJECT

private slots:
    void onlyPicturesWithoutASymbolTakeANegative();
    void whatAFieldsTextMayBecome_data();
    void whatAFieldsTextMayBecome();
    void everyShownValueIsAcceptable_data();
    void everyShownValueIsAcceptable();
};

void PictureEntryTest::onlyPicturesWithoutASymbolTakeANegative()
{
    // The cash picture, which has a symbol, takes no minus, while the rate picture, which has
    // none, does.
    QVERIFY(!pictureTakesNegative(parsePicture(kCashPicture)));
    QVERIFY(pictureTakesNegative(parsePicture(kRatePicture)));
}

void PictureEntryTest::whatAFieldsTextMayBecome_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<EntryState>("state");

    const QString cash = kCashPicture.toString();
    const QString rate = kRatePicture.toString();

    // An empty field is acceptable, unlike an empty pasted text.
    QTest::newRow("empty") << cash << "en_US" << "" << kAcceptable;
    QTest::newRow("cash digits") << cash << "en_US" << "1500" << kAcceptable;
    // The field's own display is accepted back: leading fill blanks, the symbol, grouping and the
    // padded decimals.
    QTest::newRow("cash as shown") << cash << "en_US" << "    $1,500.00" << kAcceptable;
    QTest::newRow("cash as typed") << cash << "en_US" << "$1,500.25" << kAcceptable;
    // In cash entry the position of a grouping separator isn't checked, so "15,00" passes.
    QTest::newRow("grouping anywhere") << cash << "en_US" << "15,00" << kAcceptable;
    QTest::newRow("fill blanks before the number") << cash << "en_US" << "  $5" << kAcceptable;
    QTest::newRow("symbol alone") << cash << "en_US" << "$" << kAcceptable;
    // Cash allows seven integer digits; grouping separators don't count, so $9,999,999.99 fits.
    QTest::newRow("seven integer digits") << cash << "en_US" << "1234567" << kAcceptable;
    QTest::newRow("eight integer digits") << cash << "en_US" << "12345678" << kInvalid;
    QTest::newRow("grouping is no digit") << cash << "en_US" << "$9,999,999.99" << kAcceptable;
    QTest::newRow("two decimals") << cash << "en_US" << "1.25" << kAcceptable;
    // Cash allows two decimals; a third makes the text invalid rather than intermediate.
    QTest::newRow("three decimals") << cash << "en_US" << "1.255" << kInvalid;
    QTest::newRow("two decimal separators") << cash << "en_US" << "1.2.3" << kInvalid;
    // A lone separator could still become a number, so it is intermediate rather than invalid.
    QTest::newRow("lone separator") << cash << "en_US" << "." << kIntermediate;
    QTest::newRow("decimals only") << cash << "en_US" << ".5" << kAcceptable;
    QTest::newRow("no minus for cash") << cash << "en_US" << "-5" << kInvalid;
    QTest::newRow("no plus") << cash << "en_US" << "+5" << kInvalid;
    QTest::newRow("letters") << cash << "en_US" << "a1" << kInvalid;
    QTest::newRow("no exponent") << cash << "en_US" << "1e5" << kInvalid;
    QTest::newRow("symbol only in front") << cash << "en_US" << "5$" << kInvalid;
    QTest::newRow("second symbol") << cash << "en_US" << "$$5" << kInvalid;
    QTest::newRow("no blank among the digits") << cash << "en_US" << "1 5" << kInvalid;
    // Blanks are allowed only before the number, never after it.
    QTest::newRow("nothing after the number") << cash << "en_US" << "12 " << kInvalid;
    QTest::newRow("no grouping in the decimals") << cash << "en_US" << "1.2,5" << kInvalid;

    QTest::newRow("rate") << rate << "en_US" << "18.5" << kAcceptable;
    // The rate picture allows three integer and four decimal digits, with no grouping and no
    // symbol.
    QTest::newRow("rate as shown") << rate << "en_US" << " 18.0000" << kAcceptable;
    QTest::newRow("negative rate") << rate << "en_US" << "-7.25" << kAcceptable;
    QTest::newRow("negative rate as shown") << rate << "en_US" << " -7.5000" << kAcceptable;
    // A lone minus, or a minus with the separator, could still become a valid rate and so is
    // intermediate.
    QTest::newRow("lone minus") << rate << "en_US" << "-" << kIntermediate;
    QTest::newRow("minus and separator") << rate << "en_US" << "-." << kIntermediate;
    QTest::newRow("minus only in front") << rate << "en_US" << "5-" << kInvalid;
    QTest::newRow("one minus") << rate << "en_US" << "--5" << kInvalid;
    QTest::newRow("three integer digits") << rate << "en_US" << "123" << kAcceptable;
    QTest::newRow("four integer digits") << rate << "en_US" << "1234" << kInvalid;
    QTest::newRow("four decimals") << rate << "en_US" << "1.2345" << kAcceptable;
    QTest::newRow("five decimals") << rate << "en_US" << "1.23456" << kInvalid;
    QTest::newRow("no grouping in a rate") << rate << "en_US" << "1,00" << kInvalid;
    QTest::newRow("no currency in a rate") << rate << "en_US" << "$5" << kInvalid;

    QTest::newRow("German cash") << cash << "de_DE" << "1.500,5" << kAcceptable;
    QTest::newRow("German cash as shown") << cash << "de_DE" << "    \u20AC1.000,00" << kAcceptable;
    QTest::newRow("German cash, two decimal commas") << cash << "de_DE" << "1,5,5" << kInvalid;
    QTest::newRow("German cash, no dollar") << cash << "de_DE" << "$5" << kInvalid;
    QTest::newRow("German rate") << rate << "de_DE" << "18,5" << kAcceptable;
    QTest::newRow("German rate, no period") << rate << "de_DE" << "18.5" << kInvalid;

    // "CH" is a prefix of the symbol "CHF", so the text is intermediate; the whole symbol makes it
    // acceptable.
    QTest::newRow("symbol half typed") << cash << "fr_CH" << "CH5" << kIntermediate;
    QTest::newRow("symbol whole") << cash << "fr_CH" << "CHF5" << kAcceptable;
    QTest::newRow("narrow space grouping") << cash << "fr_CH" << "1\u202F500,00" << kAcceptable;
    // A plain blank counts as this locale's grouping in cash, but a rate has no grouping at all.
    QTest::newRow("a plain blank groups too") << cash << "fr_CH" << "1 500,00" << kAcceptable;
    QTest::newRow("but not in a rate") << rate << "fr_CH" << "1 5" << kInvalid;
}

void PictureEntryTest::whatAFieldsTextMayBecome()
{
    QFETCH(QString, pattern);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(EntryState, state);

    // The picture is parsed from its string in every row, the same way the data rows build it with
    // toString.
    QCOMPARE(pictureEntryState(text, parsePicture(pattern), localeNamed(locale)), state);
}

void PictureEntryTest::everyShownValueIsAcceptable_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<EntryState>("state");

    const QString cash = kCashPicture.toString();
    const QString rate = kRatePicture.toString();
    QTest::newRow("cash") << cash << "en_US" << 1500.0 << kAcceptable;
    // The largest cash value is seven nines and two decimals, the picture's full width.
    QTest::newRow("largest cash") << cash << "en_US" << 9999999.99 << kAcceptable;
    QTest::newRow("German cash") << cash << "de_DE" << 2500.5 << kAcceptable;
    QTest::newRow("rate") << rate << "en_US" << -7.5 << kAcceptable;
    QTest::newRow("largest rate") << rate << "de_DE" << 999.9999 << kAcceptable;
    // What does not fit the picture cannot be entered, only shown.
    QTest::newRow("cash too large") << cash << "en_US" << 12345678.0 << kInvalid;
    // pictureText still shows a negative cash value, but the cash picture takes no minus, so the
    // shown text can't be typed back.
    QTest::newRow("negative cash") << cash << "en_US" << -3.0 << kInvalid;
    QTest::newRow("rate too large") << rate << "en_US" << 1000.0 << kInvalid;
}

void PictureEntryTest::everyShownValueIsAcceptable()
{
    QFETCH(QString, pattern);
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(EntryState, state);

    const Picture picture = parsePicture(pattern);
    const LocaleRecord record = localeNamed(locale);
    // A round trip: the text pictureText shows for the value is rated against the same picture and
    // record.
    QCOMPARE(pictureEntryState(pictureText(value, picture, record), picture, record), state);
}

QTEST_APPLESS_MAIN(PictureEntryTest)
#include "tst_picture_entry.moc"
