/*
 * Replays recorded report pages onto a paged device. paintPages scales the painter once from
 * report units to the device's logical resolution. It then draws each picture at the origin,
 * starting a new page between pictures. writePagesToPdf sets a PDF writer to the generated page
 * size, without margins, and uses paintPages.
 */
#include "page_output.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace common {

void paintPages(const GeneratedPages& pages, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("The pages could not be handed to the printer.");
    // Example: at 1200 dpi the scale is 1200 / 96 = 12.5 device pixels per report unit.
    painter.scale(device.logicalDpiX() / kReportUnitsPerInch, device.logicalDpiY() / kReportUnitsPerInch);
    for (std::size_t index = 0; index < pages.pages.size(); ++index) {
        // The device opens with its first page, so newPage comes only before the second and later
        // pictures.
        if (index > 0 && !device.newPage())
            throw std::runtime_error("The printer refused a new page.");
        painter.drawPicture(0, 0, pages.pages[index]);
    }
    if (!painter.end())
        throw std::runtime_error("The printer did not take the pages.");
}

void writePagesToPdf(const GeneratedPages& pages, const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(pages.title);
    // One device pixel per report unit: the recorded pages need no scaling.
    writer.setResolution(int(kReportUnitsPerInch));
    // Example: 768 × 1056 units become 8 × 11 inches; zero margins put the pictures' origin at the
    // paper's corner.
    writer.setPageLayout(QPageLayout(QPageSize(pages.pageSize / kReportUnitsPerInch, QPageSize::Inch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    paintPages(pages, writer);
}

} // namespace common
