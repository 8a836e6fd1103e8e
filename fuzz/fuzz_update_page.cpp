// The update check's reading of the product page the server sends.
#include "fuzz_input.h"
#include "update_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString page = fuzzText(data, size);
    common::parseProductPage(page, common::UpdateTags{});
    return 0;
}
