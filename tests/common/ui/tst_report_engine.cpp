/*
 * Tests the band-report engine by building a sample report, generating its pages for Letter paper
 * at a fixed moment and checking them in two ways: written to PDF and read back as positioned
 * words, or painted into an image and checked pixel by pixel. SampleReport sets up header, detail
 * and footer bands whose callbacks count runs and headers, so tests can see how often the engine
 * calls them. generatedWords chains generate, writePagesToPdf and wordsOf, and positions are
 * compared in points by scaling report units with kPointsPerUnit within kPointTolerance. The last
 * tests drive the TQRPrinter singleton through its OnPreview and printPages hooks, and each of
 * them puts the hooks back once its report has run.
 */
#include "band_report.h"
#include "page_output.h"
#include "report_elements.h"
#include "report_page_layout.h"
#include "report_printer.h"
#include "pdf_words.h"
#include "test_support.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace common;
using namespace testsupport;

namespace {


// Letter portrait with no margins, so the whole sheet is the report page: 8.5 by 11 inches at 96
// units per inch gives the 816 by 1056 units that pagesAreTheGivenPaper expects.
const QPageLayout& letter()
{
    static const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    return layout;
}

// A fixed moment and the US locale keep the print-time text the same on every run, "Printed at
// 3/4/26 2:05:09" followed by PM.
PrintContext fixedMoment()
{
    return PrintContext{QDateTime(QDate(2026, 3, 4), QTime(14, 5, 9)), testsupport::usLocale()};
}

// Qt's measured width of one blank in this font; right-aligned text is expected to end this far
// short of its box's right edge.
double blankWidth(const ReportFont& font)
{
    return QFontMetricsF(font.toQFont()).horizontalAdvance(QLatin1Char(' '));
}

// A small report in the shape of the programs' reports: a titled page
// header with right-aligned columns, numbered detail rows in boxes and a
// footer with a memo and the print time.
struct SampleReport {
    static inline const ReportFont regular{};
    static inline const ReportFont bold{QStringLiteral("Arial"), 13, true};
    static inline const ReportFont heading{QStringLiteral("Arial"), 27, true};
    // footerTopInPoints and the page-break cases depend on these band heights in report units.
    static constexpr double kHeaderHeight = 100;
    static constexpr double kDetailHeight = 24;
    static constexpr double kFooterHeight = 120;
    // Footer-relative memo box, 40 units tall, so the fourth memo line falls below it.
    static inline const QRectF memoBox{126, 30, 535, 40};

    BandReport report;
    // Points into the detail band and is set in the constructor; needData rewrites its caption
    // before each row is printed.
    ReportLabel* rowLabel = nullptr;
    int rowCount = 0;
    int nextRow = 0;
    int generations = 0;
    int headersPrinted = 0;

