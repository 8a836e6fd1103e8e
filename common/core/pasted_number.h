#pragma once

#include "locale_record.h"

#include <QStringView>

#include <optional>

namespace common {

inline constexpr int kAnyDecimals = -1;

// The value of a number pasted or dropped into a field, as a user copies it
// from another program, a spreadsheet or one of our own fields: the
// locale's number or money form with blanks around it,
//
//   - an optional sign ('-', '+' or the locale's minus) before the number,
//     or the parentheses of the locale's accounting negative around it
//     where its negative currency pattern has them: "(1,234.50)";
//   - the currency symbol before or after the number, with or without a
//     blank between: "$1,234.50", "1.234,50 €", our picture fields' "€1.234,50";
//   - the integer digits, either without grouping or grouped in threes by
//     the locale's thousands separator (a plain blank where the locale
//     groups with a space): "1,234,567" but not "1,23,4";
//   - one decimal separator of the locale, then decimals: at most
//     `mostDecimals` of them that are not trailing zeros, unless kAnyDecimals.
//
// Anything else, or a number beyond the range of a double, is no number:
// "12abc", "1.2.3", "", "$", "--5", "(-5)", "1e5".
std::optional<double> pastedNumber(QStringView text, const LocaleRecord& locale, int mostDecimals = kAnyDecimals);

} // namespace common
