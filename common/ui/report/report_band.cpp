/*
 * Paints a band: it runs the band's beforePrint, then each element in the order added, from the
 * band's top.
 */
#include "report_band.h"

#include <QPainter>

namespace common {

void ReportBand::print(QPainter& painter, double top, const PrintContext& context) const
{
    if (beforePrint)
        beforePrint();
    for (const auto& element : elements_) {
        painter.save();
        painter.translate(0, top);
        element->paint(painter, context);
        painter.restore();
    }
}

} // namespace common
