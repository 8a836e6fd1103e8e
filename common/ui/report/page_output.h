#pragma once

#include "report_printer.h"

#include <QString>

class QPagedPaintDevice;

namespace common {

// Replays the pages unchanged onto a printer or PDF writer that has already
// been given its paper, one page of the device per generated page, scaled
// from report units to the device's resolution. Throws when the device
// cannot be painted on.
void paintPages(const GeneratedPages& pages, QPagedPaintDevice& device);

// Writes the pages into a PDF file of the generated page size, the job's
// title as the document's title. Throws when the file cannot be written.
void writePagesToPdf(const GeneratedPages& pages, const QString& path);

} // namespace common
