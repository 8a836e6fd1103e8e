// The last values as they are read back from the settings file.
#include "faults.h"
#include "fuzz_input.h"
#include "last_values.h"

#include <QFile>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // On each run the raw bytes become the settings file. The inner scope closes the file before
    // it is read, and a failed open aborts.
    const QString path = fuzzFolder() + QStringLiteral("/Fernwick.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // Both locales read the same file. A ConversionError or ArithmeticFault is accepted, but any
    // values returned must all be finite.
    for (const common::LocaleRecord& locale : fuzzLocales()) {
        try {
            const fernwick::LastValues values = fernwick::readLastValues(path, locale);
            if (!std::isfinite(values.cash) || !std::isfinite(values.interest) || !std::isfinite(values.investmentReturn))
                std::abort();
        } catch (const common::ConversionError&) {
        } catch (const common::ArithmeticFault&) {
        }
    }
    return 0;
}
