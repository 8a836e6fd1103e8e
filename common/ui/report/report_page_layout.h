#pragma once

#include <QPageLayout>
#include <QSizeF>

namespace common {

// The size in report units of the area a page's bands are placed in: the
// printable area of the paper.
QSizeF reportPageSize(const QPageLayout& layout);

// The paper used until a printer has been chosen: portrait letter where
// the regional measurement system is the United States one, else A4.
// It is decided without asking the print system, which is slow to answer.
QPageLayout defaultReportPageLayout();

} // namespace common
