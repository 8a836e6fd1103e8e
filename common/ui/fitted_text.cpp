/*
 * Shrinks a font one pixel at a time until a text fits a width, stopping at a floor size.
 */
#include "fitted_text.h"

#include <QFontMetrics>

namespace common {

namespace {

constexpr int kSmallestReadablePixels = 6;

int pixelSize(const QFont& font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return QFontMetrics(font).height();
}

} // namespace

QFont fontToFit(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    // For example, a 14-pixel font whose text first fits at 9 pixels tries 14, 13 and so on down
    // to 9, then returns 9; a text that fits at no size above 6 gets 6, even if it is still too
    // wide.
    for (int pixels = pixelSize(font); pixels > kSmallestReadablePixels; --pixels) {
        fitted.setPixelSize(pixels);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            return fitted;
    }
    fitted.setPixelSize(kSmallestReadablePixels);
    return fitted;
}

} // namespace common
