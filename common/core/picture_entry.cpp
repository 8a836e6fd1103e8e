/*
 * Decides whether a field's text fits its picture, reading it left to right in three passes that
 * share one position: a prefix of blanks, minus and currency symbol, then integer digits with
 * grouping separators, then a decimal separator and decimals. Any text left over after these
 * passes makes it Invalid.
 */
#include "picture_entry.h"

namespace common {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype commonPrefixLength(QStringView a, QStringView b)
{
    qsizetype length = 0;
    while (length < a.size() && length < b.size() && a[length] == b[length])
        ++length;
    return length;
}

// The length of the grouping separator at the start of `rest`, or 0.
qsizetype groupingSeparatorLength(QStringView rest, const LocaleRecord& locale)
{
    const QString& separator = locale.thousandsSeparator;
    if (!separator.isEmpty() && rest.startsWith(separator))
        return separator.size();
    const bool spaceGrouping = separator.size() == 1 && separator[0].isSpace();
    return spaceGrouping && rest.startsWith(QLatin1Char(' ')) ? 1 : 0;
}

} // namespace

bool pictureTakesNegative(const Picture& picture)
{
    return !picture.currency;
}

EntryState pictureEntryState(QStringView text, const Picture& picture, const LocaleRecord& locale)
{
    qsizetype pos = 0;
    bool signSeen = false;
    bool symbolSeen = false;
    bool symbolComplete = true;
    while (pos < text.size()) {
        const QStringView rest = text.sliced(pos);
        // How much of the currency symbol starts the rest: all of it, or the
        // part of a longer symbol that is being typed or deleted.
        const qsizetype symbol = picture.currency ? commonPrefixLength(rest, locale.currencySymbol) : 0;
        // Blanks are tested first, so any number of them may stand before, between or after the
        // minus and the symbol.
        if (rest[0] == QLatin1Char(' ')) {
            ++pos;
        } else if (rest[0] == QLatin1Char('-') && pictureTakesNegative(picture) && !signSeen) {
            signSeen = true;
            ++pos;
        } else if (symbol > 0 && !symbolSeen) {
            symbolSeen = true;
            symbolComplete = symbol == locale.currencySymbol.size();
            pos += symbol;
        } else {
            break;
        }
    }

    int integerDigits = 0;
    while (pos < text.size()) {
        if (isAsciiDigit(text[pos])) {
            ++integerDigits;
            ++pos;
        } else if (const qsizetype grouping = picture.grouped ? groupingSeparatorLength(text.sliced(pos), locale) : 0) {
            pos += grouping;
        } else {
            break;
        }
    }
    if (integerDigits > picture.integerDigits)
        return EntryState::Invalid;

    int decimals = 0;
    bool separatorSeen = false;
    // A picture without decimals never reads the separator, so "5." is left over and Invalid.
    if (picture.decimals > 0 && !locale.decimalSeparator.isEmpty()
        && text.sliced(pos).startsWith(locale.decimalSeparator)) {
        separatorSeen = true;
        pos += locale.decimalSeparator.size();
        while (pos < text.size() && isAsciiDigit(text[pos])) {
            ++decimals;
            ++pos;
        }
    }
    if (decimals > picture.decimals || pos < text.size())
        return EntryState::Invalid;

    // An empty or all-blank text has no sign or separator, so it is Acceptable.
    const bool digitless = integerDigits + decimals == 0;
    if (!symbolComplete || (digitless && (signSeen || separatorSeen)))
        return EntryState::Intermediate;
    return EntryState::Acceptable;
}

} // namespace common
