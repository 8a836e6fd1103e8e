#include "pasted_number.h"

#include "faults.h"
#include "text_formats.h"

namespace common {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    return text.sliced(begin, end - begin);
}

qsizetype skipBlanks(QStringView text, qsizetype pos)
{
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    return pos;
}

// The length of the sign at the start of `rest` (0 for none), and whether it is a minus.
qsizetype signLength(QStringView rest, const LocaleRecord& locale, bool& minus)
{
    if (rest.isEmpty())
        return 0;
    if (rest[0] == QLatin1Char('-') || rest[0] == QLatin1Char('+')) {
        minus = rest[0] == QLatin1Char('-');
        return 1;
    }
    if (!locale.minusSign.isEmpty() && rest.startsWith(locale.minusSign)) {
        minus = true;
        return locale.minusSign.size();
    }
    return 0;
}

qsizetype symbolLength(QStringView rest, const LocaleRecord& locale)
{
    return !locale.currencySymbol.isEmpty() && rest.startsWith(locale.currencySymbol) ? locale.currencySymbol.size()
                                                                                       : 0;
}

// The length of the grouping separator at the start of `rest`, or 0. Where
// the locale groups with a (narrow, non-breaking) space, any blank will do.
qsizetype groupingLength(QStringView rest, const LocaleRecord& locale)
{
    const QString& separator = locale.thousandsSeparator;
    if (separator.isEmpty() || rest.isEmpty())
        return 0;
    if (rest.startsWith(separator))
        return separator.size();
    const bool spaceGrouping = separator.size() == 1 && separator[0].isSpace();
    return spaceGrouping && rest[0].isSpace() ? 1 : 0;
}

// The digits of the number that starts at `pos`, without grouping, or
// nothing where its grouping is misplaced. Leaves `pos` after it.
struct NumberDigits {
    QString integer;
    QString fraction;
    bool separator = false;
};

std::optional<NumberDigits> readNumber(QStringView text, qsizetype& pos, const LocaleRecord& locale)
{
    NumberDigits number;
    int groupDigits = 0;
    bool grouped = false;
    while (pos < text.size()) {
        if (isAsciiDigit(text[pos])) {
            number.integer += text[pos];
            ++groupDigits;
            ++pos;
            continue;
        }
        const qsizetype grouping = groupingLength(text.sliced(pos), locale);
        // A separator must follow a group and be followed by a digit;
        // otherwise it is not grouping (a blank before the symbol, say).
        if (grouping == 0 || pos + grouping >= text.size() || !isAsciiDigit(text[pos + grouping]))
            break;
        if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
            return std::nullopt;
        grouped = true;
        groupDigits = 0;
        pos += grouping;
    }
    if (grouped && groupDigits != 3)
        return std::nullopt;

    const QString& decimalSeparator = locale.decimalSeparator;
    if (!decimalSeparator.isEmpty() && text.sliced(pos).startsWith(decimalSeparator)) {
        number.separator = true;
        pos += decimalSeparator.size();
        while (pos < text.size() && isAsciiDigit(text[pos]))
            number.fraction += text[pos++];
    }
    if (number.integer.isEmpty() && number.fraction.isEmpty())
        return std::nullopt;
    return number;
}

int significantDecimals(const QString& fraction)
{
    qsizetype count = fraction.size();
    while (count > 0 && fraction[count - 1] == QLatin1Char('0'))
        --count;
    return int(count);
}

} // namespace

std::optional<double> pastedNumber(QStringView text, const LocaleRecord& locale, int mostDecimals)
{
    QStringView content = trimmed(text);
    bool minus = false;
    bool signSeen = false;
    const bool accountingParentheses = locale.negativeCurrencyPattern.contains(QLatin1Char('('));
    if (accountingParentheses && content.size() >= 2 && content.front() == QLatin1Char('(')
        && content.back() == QLatin1Char(')')) {
        content = trimmed(content.sliced(1, content.size() - 2));
        minus = true;
        signSeen = true;
    }

    qsizetype pos = 0;
    bool symbolSeen = false;
    while (pos < content.size()) {
        bool signMinus = false;
        if (const qsizetype symbol = symbolLength(content.sliced(pos), locale); symbol > 0 && !symbolSeen) {
            symbolSeen = true;
            pos = skipBlanks(content, pos + symbol);
        } else if (const qsizetype sign = signLength(content.sliced(pos), locale, signMinus); sign > 0 && !signSeen) {
            signSeen = true;
            minus = signMinus;
            pos += sign;
        } else {
            break;
        }
    }

    const std::optional<NumberDigits> number = readNumber(content, pos, locale);
    if (!number)
        return std::nullopt;

    pos = skipBlanks(content, pos);
    if (const qsizetype symbol = symbolLength(content.sliced(pos), locale); symbol > 0 && !symbolSeen)
        pos += symbol;
    if (pos != content.size())
        return std::nullopt;
    if (mostDecimals != kAnyDecimals && significantDecimals(number->fraction) > mostDecimals)
        return std::nullopt;

    // Read back in the locale's own plain form, which parseNumberText knows.
    QString plain = minus ? QStringLiteral("-") : QString();
    plain += number->integer.isEmpty() ? QStringLiteral("0") : number->integer;
    if (!number->fraction.isEmpty())
        plain += locale.decimalSeparator + number->fraction;
    try {
        return parseNumberText(plain, locale);
    } catch (const ArithmeticFault&) {
        return std::nullopt; // beyond the range of a double
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

} // namespace common