    // Any row count from zero up; needData hands out exactly `rows` rows per generation.
    explicit SampleReport(int rows) : rowCount(rows)
    {
        report.title = QStringLiteral("Sample Chart");
        // Resetting nextRow here makes a second generate start again at Row1 instead of handing
        // out no rows.
        report.beforePrint = [this] {
            nextRow = 0;
            ++generations;
        };
        // Returns false once rowCount rows have been given; with 0 rows the first call already
        // returns false, and the page still gets its header and footer.
        report.needData = [this] {
            if (nextRow == rowCount)
                return false;
            rowLabel->setCaption(QStringLiteral("Row%1").arg(++nextRow));
            return true;
        };

        report.pageHeader.height = kHeaderHeight;
        // The header is printed once per page, so this count equals the number of pages generated.
        report.pageHeader.beforePrint = [this] { ++headersPrinted; };
        // Box 115 to 666, so its centre is 115 + 551 / 2 = 390.5 units, as the centring cases
        // expect.
        report.pageHeader.add<ReportLabel>(
            LabelLayout{{115, 10, 551, 32}, heading, TextAlignment::Centre, LabelSizing::Fixed},
            QStringLiteral("Sample Profit Chart"));
        // Right edge at 604 + 58 = 662, the edge both right-aligned labels end against.
        report.pageHeader.add<ReportLabel>(
            LabelLayout{{604, 50, 58, 16}, regular, TextAlignment::Right, LabelSizing::AutoSize},
            QStringLiteral("Total Paid"));
        // Far wider than its box: an auto-size right-aligned label grows leftwards.
        report.pageHeader.add<ReportLabel>(
            LabelLayout{{637, 70, 25, 16}, bold, TextAlignment::Right, LabelSizing::AutoSize},
            QStringLiteral("$1,213.50"));
        // Left-aligned at 94 units, where the test expects "BUY" to start.
        report.pageHeader.add<ReportLabel>(
            LabelLayout{{94, 70, 26, 16}, bold, TextAlignment::Left, LabelSizing::AutoSize},
            QStringLiteral("BUY"));
        report.pageHeader.add<ReportRule>(QRectF(23, 95, 735, 4));

        report.detail.height = kDetailHeight;
        // Cell from 22 to 113 with its label inset by one unit, 23 + 89 / 2 = 67.5 being the
        // centre the detail cell case expects.
        report.detail.add<ReportRectangle>(QRectF(22, 0, 91, 22));
        // The reference returned by add is kept so needData can change this label's caption per
        // row.
        rowLabel = &report.detail.add<ReportLabel>(
            LabelLayout{{23, 3, 89, 15}, regular, TextAlignment::Centre, LabelSizing::Fixed}, QString());

        report.pageFooter.height = kFooterHeight;
        report.pageFooter.add<ReportRule>(QRectF(23, 2, 735, 4));
        // Centre at 290 + 201 / 2 = 390.5 units.
        report.pageFooter.add<ReportLabel>(
            LabelLayout{{290, 8, 201, 22}, bold, TextAlignment::Centre, LabelSizing::Fixed},
            QStringLiteral("Quintmoor Software"));
        report.pageFooter.add<ReportMemo>(
            memoBox, regular, TextAlignment::Left,
            QStringList{QStringLiteral("Memo first line."),
                        QStringLiteral("Memo second line that is long enough to run past the right edge "
                                       "of its box and is never wrapped, PastTheEdge"),
                        QStringLiteral("Memo third line."),
                        QStringLiteral("Memo fourth line starts below the box, BelowTheBox.")});
        // Centre at 317 + 146 / 2 = 390 units, the expected centre of the whole print-time line.
        report.pageFooter.add<ReportDateTime>(
            LabelLayout{{317, 100, 146, 14}, ReportFont{QStringLiteral("Arial"), 11, false}, TextAlignment::Centre,
                        LabelSizing::AutoSize});
    }

    // The footer sits at the bottom of the page: 1056 - 120 = 936 units, scaled to points.
    double footerTopInPoints() const { return (1056 - kFooterHeight) * kPointsPerUnit; }
};

} // namespace

class ReportEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void pagesAreTheGivenPaper();
    void everyTextIsPrinted();
    void rightAlignedTextEndsOneBlankBeforeTheEdge();
    void centredTextsAreCentredOnTheirBox_data();
    void centredTextsAreCentredOnTheirBox();
    void detailRowsBreakOntoNewPages_data();
    void detailRowsBreakOntoNewPages();
    void memoKeepsItsLinesAndStopsAtItsBox();
    void printTimeIsShortDateAndLongTime();
    void regeneratingRunsTheCallbacksAgain();

    void fixedSizeLabelIsPrintedSmallerToFitItsBox();
    void memoIsCutAtItsBox();
    void rulesAndOutlinesAreOneUnitWide();

    void previewHandsThePagesOverAndDiscardsThem();
    void pagesAreDiscardedWhenThePreviewFails();
    void printHandsOverThePagesOfThePreview();
    void pdfThatCannotBeWrittenThrows();

private:
    QList<PageWords> generatedWords(SampleReport& sample);

    // Holds every PDF these tests write; QTemporaryDir removes it when the test object goes.
    QTemporaryDir folder_;
};

void ReportEngineTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    // runPdftotext and wordsOf read the PDFs back through poppler's tools, so without them no text
    // test could run.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils is missing");
}

// The file name depends only on rowCount, so generating the same sample twice overwrites one file;
// each result is read into the returned list first.
QList<PageWords> ReportEngineTest::generatedWords(SampleReport& sample)
{
    const QString pdf = folder_.filePath(QStringLiteral("report-%1.pdf").arg(sample.rowCount));
    writePagesToPdf(sample.report.generate(letter(), fixedMoment()), pdf);
    return wordsOf(pdf);
}

