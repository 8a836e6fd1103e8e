// The comparison of the program's version with the one on the product page.
// The input is the program's version, a line break, the server's version.
#include "fuzz_input.h"
#include "update_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
    const QString program = lineBreak < 0 ? text : text.left(lineBreak);
    const QString server = lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
    common::isUpdateAvailable(program, server);
    common::isUpdateAvailable(server, program);
    return 0;
}
