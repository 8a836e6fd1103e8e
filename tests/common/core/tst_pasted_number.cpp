/*
 * Table-driven tests of pastedNumber, which reads a pasted text as a number in one locale's forms,
 * within a most-decimals limit, or refuses it. Each row gives a locale name, a text, the limit and
 * the expected value, with an empty optional for a refusal. The check compares sign bits as well
 * as values, so -0 must keep its sign. A last test pins the US record that the rows assume.
 */
#include "locale_record.h"
#include "pasted_number.h"
#include "test_support.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace common;

// Lets std::optional<double> serve as a QTest data column.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Written out here rather than read from ICU, so that the table holds
// whatever the machine's locale data says: a comma-decimal locale with the
// symbol after the amount and no accounting parentheses, and one that
// groups with a narrow non-breaking space and has them.
LocaleRecord germanRecord()
{
    // The fields are name, decimal separator, grouping separator, symbol, positive and negative
    // patterns, and minus sign. In the patterns '#' marks the amount and U+00A4 the currency
    // symbol, and this negative pattern has no parentheses.
    return {QStringLiteral("de_DE"), QStringLiteral(","), QStringLiteral("."), QString(QChar(0x20AC)),
            QStringLiteral("#\u00A0\u00A4"), QStringLiteral("-#\u00A0\u00A4"), QStringLiteral("-")};
}

LocaleRecord frenchRecord()
{
    // Grouping here is U+202F, and the negative pattern is in parentheses, which lets "(12,5 €)"
    // read as negative.
    return {QStringLiteral("fr_FR"), QStringLiteral(","), QString(QChar(0x202F)), QString(QChar(0x20AC)),
            QStringLiteral("#\u00A0\u00A4"), QStringLiteral("(#\u00A0\u00A4)"), QStringLiteral("-")};
}

// Any other name, "en_US" included, falls back to the shared US record.
LocaleRecord localeNamed(const QString& name)
{
    if (name == QLatin1String("de_DE"))
        return germanRecord();
    if (name == QLatin1String("fr_FR"))
        return frenchRecord();
    return testsupport::usLocale();
}

// An empty optional marks the rows whose text must be refused.
const std::optional<double> kRefused;

} // namespace

class PastedNumberTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheLocalesForms_data();
    void readsTheLocalesForms();
    void usLocaleRecordIsTheOneTheTableAssumes();
};