void ReportEngineTest::pagesAreTheGivenPaper()
{
    SampleReport sample(3);
    const GeneratedPages pages = sample.report.generate(letter(), fixedMoment());
    QCOMPARE(pages.pageSize, QSizeF(816, 1056));
    QCOMPARE(pages.title, QStringLiteral("Sample Chart"));

    // A4 less 10 mm side and 20 mm top and bottom margins: (210 - 20) / 25.4 * 96 is about 718.1
    // units wide and (297 - 40) / 25.4 * 96 about 971.3 units high.
    const QPageLayout a4WithMargins(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 10, 20),
                                    QPageLayout::Millimeter);
    // The printable area, to within the rounding of Qt's paper sizes.
    const QSizeF a4 = reportPageSize(a4WithMargins);
    QVERIFY2(qAbs(a4.width() - (210 - 20) / 25.4 * 96) < 1, qPrintable(QString::number(a4.width())));
    QVERIFY2(qAbs(a4.height() - (297 - 40) / 25.4 * 96) < 1, qPrintable(QString::number(a4.height())));
}

void ReportEngineTest::everyTextIsPrinted()
{
    SampleReport sample(3);
    const QString pdf = folder_.filePath(QStringLiteral("texts.pdf"));
    writePagesToPdf(sample.report.generate(letter(), fixedMoment()), pdf);
    const QString text = runPdftotext({QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* expected : {"Sample Profit Chart", "Total Paid", "$1,213.50", "BUY", "Row1", "Row2", "Row3",
                                 "Quintmoor Software", "Memo first line.", "Printed at 3/4/26 2:05:09"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    QVERIFY(!text.contains(QLatin1String("Row4")));
    // pdftotext ends each page with a form feed, so exactly one means three rows fit on a single
    // page.
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
}

void ReportEngineTest::rightAlignedTextEndsOneBlankBeforeTheEdge()
{
    SampleReport sample(3);
    const PageWords words = generatedWords(sample).value(0);
    // For the regular font: 662 units less one blank, in points.
    const double expectedRight = (662 - blankWidth(SampleReport::regular)) * kPointsPerUnit;
    const QRectF heading = phraseBox(words, QStringLiteral("Total Paid"));
    QVERIFY(!heading.isEmpty());
    QVERIFY2(qAbs(heading.right() - expectedRight) < kPointTolerance, qPrintable(QString::number(heading.right())));

    // The value is wider than its box and ends at the same edge, less the blank of its bold font.
    const QRectF value = phraseBox(words, QStringLiteral("$1,213.50"));
    const double expectedValueRight = (662 - blankWidth(SampleReport::bold)) * kPointsPerUnit;
    QVERIFY2(qAbs(value.right() - expectedValueRight) < kPointTolerance, qPrintable(QString::number(value.right())));
    // Starting left of its box's 637-unit left edge shows the auto-size label grew leftwards
    // instead of being cut.
    QVERIFY(value.left() < 637 * kPointsPerUnit);

    // A left-aligned label starts at its left edge.
    QVERIFY(qAbs(phraseBox(words, QStringLiteral("BUY")).left() - 94 * kPointsPerUnit) < kPointTolerance);
}

void ReportEngineTest::centredTextsAreCentredOnTheirBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("centreInUnits");

    QTest::newRow("large bold heading, fixed size") << QStringLiteral("Sample Profit Chart") << 390.5;
    QTest::newRow("detail cell") << QStringLiteral("Row2") << 67.5;
    QTest::newRow("footer label") << QStringLiteral("Quintmoor Software") << 390.5;
    QTest::newRow("auto-size print time") << QStringLiteral("Printed at") << 390.0;
}

void ReportEngineTest::centredTextsAreCentredOnTheirBox()
{
    QFETCH(QString, text);
    QFETCH(double, centreInUnits);
    SampleReport sample(3);
    const PageWords words = generatedWords(sample).value(0);
    QRectF box = phraseBox(words, text);
    QVERIFY(!box.isEmpty());
    // phraseBox finds only the words given; words whose tops lie within a point of them are joined
    // so the centre is that of the whole time.
    if (text == QLatin1String("Printed at")) {
        // The whole print time: from "Printed" to the last word on its line.
        for (const Word& word : words)
            if (qAbs(word.box.top() - box.top()) < 1)
                box |= word.box;
    }
    QVERIFY2(qAbs(box.center().x() - centreInUnits * kPointsPerUnit) < kPointTolerance,
             qPrintable(QString::number(box.center().x() / kPointsPerUnit)));
}

void ReportEngineTest::detailRowsBreakOntoNewPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("rowsPerPage");

    // (1056 - 100 - 120) / 24: 34 rows fit between header and footer.
    QTest::newRow("3 rows") << 3 << QList<int>{3};
    QTest::newRow("30 rows") << 30 << QList<int>{30};
    QTest::newRow("34 rows, exactly full") << 34 << QList<int>{34};
    QTest::newRow("35 rows") << 35 << QList<int>{34, 1};
    QTest::newRow("80 rows") << 80 << QList<int>{34, 34, 12};
    // Even with no rows one page is generated, carrying only header and footer.
    QTest::newRow("no rows") << 0 << QList<int>{0};
}

void ReportEngineTest::detailRowsBreakOntoNewPages()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, rowsPerPage);
    SampleReport sample(rows);
    const QList<PageWords> pages = generatedWords(sample);
    QCOMPARE(pages.size(), rowsPerPage.size());
    QCOMPARE(sample.headersPrinted, pages.size());

    int row = 0;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const PageWords& words = pages[index];
        // Only the heading holds "Sample", so one occurrence per page means the header was printed
        // once on each page.
        QCOMPARE(occurrences(words, QStringLiteral("Sample")), 1);
        const QRectF footer = phraseBox(words, QStringLiteral("Quintmoor Software"));
        QVERIFY(!footer.isEmpty());
        QVERIFY(footer.top() > sample.footerTopInPoints());
        // Starting from the header's bottom makes the first row also prove it lies below the
        // header.
        double previousTop = SampleReport::kHeaderHeight * kPointsPerUnit;
        for (int onPage = 0; onPage < rowsPerPage[index]; ++onPage) {
            const QRectF cell = phraseBox(words, QStringLiteral("Row%1").arg(++row));
            QVERIFY2(!cell.isEmpty(), qPrintable(QStringLiteral("Row%1").arg(row)));
            // Each row must start lower than the one before, so rows keep their order down the
            // page.
            QVERIFY(cell.top() > previousTop);
            QVERIFY(cell.bottom() < sample.footerTopInPoints());
            previousTop = cell.top();
        }
    }
    QCOMPARE(row, rows);
}

