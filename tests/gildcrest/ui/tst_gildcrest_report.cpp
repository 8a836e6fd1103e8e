/*
 * Types trades into the main window, generates the profit/loss chart report to a PDF and reads its
 * words back with their positions, checking texts, alignment, boxes, page count, time stamp and
 * locale formats in report units. Other tests drive the print command itself, replacing the
 * preview with TQRPrinter::OnPreview and catching printing through printPages. Init saves the real
 * printPages and swaps in one that fails the test, so only tests that install their own handler
 * may print; cleanup restores it, clears OnPreview and resets the locale. Each PDF gets a fresh
 * numbered name in one temporary folder, so a check never reads an earlier file.
 */
#include "app_frame.h"
#include "main_window.h"
#include "maker.h"
#include "numeric_edit.h"
#include "page_output.h"
#include "payment_chart_report.h"
#include "pdf_words.h"
#include "report_elements.h"
#include "report_printer.h"
#include "test_support.h"
#include "window_test_support.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using common::GeneratedPages;
using common::PrintContext;
using common::ReportFont;
using common::TQRPrinter;
using gildcrest::TfrmMain;
using gildcrest::TQRPaymentChart;
using namespace testsupport;

namespace {

// A trade as the user types it; a commission ending in "%" is entered as a percentage.
struct TypedTrade {
    QString buyPrice;
    QString shares;
    QString buyCommission;
    QString sellPrice;
    QString sellCommission;
};

// The same trade as the accessibility tests: 1009.95 paid, 1250.00 gross and 230.10 net.
const TypedTrade kWorkedExample{"10", "100", "9.95", "12.50", "9.95"};

const QPageLayout& letter()
{
    // Static so a reference can be returned; zero margins keep page and report coordinates the
    // same.
    static const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    return layout;
}

PrintContext momentAt(QTime time)
{
    // A fixed day with a chosen time, so the footer's printed time stamp is predictable, formatted
    // with the US locale.
    return PrintContext{QDateTime(QDate(2026, 3, 4), time), usLocale()};
}

constexpr double kHeaderHeight = 277;
constexpr double kDetailHeight = 24;
// The footer band starts at 748 units; its lines are given as offsets from here.
constexpr double kLetterFooterTop = 1056 - 308;

double blankWidth(int pixelHeight, bool bold)
{
    // The width of one blank in the report font: right-aligned texts end one blank before their
    // edge, and leading blanks shift centred texts.
    return QFontMetricsF(ReportFont{QStringLiteral("Arial"), pixelHeight, bold}.toQFont())
        .horizontalAdvance(QLatin1Char(' '));
}

// The words of the line whose text starts `top` report units down the page.
PageWords lineAt(const PageWords& words, double top)
{
    PageWords line;
    for (const Word& word : words)
        if (qAbs(word.box.top() - top * kPointsPerUnit) < 2)
            line << word;
    return line;
}

// The words of a line that lie between two x positions, in report units.
PageWords between(const PageWords& words, double left, double right)
{
    PageWords inside;
    for (const Word& word : words)
        if (word.box.left() >= left * kPointsPerUnit - 1 && word.box.right() <= right * kPointsPerUnit + 1)
            inside << word;
    return inside;
}

double detailLineTop(int row)
{
    // Text sits 3 units below the top of its detail line: row 0 at 280, row 1 at 304.
    return kHeaderHeight + kDetailHeight * row + 3;
}

// The text of a printed line, its words joined by single blanks.
QString lineText(const PageWords& line)
{
    QStringList texts;
    for (const Word& word : line)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

// A text with every kind of blank as a plain blank, as pdftotext joins words.
QString plainBlanks(QString text)
{
    // Locales may put no-break or narrow no-break spaces into numbers and times; both become plain
    // blanks and simplified collapses runs, so text compares equal to what the PDF reader reports.
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' ')).simplified();
}

// Types each key into whatever has the focus at that moment, as the keyboard does.
void typeKeys(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// Where the box of chart column `column` starts, in report units.
double boxLeft(int column)
{
    // Boxes sit on a 92-unit pitch: column 0 at 22, column 1 at 114, column 7 at 666.
    return 22 + 92 * column;
}

} // namespace

