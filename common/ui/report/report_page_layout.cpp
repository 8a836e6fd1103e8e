#include "report_page_layout.h"

#include "report_printer.h"

#include <QLocale>
#include <QPageSize>

namespace common {

QSizeF reportPageSize(const QPageLayout& layout)
{
    // Points, not inches: Qt rounds a size in inches to two decimals, a unit's worth.
    constexpr double kPointsPerInch = 72.0;
    return layout.paintRect(QPageLayout::Point).size() * (kReportUnitsPerInch / kPointsPerInch);
}

QPageLayout defaultReportPageLayout()
{
    const bool usPaper = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(usPaper ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace common