void ReportEngineTest::memoKeepsItsLinesAndStopsAtItsBox()
{
    SampleReport sample(3);
    const PageWords words = generatedWords(sample).value(0);
    const QRectF first = phraseBox(words, QStringLiteral("Memo first line."));
    const QRectF second = phraseBox(words, QStringLiteral("Memo second line"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(qAbs(first.left() - SampleReport::memoBox.left() * kPointsPerUnit) < kPointTolerance);
    // Allows up to one point of overlap between the two lines' word boxes.
    QVERIFY(second.top() > first.bottom() - 1);
    // The long line stays one line: its last word is on the same line, past
    // the box (where the clip hides it on paper, see memoIsCutAtItsBox).
    const QRectF last = phraseBox(words, QStringLiteral("PastTheEdge"));
    QVERIFY(!last.isEmpty());
    QVERIFY2(qAbs(last.top() - second.top()) < kPointTolerance, "the long line was wrapped");
    // The fourth line would start at 45 units, below the 40-unit box.
    QCOMPARE(phraseBox(words, QStringLiteral("Memo fourth")), QRectF());
    QCOMPARE(occurrences(words, QStringLiteral("BelowTheBox.")), 0);
}

void ReportEngineTest::printTimeIsShortDateAndLongTime()
{
    const QString text = ReportDateTime::text(fixedMoment());
    // The space before PM may be an ordinary blank or a narrow no-break space, depending on the
    // locale data in use.
    static const QRegularExpression form(QStringLiteral(R"(^Printed at 3/4/26 2:05:09[\s\x{202F}]PM$)"));
    QVERIFY2(form.match(text).hasMatch(), qPrintable(text));

    // The German locale gives day.month.year and a 24-hour time for the same moment.
    const PrintContext german{fixedMoment().generatedAt, testsupport::germanLocale()};
    QCOMPARE(ReportDateTime::text(german), QStringLiteral("Printed at 04.03.26 14:05:09"));
}

// 40 rows give 34 on page 1 and 6 on page 2; two runs mean two beforePrint calls and 2 headers
// each, 4 in all. Row1 only on the second run's first page shows nextRow was reset.
void ReportEngineTest::regeneratingRunsTheCallbacksAgain()
{
    SampleReport sample(40);
    const QList<PageWords> first = generatedWords(sample);
    const QList<PageWords> second = generatedWords(sample);
    QCOMPARE(sample.generations, 2);
    QCOMPARE(sample.headersPrinted, 4);
    QCOMPARE(second.size(), first.size());
    for (qsizetype page = 0; page < first.size(); ++page) {
        QCOMPARE(occurrences(second[page], QStringLiteral("Row1")), page == 0 ? 1 : 0);
        QCOMPARE(second[page].size(), first[page].size());
    }
    QVERIFY(!phraseBox(second.value(1), QStringLiteral("Row40")).isEmpty());
}

namespace {

// Paints only the first page at one pixel per unit onto white, so pixel coordinates equal report
// units.
QImage rendered(const GeneratedPages& pages)
{
    QImage image(pages.pageSize.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, pages.pages.front());
    return image;
}

bool inked(const QImage& image, int x, int y)
{
    // A pixel counts as ink when its grey level is below the midpoint of 0 to 255.
    return qGray(image.pixel(x, y)) < 128;
}

// Scans bottom and right inclusively; for a QRect those are top + height - 1 and left + width - 1.
bool anyInk(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (inked(image, x, y))
                return true;
    return false;
}

} // namespace

// The same wide amount in a 60-unit box twice: the fixed-size label must stay within 100 to 160 on
// both sides, while the left-aligned auto-size one runs on past 160.
void ReportEngineTest::fixedSizeLabelIsPrintedSmallerToFitItsBox()
{
    BandReport report;
    report.pageHeader.height = 40;
    const QString wide = QStringLiteral("($250,000,001.13)");
    report.pageHeader.add<ReportLabel>(LabelLayout{{100, 10, 60, 16}, ReportFont{}, TextAlignment::Centre,
                                                   LabelSizing::Fixed},
                                       wide);
    report.pageHeader.add<ReportLabel>(LabelLayout{{100, 30, 60, 16}, ReportFont{}, TextAlignment::Left,
                                                   LabelSizing::AutoSize},
                                       wide);
    const GeneratedPages pages = report.generate(letter(), fixedMoment());
    const QImage page = rendered(pages);
    QVERIFY(anyInk(page, QRect(100, 10, 60, 16)));
    QVERIFY2(!anyInk(page, QRect(0, 10, 100, 16)) && !anyInk(page, QRect(161, 10, 200, 16)),
             "a fixed-size label printed past its box");
    QVERIFY2(anyInk(page, QRect(161, 30, 100, 16)), "an auto-size label was cut");

    // The whole amount is on the page, in smaller type inside the box.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fitted.pdf"));
    writePagesToPdf(pages, pdf);
    const PageWords words = wordsOf(pdf).value(0);
    const QRectF fitted = phraseBox(words, wide);
    QVERIFY(!fitted.isEmpty());
    QVERIFY(fitted.left() >= 100 * kPointsPerUnit - kPointTolerance);
    QVERIFY(fitted.right() <= 160 * kPointsPerUnit + kPointTolerance);
}

// Pixels right of 160 or below 40 would show the clip failing on either edge.
void ReportEngineTest::memoIsCutAtItsBox()
{
    BandReport report;
    report.pageHeader.height = 100;
    // Two lines fit in 30 units of Arial 13; the third starts below the box.
    report.pageHeader.add<ReportMemo>(QRectF(100, 10, 60, 30), ReportFont{}, TextAlignment::Left,
                                      QStringList{QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("WWW"),
                                                  QStringLiteral("WWW")});
    const QImage page = rendered(report.generate(letter(), fixedMoment()));
    QVERIFY(anyInk(page, QRect(100, 10, 60, 30)));
    QVERIFY2(!anyInk(page, QRect(161, 0, 200, 100)), "a memo line printed past the box's right edge");
    QVERIFY2(!anyInk(page, QRect(100, 41, 60, 40)), "a memo line printed below the box");
}

// A 4-unit-high rule must ink only its top row, from 23 to 23 + 735 - 1 = 757.
void ReportEngineTest::rulesAndOutlinesAreOneUnitWide()
{
    BandReport report;
    report.pageHeader.height = 100;
    report.pageHeader.add<ReportRule>(QRectF(23, 10, 735, 4));
    report.pageHeader.add<ReportRectangle>(QRectF(22, 40, 91, 22));
    const QImage page = rendered(report.generate(letter(), fixedMoment()));

    // The rule: one row of ink from left to left + width, none around it.
    QVERIFY(inked(page, 23, 10) && inked(page, 400, 10) && inked(page, 757, 10));
    QVERIFY(!inked(page, 22, 10) && !inked(page, 758, 10));
    QVERIFY(!anyInk(page, QRect(23, 9, 735, 1)) && !anyInk(page, QRect(23, 11, 735, 3)));

    // The outline: the outermost pixels of the box, nothing inside or outside.
    for (const QPoint corner : {QPoint(22, 40), QPoint(112, 40), QPoint(22, 61), QPoint(112, 61)})
        QVERIFY(inked(page, corner.x(), corner.y()));
    QVERIFY(!anyInk(page, QRect(23, 41, 89, 20)));
    QVERIFY(!anyInk(page, QRect(21, 39, 93, 1)) && !anyInk(page, QRect(21, 62, 93, 1)));
    QVERIFY(!anyInk(page, QRect(21, 40, 1, 22)) && !anyInk(page, QRect(113, 40, 1, 22)));
}

// OnPreview runs while the printer holds the pages: 40 rows give 2 pages, page(2) is valid so
// pages are numbered from 1, page(3) throws; afterwards the count is back to 0, and each preview
// regenerates the report.
void ReportEngineTest::previewHandsThePagesOverAndDiscardsThem()
{
    TQRPrinter& printer = TQRPrinter::instance();
    SampleReport sample(40);
    int shown = 0;
    printer.OnPreview = [&] {
        ++shown;
        QCOMPARE(printer.PageCount(), 2);
        QCOMPARE(printer.title(), QStringLiteral("Sample Chart"));
        QCOMPARE(printer.pageSize(), reportPageSize(defaultReportPageLayout()));
        QVERIFY(!printer.page(2).isNull());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, printer.page(3));
    };
    sample.report.preview();
    sample.report.preview();
    QCOMPARE(shown, 2);
    QCOMPARE(sample.generations, 2);
    QCOMPARE(printer.PageCount(), 0);
    printer.OnPreview = nullptr;
}

void ReportEngineTest::pagesAreDiscardedWhenThePreviewFails()
{
    TQRPrinter& printer = TQRPrinter::instance();
    // The exception from the preview hook must pass out of preview, with the held pages still
    // dropped.
    printer.OnPreview = [] { throw std::runtime_error("the preview window failed"); };
    SampleReport sample(3);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, sample.report.preview());
    QCOMPARE(printer.PageCount(), 0);
    printer.OnPreview = nullptr;
}

