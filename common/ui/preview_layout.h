#pragma once

#include <QString>

namespace common {

// What sets one program's preview window apart from the other's.
struct PreviewLayout {
    QString caption;
    int designClientHeight = 30;
    // Left edges of the page buttons and the zoom buttons, and their widths.
    int prevLeft = 0;
    int nextLeft = 0;
    int pageButtonWidth = 0;
    int zoomOutLeft = 0;
    int zoom100Left = 0;
    int zoomInLeft = 0;
    int zoomButtonWidth = 0;
    // A set-up button that shows the print dialog, where the user chooses
    // the printer that the next print uses.
    bool printerSetup = false;
};

} // namespace common