// Needed so QTest::addColumn can store TypedTrade in the data table.
Q_DECLARE_METATYPE(TypedTrade)

class GildcrestReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headerShowsTheTradeInItsColumns_data();
    void headerShowsTheTradeInItsColumns();
    void chartPrintsNineLinesOfTheGridsCells();
    void centredTextsStandOnTheMiddleOfTheRules();
    void noteKeepsItsThreeLinesInsideItsBox();
    void reportIsOnePageOnLetterAndA4();
    void generatingAgainStartsAtTheFirstRowWithTheNewTime();
    void printCommandPreviewsAFreshChartEachTime();
    void printCommandOpensThePreviewWindow_data();
    void printCommandOpensThePreviewWindow();
    void printCommandIsOffUntilTheFirstRecalculation();
    void unreadableFieldIsReportedAndNothingIsShown();
    void commaLocalePrintsItsOwnFormats();

private:
    void showWindow();
    void typeTrade(const TypedTrade& trade);
    QString fieldText(const char* name) const;
    QString gridText(int column, int row) const;
    PageWords printedWords(TQRPaymentChart& chart, const PrintContext& context = momentAt(QTime(14, 5, 9)));
    // The print command with the preview replaced by writing the pages to a
    // PDF file; the words of its one page.
    PageWords previewedWords();

    // One folder for the whole run; files_ numbers the PDFs within it.
    QTemporaryDir folder_;
    int files_ = 0;
    MessageRecorder messages_;
    std::unique_ptr<TfrmMain> window_;
    std::function<void(const GeneratedPages&)> realPrintPages_;
};

void GildcrestReportTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    // Checked once up front, so a missing tool fails with a clear message instead of in every
    // test.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils is missing");
}

void GildcrestReportTest::init()
{
    common::AppFrame::instance().setMessageSeam(&messages_);
    messages_.texts.clear();
    realPrintPages_ = TQRPrinter::instance().printPages;
    // Any print that a test does not expect fails it; tests that print install their own handler.
    TQRPrinter::instance().printPages = [](const GeneratedPages&) { QFAIL("this test prints nothing"); };
    showWindow();
}

void GildcrestReportTest::cleanup()
{
    window_.reset();
    TQRPrinter::instance().printPages = realPrintPages_;
    TQRPrinter::instance().OnPreview = nullptr;
    // The comma test switches to a German locale; restoring it keeps later windows in US formats.
    common::AppFrame::instance().setLocale(usLocale());
    common::AppFrame::instance().setMessageSeam(nullptr);
}

