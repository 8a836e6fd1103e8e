#pragma once

#include <QPageLayout>
#include <QPicture>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;

namespace common {

// Report units: 1/96 inch, the unit every report element is placed in.
inline constexpr double kReportUnitsPerInch = 96.0;

// The pages of one generated report, recorded once in report units with
// the origin at the page's top-left corner, and replayed unchanged on the
// screen, on a printer and into a PDF file, so that the preview shows
// exactly what prints.
struct GeneratedPages {
    QString title;               // the print job's document name
    QSizeF pageSize;             // in report units
    std::vector<QPicture> pages; // at least one
};

// The one printer object of the program: the pages of the report being
// previewed, the preview handler that shows them, and printing them.
class TQRPrinter {
public:
    static TQRPrinter& instance();
    ~TQRPrinter();

    // The captions of a built-in preview window and of a progress window;
    // the programs set them, and their own preview handler shows the pages.
    QString PreviewCaption;
    QString ProgressCaption;

    // The preview handler; it shows the pages and returns when the preview closes.
    std::function<void()> OnPreview;

    // Takes the pages of a newly generated report, calls OnPreview, and
    // discards the pages when it returns (also when it throws).
    void preview(GeneratedPages pages);

    int PageCount() const { return int(pages_.pages.size()); }
    // Page `number`, 1 to PageCount().
    const QPicture& page(int number) const;
    QSizeF pageSize() const { return pages_.pageSize; }
    const QString& title() const { return pages_.title; }

    // Prints the generated pages with the current printer settings.
    // Throws when the job could not be handed to the print system.
    std::function<void(const GeneratedPages&)> printPages;
    void Print() const;

    // The printer the pages go to, made on first use: looking printers up
    // would slow every start of the program.
    QPrinter& printer();
    // The paper the next report is generated on: the printer's, once there
    // is a printer object, else the default paper.
    QPageLayout pageLayout() const;

private:
    TQRPrinter();

    GeneratedPages pages_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace common
