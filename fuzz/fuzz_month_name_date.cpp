// The product page's release date ("July 25, 2000").
#include "faults.h"
#include "fuzz_input.h"
#include "update_page.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        // A date handed back is one the program can show and compare.
        if (!common::monthNameDate(fuzzText(data, size)).isValid())
            std::abort();
    } catch (const common::ConversionError&) {
        // A text that is no date is refused: the expected answer.
    }
    return 0;
}
