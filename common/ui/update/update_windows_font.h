#pragma once

#include <QFont>

namespace common {

// The font of the update check's own windows: Arial 11 px.
inline QFont updateWindowsFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

} // namespace common
