// A number typed into an entry field or stored in the settings file.
#include "faults.h"
#include "fuzz_input.h"
#include "text_formats.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    for (const common::LocaleRecord& locale : fuzzLocales()) {
        try {
            // A number read is one the arithmetic can use.
            if (!std::isfinite(common::parseNumberText(text, locale)))
                std::abort();
        } catch (const common::ConversionError&) {
        } catch (const common::ArithmeticFault&) {
        }
    }
    return 0;
}