void PastedNumberTest::readsTheLocalesForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mostDecimals");
    QTest::addColumn<std::optional<double>>("value");

    // kAnyDecimals lifts the decimals limit for the rows that aren't about it.
    const int any = kAnyDecimals;
    QTest::newRow("plain") << "en_US" << "1234.50" << any << std::optional(1234.5);
    QTest::newRow("money") << "en_US" << "$1,234.50" << any << std::optional(1234.5);
    QTest::newRow("grouped, no symbol") << "en_US" << "1,234,567.5" << any << std::optional(1234567.5);
    QTest::newRow("blanks around") << "en_US" << " 12.5 " << any << std::optional(12.5);
    // Surrounding blanks, tabs, no-break spaces and a trailing newline are all trimmed before
    // reading.
    QTest::newRow("a spreadsheet cell's line end") << "en_US" << "12.5\n" << any << std::optional(12.5);
    QTest::newRow("tab and no-break space") << "en_US" << "\t12.5\u00A0" << any << std::optional(12.5);
    // The US record's negative pattern has parentheses, as the last test checks, so a bracketed
    // amount reads as negative.
    QTest::newRow("accounting negative") << "en_US" << "(1,234.50)" << any << std::optional(-1234.5);
    QTest::newRow("accounting negative money") << "en_US" << "($1,234.50)" << any << std::optional(-1234.5);
    QTest::newRow("blanks inside the parentheses") << "en_US" << "( 5 )" << any << std::optional(-5.0);
    QTest::newRow("minus") << "en_US" << "-12.5" << any << std::optional(-12.5);
    QTest::newRow("plus") << "en_US" << "+12.5" << any << std::optional(12.5);
    // This is the form a cash field shows: leading fill blanks, then the minus before the symbol.
    QTest::newRow("minus before the symbol (a picture field)") << "en_US" << "   -$3,266.68" << any
                                                                << std::optional(-3266.68);
    QTest::newRow("minus after the symbol") << "en_US" << "$-5" << any << std::optional(-5.0);
    QTest::newRow("blank after the symbol") << "en_US" << "$ 5" << any << std::optional(5.0);
    QTest::newRow("no integer digits") << "en_US" << ".5" << any << std::optional(0.5);
    QTest::newRow("trailing separator") << "en_US" << "12." << any << std::optional(12.0);
    // -0 must read as negative zero; the signbit check tells it apart from 0.0, which compares
    // equal.
    QTest::newRow("minus zero") << "en_US" << "-0" << any << std::optional(-0.0);
    QTest::newRow("within the decimals") << "en_US" << "1.25" << 2 << std::optional(1.25);
    // Trailing zeros don't count as decimals, so 5.000 passes a limit of 0.
    QTest::newRow("trailing zeros are no decimals") << "en_US" << "5.000" << 0 << std::optional(5.0);
    // Twenty integer digits still read; only the decimals are held to the limit.
    QTest::newRow("a field's long text") << "en_US" << "100000000000000000000.00" << 2 << std::optional(1e20);

    QTest::newRow("German money") << "de_DE" << "1.234,50 \u20AC" << any << std::optional(1234.5);
    QTest::newRow("German money, no-break space") << "de_DE" << "1.234,50\u00A0\u20AC" << any
                                                  << std::optional(1234.5);
    QTest::newRow("German plain") << "de_DE" << "12,5" << any << std::optional(12.5);
    QTest::newRow("German picture text") << "de_DE" << "    \u20AC2.500,50" << any << std::optional(2500.5);
    QTest::newRow("German negative") << "de_DE" << "-1.234,50 \u20AC" << any << std::optional(-1234.5);
    QTest::newRow("French space grouping") << "fr_FR" << "1\u202F234,50\u00A0\u20AC" << any
                                           << std::optional(1234.5);
    // A plain blank is accepted wherever the locale groups with U+202F.
    QTest::newRow("French plain blank grouping") << "fr_FR" << "1 234 567" << any << std::optional(1234567.0);
    QTest::newRow("French accounting negative") << "fr_FR" << "(12,5 \u20AC)" << any << std::optional(-12.5);

    QTest::newRow("empty") << "en_US" << "" << any << kRefused;
    QTest::newRow("blanks") << "en_US" << "   " << any << kRefused;
    QTest::newRow("symbol alone") << "en_US" << "$" << any << kRefused;
    QTest::newRow("minus alone") << "en_US" << "-" << any << kRefused;
    QTest::newRow("separator alone") << "en_US" << "." << any << kRefused;
    QTest::newRow("letters after") << "en_US" << "12abc" << any << kRefused;
    QTest::newRow("words") << "en_US" << "five dollars" << any << kRefused;
    QTest::newRow("two separators") << "en_US" << "1.2.3" << any << kRefused;
    QTest::newRow("two minus signs") << "en_US" << "--5" << any << kRefused;
    QTest::newRow("plus and minus") << "en_US" << "+-5" << any << kRefused;
    QTest::newRow("minus inside the parentheses") << "en_US" << "(-5)" << any << kRefused;
    QTest::newRow("minus before the parentheses") << "en_US" << "-(5)" << any << kRefused;
    QTest::newRow("unclosed parenthesis") << "en_US" << "(5" << any << kRefused;
    QTest::newRow("trailing minus") << "en_US" << "5-" << any << kRefused;
    QTest::newRow("blank after the minus") << "en_US" << "- 5" << any << kRefused;
    QTest::newRow("two symbols") << "en_US" << "$5$" << any << kRefused;
    QTest::newRow("blank among the digits") << "en_US" << "1 2" << any << kRefused;
    // After the first group every group must have exactly three digits, so "1,23,4" and "1234,567"
    // are both refused.
    QTest::newRow("groups of two") << "en_US" << "1,23,4" << any << kRefused;
    QTest::newRow("first group too long") << "en_US" << "1234,567" << any << kRefused;
    QTest::newRow("grouping without integer digits") << "en_US" << ",5" << any << kRefused;
    QTest::newRow("grouping in the decimals") << "en_US" << "1.234,5" << any << kRefused;
    QTest::newRow("exponent") << "en_US" << "1e5" << any << kRefused;
    QTest::newRow("another currency") << "en_US" << "\u20AC5" << any << kRefused;
    // 1.125 has three non-zero decimals against a limit of 2; compare "5.000", which passes a
    // limit of 0.
    QTest::newRow("more decimals than the field") << "en_US" << "1.125" << 2 << kRefused;
    QTest::newRow("any decimal in a whole-number field") << "en_US" << "1.5" << 0 << kRefused;
    // Four hundred nines overflow a double, and the text is refused rather than read as infinity.
    QTest::newRow("beyond a double") << "en_US" << QString(400, QLatin1Char('9')) << any << kRefused;
    // In German the period groups, and a one-digit group after it is refused.
    QTest::newRow("German: a period is grouping") << "de_DE" << "12.5" << any << kRefused;
    // Parentheses are refused here because the German negative pattern has none.
    QTest::newRow("German: no accounting parentheses") << "de_DE" << "(12,5)" << any << kRefused;
    QTest::newRow("German: two decimal commas") << "de_DE" << "2,500,50" << any << kRefused;
    QTest::newRow("German: US form") << "de_DE" << "1,234.50" << any << kRefused;
}

void PastedNumberTest::readsTheLocalesForms()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, mostDecimals);
    QFETCH(std::optional<double>, value);

    const std::optional<double> read = pastedNumber(text, localeNamed(locale), mostDecimals);
    // Presence is compared first; the value is read only when one is expected, so a refused row
    // never dereferences an empty optional.
    QCOMPARE(read.has_value(), value.has_value());
    if (value) {
        QCOMPARE(*read, *value);
        // Needed only for zero: -0.0 == 0.0 holds, so only the sign bit shows a lost minus.
        QCOMPARE(std::signbit(*read), std::signbit(*value));
    }
}

void PastedNumberTest::usLocaleRecordIsTheOneTheTableAssumes()
{
    const LocaleRecord& us = testsupport::usLocale();
    QCOMPARE(us.decimalSeparator, QStringLiteral("."));
    QCOMPARE(us.thousandsSeparator, QStringLiteral(","));
    QCOMPARE(us.currencySymbol, QStringLiteral("$"));
    // Only the presence of a parenthesis is checked, since that is all the accounting rows depend
    // on.
    QVERIFY(us.negativeCurrencyPattern.contains(QLatin1Char('(')));
}

// No QApplication is built; the tested functions need none.
QTEST_APPLESS_MAIN(PastedNumberTest)
#include "tst_pasted_number.moc"