void GildcrestReportTest::showWindow()
{
    window_ = std::make_unique<TfrmMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void GildcrestReportTest::typeTrade(const TypedTrade& trade)
{
    // The buy price has the focus when the window opens; Tab lands on the
    // checked button of a commission pair, and an arrow key there switches
    // to a percentage and moves on into the commission's field.
    const auto commission = [](QString typed) {
        // "1.5%" becomes "1.5": Right arrow switches the pair to per cent and moves into the
        // field. A plain value tabs from the checked button into the field. Either way the value
        // is typed and Tab leaves the field.
        if (typed.endsWith(QLatin1Char('%'))) {
            typed.chop(1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        } else {
            typeKeys(QStringLiteral("\t"));
        }
        typeKeys(typed + QLatin1Char('\t'));
    };
    // The key sequence assumes the window opened with the focus on the buy price.
    QCOMPARE(QApplication::focusWidget(), window_->findChild<QWidget*>(QStringLiteral("edtStockBuyPrice")));
    typeKeys(trade.buyPrice + QLatin1Char('\t') + trade.shares + QLatin1Char('\t'));
    commission(trade.buyCommission);
    typeKeys(trade.sellPrice + QLatin1Char('\t'));
    commission(trade.sellCommission);
    // Checks that the keys landed in the intended fields and were accepted without any message.
    QCOMPARE(fieldText("edtStockShares"), trade.shares);
    QCOMPARE(fieldText("edtStockSellPrice"), trade.sellPrice);
    QVERIFY(messages_.texts.isEmpty());
}

QString GildcrestReportTest::fieldText(const char* name) const
{
    return window_->findChild<common::NumericEdit*>(QString::fromLatin1(name))->text();
}

QString GildcrestReportTest::gridText(int column, int row) const
{
    // QTableWidget::item takes the row first, so the arguments are swapped here.
    return window_->findChild<QTableWidget*>(QStringLiteral("grdSP"))->item(row, column)->text();
}

PageWords GildcrestReportTest::printedWords(TQRPaymentChart& chart, const PrintContext& context)
{
    const QString pdf = folder_.filePath(QStringLiteral("chart-%1.pdf").arg(++files_));
    common::writePagesToPdf(chart.Rep.generate(letter(), context), pdf);
    const QList<PageWords> pages = wordsOf(pdf);
    // QCOMPARE returns from the function it is in, so it runs in a lambda inside this
    // value-returning function; value(0) yields empty words when the page is missing.
    [&] { QCOMPARE(pages.size(), 1); }();
    return pages.value(0);
}

PageWords GildcrestReportTest::previewedWords()
{
    TQRPrinter& printer = TQRPrinter::instance();
    const QString pdf = folder_.filePath(QStringLiteral("previewed-%1.pdf").arg(++files_));
    int previews = 0;
    // Stands in for the preview window: the printer's pages are numbered from 1 and are copied
    // into one PDF.
    printer.OnPreview = [&] {
        ++previews;
        GeneratedPages pages{printer.title(), printer.pageSize(), {}};
        for (int page = 1; page <= printer.PageCount(); ++page)
            pages.pages.push_back(printer.page(page));
        common::writePagesToPdf(pages, pdf);
    };
    QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);
    // Cleared right after the click, so a later print command does not overwrite this file.
    printer.OnPreview = nullptr;
    const QList<PageWords> pages = wordsOf(pdf);
    [&] {
        QCOMPARE(previews, 1);
        QCOMPARE(pages.size(), 1);
    }();
    return pages.value(0);
}

void GildcrestReportTest::headerShowsTheTradeInItsColumns_data()
{
    QTest::addColumn<TypedTrade>("trade");
    QTest::addColumn<QStringList>("buyValues");  // share price, shares, commission, total paid
    QTest::addColumn<QStringList>("sellValues"); // share price, gross profit, commission, net profit

    // A loss: paid 1200 + 13.50 = 1213.50, gross 1075.00, net 1075.00 − 14.00 − 1213.50 = −152.50,
    // in parentheses.
    QTest::newRow("fees, a loss") << TypedTrade{"12", "100", "13.50", "10.75", "14"}
                                  << QStringList{"$12.00", "100", "$13.50", "$1,213.50"}
                                  << QStringList{"$10.75", "$1,075.00", "$14.00", "($152.50)"};
    // 12.03125 prints rounded to $12.03, while the total uses the exact price: 12.03125 × 1600 +
    // 9.95 = 19,259.95; with nothing sold the net is the whole loss.
    QTest::newRow("a price in 32nds, nothing sold")
        << TypedTrade{"12.03125", "1600", "9.95", "0", "0"} << QStringList{"$12.03", "1600", "$9.95", "$19,259.95"}
        << QStringList{"$0.00", "$0.00", "$0.00", "($19,259.95)"};
    // Percentages print as the dollars they come to, under the same heading.
    QTest::newRow("per cent on both sides, 1500 shares")
        << TypedTrade{"20", "1500", "1.5%", "22", "1.5%"} << QStringList{"$20.00", "1500", "$450.00", "$30,450.00"}
        << QStringList{"$22.00", "$33,000.00", "$495.00", "$2,055.00"};
}

void GildcrestReportTest::headerShowsTheTradeInItsColumns()
{
    QFETCH(TypedTrade, trade);
    QFETCH(QStringList, buyValues);
    QFETCH(QStringList, sellValues);
    typeTrade(trade);
    TQRPaymentChart chart(*window_);
    const PageWords words = printedWords(chart);

    struct Printed {
        QString text;
        double top;
        double rightEdge;
        bool bold;
    };
    // Right-aligned: each text ends one blank of its font before its column's right edge.
    QList<Printed> expected{
        {"BUY", 136, 120, true},          {"Share Price", 136, 235, false}, {"No. Shares", 136, 378, false},
        {"Commission", 136, 530, false},  {"Total Paid", 136, 662, false},  {"SELL", 215, 120, true},
        {"Share Price", 215, 235, false}, {"Gross Profit", 215, 378, false}, {"Commission", 215, 530, false},
        {"Net Profit", 215, 662, false},
    };
    // Right edges of the four value columns; the BUY and SELL labels end at 120.
    const double columnEdges[] = {235, 378, 530, 662};
    for (int column = 0; column < 4; ++column)
        expected << Printed{buyValues[column], 156, columnEdges[column], true};
    for (int column = 0; column < 4; ++column)
        expected << Printed{sellValues[column], 235, columnEdges[column], true};
    for (const Printed& label : expected) {
        // Columns are more than 110 units apart: a text found there is its column's.
        const PageWords line = lineAt(words, label.top);
        const QRectF box = phraseBox(between(line, label.rightEdge - 110, label.rightEdge), label.text);
        QVERIFY2(!box.isEmpty(), qPrintable(label.text + QStringLiteral(" missing on ") + lineText(line)));
        // Expected right end: the column edge less one blank of the 13-pixel font, bold or not as
        // the text is, converted to points.
        const double right = (label.rightEdge - blankWidth(13, label.bold)) * kPointsPerUnit;
        QVERIFY2(qAbs(box.right() - right) < kPointTolerance,
                 qPrintable(QStringLiteral("%1 ends at %2 units").arg(label.text).arg(box.right() / kPointsPerUnit)));
    }
    // Nothing else on the header's lines, left to right.
    for (const double top : {136.0, 156.0, 215.0, 235.0}) {
        QStringList texts;
        for (const Printed& label : expected)
            if (label.top == top)
                texts << label.text;
        // Comparing the whole line in order also catches stray or misplaced text.
        QCOMPARE(lineText(lineAt(words, top)), texts.join(QLatin1Char(' ')));
    }
}

void GildcrestReportTest::chartPrintsNineLinesOfTheGridsCells()
{
    typeTrade(kWorkedExample);
    TQRPaymentChart chart(*window_);
    // What each detail line's labels held when the engine printed it: the
    // PDF keeps no blanks, so the captions are compared as they were.
    QList<QStringList> captions;
    // Wraps the engine's row supplier: after each call that yields a row, it snapshots the column
    // labels' captions as they will be printed.
    const auto supplyRow = chart.Rep.needData;
    chart.Rep.needData = [&] {
        const bool more = supplyRow();
        if (more) {
            QStringList line;
            for (const common::ReportLabel* label : chart.lblColumn)
                line << label->caption();
            captions << line;
        }
        return more;
    };
    const GeneratedPages pages = chart.Rep.generate(letter(), momentAt(QTime(14, 5, 9)));
    const QString pdf = folder_.filePath(QStringLiteral("chart-lines.pdf"));
    common::writePagesToPdf(pages, pdf);
    const PageWords words = wordsOf(pdf).value(0);

    // Nine rows, each caption equal to the window grid's cell, leading blanks included: " $230.10"
    // has one and "  $11.75" two.
    QCOMPARE(captions.size(), 9);
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 8; ++column)
            QCOMPARE(captions[row][column], gridText(column, row));
    QCOMPARE(captions[0][0], QStringLiteral(" Buy / Sell"));
    QCOMPARE(captions[1][4], QStringLiteral(" $230.10"));
    QCOMPARE(captions[0][1], QStringLiteral("  $11.75"));

    // On paper: each cell centred in its box, its leading blanks included.
    const double blank = blankWidth(12, false);
    for (int row = 0; row < 9; ++row) {
        const PageWords line = lineAt(words, detailLineTop(row));
        for (int column = 0; column < 8; ++column) {
            const QString caption = captions[row][column];
            const QString shown = caption.trimmed();
            const QRectF box = phraseBox(between(line, boxLeft(column), boxLeft(column) + 91), shown);
            QVERIFY2(!box.isEmpty(),
                     qPrintable(QStringLiteral("row %1, column %2: %3").arg(row).arg(column).arg(shown)));
            const qsizetype leading = caption.indexOf(shown);
            // The box interior starts 1 unit in and is 89 wide, so its middle is at boxLeft +
            // 45.5; leading blanks print invisibly, shifting the visible text right by half a
            // blank each.
            const double centre = boxLeft(column) + 1 + 89 / 2.0 + leading * blank / 2;
            QVERIFY2(qAbs(box.center().x() - centre * kPointsPerUnit) < kPointTolerance,
                     qPrintable(QStringLiteral("row %1, column %2 centred at %3 units")
                                    .arg(row)
                                    .arg(column)
                                    .arg(box.center().x() / kPointsPerUnit)));
        }
    }
    // No text where a tenth line would start.
    QVERIFY(lineAt(words, detailLineTop(9)).isEmpty());

    // Nine lines of eight boxes side by side at a pitch of 92 units, and no tenth line.
    QImage page(pages.pageSize.toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawPicture(0, 0, pages.pages.front());
    painter.end();
    // A pixel counts as ink when its gray level is below half.
    const auto inked = [&page](double x, double y) { return qGray(page.pixel(int(x), int(y))) < 128; };
    for (int row = 0; row <= 9; ++row) {
        const double top = kHeaderHeight + kDetailHeight * row;
        for (int column = 0; column < 8; ++column) {
            // Ink at the top-left corner and at 90 across and 21 down, with none at 91 across in
            // the gap before the next box, marks a drawn box; row 9 must have none.
            const bool boxed = inked(boxLeft(column), top) && inked(boxLeft(column) + 90, top + 21)
                               && !inked(boxLeft(column) + 91, top + 10);
            QVERIFY2(boxed == (row < 9), qPrintable(QStringLiteral("box of row %1, column %2").arg(row).arg(column)));
        }
    }
}

void GildcrestReportTest::centredTextsStandOnTheMiddleOfTheRules()
{
    typeTrade(kWorkedExample);
    TQRPaymentChart chart(*window_);
    const PrintContext moment = momentAt(QTime(14, 5, 9));
    const PageWords words = printedWords(chart, moment);

    struct Centred {
        QString text;
        double top;    // from the top of the page
        double centre; // the middle of the element's box
    };
    const QList<Centred> expected{
        {"Stock Profit / Loss Chart", 68, 390.5},
        {"Quintmoor Software", kLetterFooterTop + 57, 390.5},
        {QString::fromUtf16(common::kMakerHost), kLetterFooterTop + 85, 390},
        {"Gildcrest 32", kLetterFooterTop + 200, 390.5},
        {QString::fromUtf16(common::kMakerPostalAddress), kLetterFooterTop + 232, 390.5},
        {plainBlanks(common::ReportDateTime::text(moment)), kLetterFooterTop + 248, 390},
    };
    for (const Centred& label : expected) {
        // The whole line: each of these texts stands alone on its line.
        const PageWords line = lineAt(words, label.top);
        // Comparing the whole line shows that each of these texts stands alone on its line.
        QCOMPARE(plainBlanks(lineText(line)), label.text);
        QRectF box;
        for (const Word& word : line)
            box |= word.box;
        QVERIFY2(qAbs(box.center().x() - label.centre * kPointsPerUnit) < kPointTolerance,
                 qPrintable(QStringLiteral("%1 centred at %2 units")
                                .arg(label.text)
                                .arg(box.center().x() / kPointsPerUnit)));
    }
    // The US format gives a short date and a 24-hour time with seconds.
    QVERIFY(plainBlanks(common::ReportDateTime::text(moment)).startsWith(QLatin1String("Printed at 3/4/26 2:05:09")));
}

void GildcrestReportTest::noteKeepsItsThreeLinesInsideItsBox()
{
    typeTrade(kWorkedExample);
    TQRPaymentChart chart(*window_);
    const PageWords words = printedWords(chart);
    const QStringList note = gildcrest::promotionalNote();
    QCOMPARE(note.size(), 3);
    // The memo box in units: left 126, top 114 below the footer's start, 535 wide, 71 tall.
    const QRectF memo(126, kLetterFooterTop + 114, 535, 71);
    double previousTop = 0;
    for (const QString& text : note) {
        // The note's lines must be of a length that fits its box when printed.
        QVERIFY2(text.size() >= 75 && text.size() <= 100, qPrintable(text));
        const QRectF box = phraseBox(words, text);
        QVERIFY2(!box.isEmpty(), qPrintable(text));
        QVERIFY(qAbs(box.left() - memo.left() * kPointsPerUnit) < kPointTolerance);
        // The memo never wraps and cuts what passes its box: a line must fit.
        QVERIFY2(box.right() < memo.right() * kPointsPerUnit, qPrintable(text));
        // Each line lies below the one before and within the box's top and bottom.
        QVERIFY(box.top() > previousTop && box.top() >= memo.top() * kPointsPerUnit - 1);
        QVERIFY(box.bottom() <= memo.bottom() * kPointsPerUnit);
        previousTop = box.top();
    }
    QVERIFY(note.join(QLatin1Char(' ')).contains(QString::fromUtf16(common::kMakerHost)));
    QVERIFY(note.join(QLatin1Char(' ')).contains(QLatin1String("Vellumry")));
}

void GildcrestReportTest::reportIsOnePageOnLetterAndA4()
{
    typeTrade(kWorkedExample);
    TQRPaymentChart chart(*window_);
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    for (const QPageLayout& paper : {letter(), a4}) {
        // Both paper sizes must fit the report on one page with the same job title.
        const GeneratedPages pages = chart.Rep.generate(paper, momentAt(QTime(9, 0)));
        QCOMPARE(pages.pages.size(), std::size_t(1));
        QCOMPARE(pages.title, QStringLiteral("of Stock Profit / Loss Chart"));
    }
}

void GildcrestReportTest::generatingAgainStartsAtTheFirstRowWithTheNewTime()
{
    typeTrade(kWorkedExample);
    TQRPaymentChart chart(*window_);
    // The first run is discarded; the second must start again at row 0 and carry its own time, not
    // the first run's.
    printedWords(chart, momentAt(QTime(9, 15, 0)));
    const PrintContext second = momentAt(QTime(16, 40, 27));
    const PageWords words = printedWords(chart, second);
    for (int row = 0; row < 9; ++row)
        QVERIFY2(!lineAt(words, detailLineTop(row)).isEmpty(), qPrintable(QString::number(row)));
    QVERIFY(!phraseBox(lineAt(words, detailLineTop(0)), QStringLiteral("Buy / Sell")).isEmpty());
    QCOMPARE(plainBlanks(lineText(lineAt(words, kLetterFooterTop + 248))),
             plainBlanks(common::ReportDateTime::text(second)));
}

void GildcrestReportTest::printCommandPreviewsAFreshChartEachTime()
{
    typeTrade(kWorkedExample);
    const QDateTime firstStart = QDateTime::currentDateTime();
    const PageWords first = previewedWords();
    QCOMPARE(TQRPrinter::instance().PreviewCaption, QStringLiteral("Preview of Stock Profit / Loss Chart"));
    QCOMPARE(TQRPrinter::instance().ProgressCaption, QStringLiteral("Preparing Stock Profit / Loss Chart"));
    QVERIFY(!phraseBox(lineAt(first, 235), QStringLiteral("$12.50")).isEmpty());

    // A later second, and a new sell price typed over the old one.
    QTRY_VERIFY(QDateTime::currentDateTime().toSecsSinceEpoch() > firstStart.toSecsSinceEpoch() + 1);
    auto* sellPrice = window_->findChild<common::NumericEdit*>(QStringLiteral("edtStockSellPrice"));
    sellPrice->setFocus(Qt::TabFocusReason);
    sellPrice->selectAll();
    typeKeys(QStringLiteral("13"));
    // 13 × 100 = 1300, less 9.95 and 1009.95 gives 280.10.
    QCOMPARE(fieldText("edtStockProfit"), QStringLiteral("280.10"));
    const QDateTime secondStart = QDateTime::currentDateTime();
    const PageWords second = previewedWords();
    const QDateTime secondEnd = QDateTime::currentDateTime();

    QVERIFY(!phraseBox(lineAt(second, 235), QStringLiteral("$13.00")).isEmpty());
    QVERIFY(!phraseBox(lineAt(second, 235), QStringLiteral("$1,300.00")).isEmpty());
    for (int row = 0; row < 9; ++row)
        QVERIFY2(!lineAt(second, detailLineTop(row)).isEmpty(), qPrintable(QString::number(row)));
    QVERIFY(!phraseBox(lineAt(second, detailLineTop(0)), QStringLiteral("Buy / Sell")).isEmpty());
    QVERIFY(!phraseBox(lineAt(second, detailLineTop(1)), gridText(4, 1).trimmed()).isEmpty());

    const QString printedAt = plainBlanks(lineText(lineAt(second, kLetterFooterTop + 248)));
    QVERIFY(printedAt != plainBlanks(lineText(lineAt(first, kLetterFooterTop + 248))));
    bool ofTheSecondPreview = false;
    // Every whole second from the second preview's start, milliseconds dropped, to its end; the
    // printed time must match one of them.
    for (QDateTime moment = secondStart.addMSecs(-secondStart.time().msec()); moment <= secondEnd;
         moment = moment.addSecs(1))
        ofTheSecondPreview |= printedAt == plainBlanks(common::ReportDateTime::text(
                                               PrintContext{moment, common::AppFrame::instance().locale()}));
    QVERIFY2(ofTheSecondPreview, qPrintable(printedAt));
}

void GildcrestReportTest::printCommandOpensThePreviewWindow_data()
{
    QTest::addColumn<bool>("fromTheMenu");
    QTest::addColumn<int>("key"); // pressed with Alt in the preview
    QTest::newRow("tool button, Alt+C closes") << false << int(Qt::Key_C);
    QTest::newRow("Alt+F then P, Alt+C closes") << true << int(Qt::Key_C);
    QTest::newRow("Alt+F then P, Alt+P prints") << true << int(Qt::Key_P);
}

void GildcrestReportTest::printCommandOpensThePreviewWindow()
{
    QFETCH(bool, fromTheMenu);
    QFETCH(int, key);
    typeKeys(QStringLiteral("7"));

    QList<GeneratedPages> printed;
    TQRPrinter::instance().printPages = [&](const GeneratedPages& pages) { printed << pages; };
    QString caption;
    QString pageLabel;
    // Waits for the modal preview, reads it and presses the key; closes
    // whatever modal window is still open after ten seconds.
    QTimer driver;
    driver.setInterval(20);
    // Polls every 20 ms for a visible modal window, then stops first so the key is pressed only
    // once.
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        driver.stop();
        caption = modal->windowTitle();
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("Label1")))
            pageLabel = label->text();
        QTest::keyClick(modal, Qt::Key(key), Qt::AltModifier);
    });
    QTimer rescue;
    // If the key does not close the preview within ten seconds, this closes whatever modal is
    // open; if it is still pending afterwards, the key did the closing.
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(10000);

    if (fromTheMenu) {
        QTest::keyClick(window_.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Started before P, because P opens the modal preview, which blocks until it is closed.
        driver.start();
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
    } else {
        // Started before the click for the same reason: the click does not return while the
        // preview is open.
        driver.start();
        QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);
    }
    QVERIFY2(rescue.isActive(), "the preview did not close by its key");

    QCOMPARE(caption, QStringLiteral("Print Preview - Gildcrest, 1.0.03"));
    QCOMPARE(pageLabel, QStringLiteral("Page 1 of 1"));
    QVERIFY(!QApplication::activeModalWidget());
    // After the preview closes, the printer holds no pages.
    QCOMPARE(TQRPrinter::instance().PageCount(), 0); // the pages went with the preview
    if (key == Qt::Key_P) {
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed[0].title, QStringLiteral("of Stock Profit / Loss Chart"));
        QCOMPARE(printed[0].pages.size(), std::size_t(1));
    } else {
        QVERIFY(printed.isEmpty());
    }
    QVERIFY(messages_.texts.isEmpty());
}