void ReportEngineTest::printHandsOverThePagesOfThePreview()
{
    TQRPrinter& printer = TQRPrinter::instance();
    // Kept so the real printing function can be restored once the report is done.
    const auto realPrinting = printer.printPages;
    const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
    printer.printPages = [&](const GeneratedPages& pages) { writePagesToPdf(pages, pdf); };
    // Print is called from inside the preview, when the pages are still held.
    printer.OnPreview = [&] { printer.Print(); };
    SampleReport sample(35);
    sample.report.preview();
    printer.OnPreview = nullptr;
    printer.printPages = realPrinting;

    const QList<PageWords> pages = wordsOf(pdf);
    // 35 rows give 34 on the first page and Row35 alone on the second.
    QCOMPARE(pages.size(), 2);
    QVERIFY(!phraseBox(pages[1], QStringLiteral("Row35")).isEmpty());
}

void ReportEngineTest::pdfThatCannotBeWrittenThrows()
{
    SampleReport sample(3);
    const GeneratedPages pages = sample.report.generate(letter(), fixedMoment());
    // The missing folder makes QPainter::begin fail; the expected warning is declared so it does
    // not count against the test, and writePagesToPdf must throw.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             writePagesToPdf(pages, folder_.filePath(QStringLiteral("no-such-folder/report.pdf"))));
}

QTEST_MAIN(ReportEngineTest)
#include "tst_report_engine.moc"
