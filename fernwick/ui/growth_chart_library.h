#pragma once

#include "growth_chart_content.h"

#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace fernwick {

// The growth chart drawn with Qt Charts, which lives in a library of its
// own: linking Qt Charts (and the OpenGL libraries it pulls in) into the
// program would load them at every start, for a window that most runs
// never open. The library is loaded when the chart is first shown.
struct GrowthChartLibrary {
    // A chart view, owned by `parent`, that shows `content` until the next call of show.
    QWidget* (*makeView)(QWidget* parent);
    void (*show)(QWidget* view, const GrowthChartContent& content);
    // Draws the chart of `content` laid out at the size of `box`, for a page.
    void (*paint)(QPainter& painter, const QRectF& box, const GrowthChartContent& content);
};

// The library's functions, beside the program first, then where the build
// put it. Null, with `failure` saying why, when it cannot be loaded.
const GrowthChartLibrary* loadGrowthChartLibrary(QString& failure);

} // namespace fernwick

// The one entry of the chart library.
extern "C" const fernwick::GrowthChartLibrary* fernwickGrowthChartLibrary();
