// What may be typed, pasted or dropped into a picture field, and the value
// of a text the field lets stand.
#include "faults.h"
#include "fuzz_input.h"
#include "picture_entry.h"
#include "picture_format.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    static const common::Picture pictures[] = {
        common::parsePicture(common::kCashPicture), common::parsePicture(common::kRatePicture)};
    for (const common::LocaleRecord& locale : fuzzLocales()) {
        for (const common::Picture& picture : pictures) {
            if (common::pictureEntryState(text, picture, locale) != common::EntryState::Acceptable)
                continue;
            // A text the field accepts is a number when the field is left,
            // one the picture can show: no more integer digits than it
            // holds, and no minus where it takes none.
            double value = 0;
            try {
                value = common::pictureValue(text, picture, locale);
            } catch (const common::ConversionError&) {
                std::abort();
            }
            if (!(std::fabs(value) < std::pow(10.0, picture.integerDigits)))
                std::abort();
            if (value < 0 && !common::pictureTakesNegative(picture))
                std::abort();
        }
    }
    return 0;
}
