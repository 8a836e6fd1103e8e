#pragma once

#include "report_band.h"
#include "report_printer.h"

#include <QPageLayout>
#include <QString>

#include <functional>

namespace common {

// A report of bands: an optional title at the top of the first page, a page
// header at the top of every page, detail rows below it, and a page footer
// at the foot of every page. Detail rows come one at a time from needData;
// a row that would reach into the footer starts a new page.
class BandReport {
public:
    QString title; // the print job's document name

    ReportBand titleBand;
    ReportBand pageHeader;
    ReportBand detail;
    ReportBand pageFooter;

    // Runs once at the start of every generation, before any band.
    std::function<void()> beforePrint;
    // Fills the detail band's labels with the next row and tells whether
    // there was one; left unset, the report has no detail rows.
    std::function<bool()> needData;

    // Records every page, on paper of `layout`'s printable area.
    GeneratedPages generate(const QPageLayout& layout, const PrintContext& context) const;

    // Generates the pages on the printer object's paper, at this moment, in
    // the program's regional settings, and hands them to its preview.
    void preview() const;
};

} // namespace common
