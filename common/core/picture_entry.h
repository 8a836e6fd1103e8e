#pragma once

#include "locale_record.h"
#include "picture_format.h"

#include <QStringView>

namespace common {

// What a text typed, pasted or dropped into a field may be: refused, on its
// way to a number (a lone minus, a half-typed currency symbol), or a number.
enum class EntryState { Invalid, Intermediate, Acceptable };

// Cash to pay down or invest is never negative; a debt's interest or an
// investment's return can be (a losing investment). So a picture without a
// currency symbol takes a minus.
bool pictureTakesNegative(const Picture& picture);

// What a picture field's text may become by typing, pasting or dropping.
// The rules let a user edit the text that the field shows in place, not
// only type a fresh number:
//
//   - before the number: fill blanks, the currency symbol (cash pictures)
//     and a minus sign (pictures without a currency symbol); a symbol of
//     several characters may stand half-typed while it is being edited;
//   - the integer part: digits, at most as many as the picture holds, and
//     in grouped pictures the locale's thousands separator anywhere among
//     them (it is ignored when the text is read, and put in its places when
//     the field is left); where the locale groups with a (non-breaking)
//     space, a plain blank will do;
//   - one decimal separator of the locale, then at most the picture's
//     decimals;
//   - nothing after the number.
//
// A lone minus or separator, or a half-typed symbol, is Intermediate: it is
// not a number, so leaving the field with it shows the error look.
EntryState pictureEntryState(QStringView text, const Picture& picture, const LocaleRecord& locale);

} // namespace common
