#pragma once

#include "locale_record.h"
#include "trade.h"

#include <QString>

#include <optional>

namespace gildcrest {

// Two figures beside the trade's results: the sell price per share at which
// the net profit is zero, and the net profit as a percentage of the total
// paid. Either is empty where it cannot be computed.
struct BreakEven {
    std::optional<double> sellPrice;
    std::optional<double> returnPercent;
};

// Worked out from the same arithmetic as CalcTrade, which it calls: a trade
// that CalcTrade refuses throws the same ArithmeticFault. The figures
// themselves never throw: neither is computed without shares, there is no
// break-even price with a sell commission of 100 % or more, no return on a
// total paid of zero or less, and a figure beyond the range of a double is
// no figure either.
BreakEven breakEven(const TTradeInput& trade);

// The status line's text, "Break-even $10.20 · Return 22.78 %": the price
// as the chart writes money, the return with two decimals, and a dash for
// a figure that cannot be computed.
QString breakEvenText(const BreakEven& figures, const common::LocaleRecord& locale);

// The same for a screen reader, in words where the line shows a symbol.
QString spokenBreakEvenText(const BreakEven& figures, const common::LocaleRecord& locale);

} // namespace gildcrest