void GildcrestReportTest::printCommandIsOffUntilTheFirstRecalculation()
{
    int previews = 0;
    TQRPrinter::instance().OnPreview = [&] { ++previews; };
    auto* printButton = window_->findChild<QToolButton*>(QStringLiteral("btnPrint"));
    // Before any recalculation the button is disabled, and clicking it opens nothing.
    QVERIFY(!printButton->isEnabled());
    QTest::mouseClick(printButton, Qt::LeftButton);
    // Alt+F, P finds the entry disabled; two Escapes close the menu and leave the menu bar.
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
    // P on the disabled entry does nothing, so the menu is still open.
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), window_->findChild<QWidget*>(QStringLiteral("edtStockBuyPrice")));
    QCOMPARE(previews, 0);
    // Visiting the menus is no exit from the field: nothing was calculated.
    QVERIFY(!printButton->isEnabled());

    typeKeys(QStringLiteral("5"));
    // One typed digit recalculates, which enables printing.
    QVERIFY(printButton->isEnabled());
    QTest::mouseClick(printButton, Qt::LeftButton);
    QCOMPARE(previews, 1);
}

void GildcrestReportTest::unreadableFieldIsReportedAndNothingIsShown()
{
    typeTrade(kWorkedExample);
    int previews = 0;
    TQRPrinter::instance().OnPreview = [&] { ++previews; };
    // The fields refuse such text when typed; put there by other code, the
    // recalculation reports it, and so does the print command after it.
    window_->findChild<common::NumericEdit*>(QStringLiteral("edtStockShares"))->setText(QStringLiteral("12abc"));
    const QStringList unidentified{QStringLiteral("An unidentified error has occurred.")};
    QCOMPARE(messages_.texts, unidentified);
    QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);
    QCOMPARE(messages_.texts, unidentified + unidentified);
    QCOMPARE(previews, 0);
}

