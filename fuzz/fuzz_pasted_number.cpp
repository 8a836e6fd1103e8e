// A number pasted or dropped into a field from another program.
#include "fuzz_input.h"
#include "pasted_number.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    for (const common::LocaleRecord& locale : fuzzLocales()) {
        // Each text is tried with no decimal limit and with limits of two and four. An empty
        // result passes, but a returned number must be finite.
        for (const int mostDecimals : {common::kAnyDecimals, 2, 4}) {
            const std::optional<double> number = common::pastedNumber(text, locale, mostDecimals);
            if (number && !std::isfinite(*number))
                std::abort();
        }
    }
    return 0;
}