void GildcrestReportTest::commaLocalePrintsItsOwnFormats()
{
    // The locale must be set before the window is created, so the new window's fields accept and
    // show comma decimals.
    window_.reset();
    common::AppFrame::instance().setLocale(germanLocale());
    showWindow();
    // 12,03125 × 1600 + 9,95 = 19.259,95 paid; 12,5 × 1600 = 20.000,00 gross; net 20.000,00 − 9,95
    // − 19.259,95 = 730,10.
    typeTrade(TypedTrade{"12,03125", "1600", "9,95", "12,5", "9,95"});
    TQRPaymentChart chart(*window_);
    const PrintContext moment{QDateTime(QDate(2026, 3, 4), QTime(14, 5, 9)), germanLocale()};
    const PageWords words = printedWords(chart, moment);
    const QString buyLine = plainBlanks(lineText(lineAt(words, 156)));
    QCOMPARE(buyLine, QStringLiteral("12,03 € 1600 9,95 € 19.259,95 €"));
    QCOMPARE(plainBlanks(lineText(lineAt(words, 235))), QStringLiteral("12,50 € 20.000,00 € 9,95 € 730,10 €"));
    QCOMPARE(plainBlanks(lineText(lineAt(words, kLetterFooterTop + 248))),
             QStringLiteral("Printed at 04.03.26 14:05:09"));
}

// The moc include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(GildcrestReportTest)
#include "tst_gildcrest_report.moc"
