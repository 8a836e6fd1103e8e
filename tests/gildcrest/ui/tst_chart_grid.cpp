/*
 * Checks how the chart grid draws a profit chart's texts and how it exposes them. ShownChart
 * builds a grid at a fixed font and size and shows a cleaned chart with one text set. The tests
 * then compare the font the grid picks for a cell, the pixels it paints, the tooltip it offers and
 * the names it reports to accessibility tools. A text too wide for its cell must be drawn in a
 * smaller font of the same family, with the full text as tooltip; a text that fits keeps the
 * grid's font and has no tooltip.
 */
#include "chart_grid.h"
#include "form_parts.h"
#include "profit_chart.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include <utility>

using gildcrest::ChartGrid;
using gildcrest::ProfitChart;

namespace {

// Margin in pixels between a cell's edge and its text, on each side.
constexpr int kTextInset = 2;

// The grid as the main window sets it up, showing a chart with one text
// written into it.
struct ShownChart {
    ChartGrid grid;

    ShownChart(int column, int row, const QString& text)
    {
        grid.setFont(common::arialFont(11));
        grid.resize(622, 175);
        ProfitChart chart;
        gildcrest::cleanChart(chart);
        chart.setText(column, row, text);
        grid.showChart(chart);
    }
    // The model is indexed row first, so the column and row arguments swap places here.
    QRect cell(int column, int row) const { return grid.visualRect(grid.model()->index(row, column)); }
    // The room left for text, e.g. a 76-pixel cell leaves 76 − 2 × 2 = 72 pixels.
    int textWidth(int column, int row) const { return cell(column, row).width() - 2 * kTextInset; }
};

// True when any pixel in column x, from top to bottom both inclusive, differs from the background
// colour.
bool hasInk(const QImage& image, int x, int top, int bottom, QRgb background)
{
    for (int y = top; y <= bottom; ++y)
        if (image.pixel(x, y) != background)
            return true;
    return false;
}

} // namespace

class ChartGridTest : public QObject {
    Q_OBJECT

private slots:
    void tooWideATextIsDrawnSmallerUntilItFits_data();
    void tooWideATextIsDrawnSmallerUntilItFits();
    void aTextThatFitsKeepsTheFontAndShowsNoToolTip();
    void cellTextsReachAssistiveTools();
};

void ChartGridTest::tooWideATextIsDrawnSmallerUntilItFits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("a loss in the entered prices' cell") << 4 << 1 << " ($250,750,001.10)";
    QTest::newRow("a loss in a white cell") << 2 << 5 << " ($250,750,001.10)";
    QTest::newRow("a sell price header") << 7 << 0 << "  ($1,234,567,890.00)";
    QTest::newRow("a buy price header") << 0 << 8 << " ($123,456.75)";
}

void ChartGridTest::tooWideATextIsDrawnSmallerUntilItFits()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    ShownChart shown(column, row, text);
    const QFont normal = shown.grid.font();
    // Guards each row's premise: at the grid's own font the text must overflow, or the rest of the
    // test would prove nothing.
    QVERIFY2(QFontMetrics(normal).horizontalAdvance(text) > shown.textWidth(column, row), "fits anyway");

    const QFont drawn = shown.grid.cellFont(column, row);
    // Smaller by pixel size and still the same family: the grid shrinks the font rather than
    // switching to another.
    QVERIFY(drawn.pixelSize() < normal.pixelSize());
    QCOMPARE(drawn.family(), normal.family());
    QVERIFY(QFontMetrics(drawn).horizontalAdvance(text) <= shown.textWidth(column, row));
    // The item is indexed row first; its tooltip carries the whole text at the size the cell could
    // not show.
    QCOMPARE(shown.grid.item(row, column)->toolTip(), text);

    // On screen: nothing of it is cut at the cell's margins, where a cut text
    // would run into them.
    const QImage image = shown.grid.viewport()->grab().toImage();
    const QRect cell = shown.cell(column, row);
    // The background is sampled just inside the cell's bottom-left corner, where no text is
    // expected.
    const QRgb background = image.pixel(cell.left() + 1, cell.bottom() - 1);
    const int top = cell.top() + kTextInset;
    // No ink in the pixel columns at the left and right margins: a text cut off by clipping would
    // reach them.
    QVERIFY(!hasInk(image, cell.left() + kTextInset, top, cell.bottom(), background));
    QVERIFY(!hasInk(image, cell.right() - kTextInset, top, cell.bottom(), background));
    int inked = 0;
    for (int x = cell.left() + kTextInset; x <= cell.right() - kTextInset; ++x)
        inked += hasInk(image, x, top, cell.bottom(), background);
    // More than half of the text area's columns must carry ink, so the text was really drawn and
    // not shrunk to a sliver or left out.
    QVERIFY(inked > shown.textWidth(column, row) / 2);

    // Hovering shows the whole text at full size.
    QHelpEvent hover(QEvent::ToolTip, cell.center(), shown.grid.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(shown.grid.viewport(), &hover);
    // The tooltip shows up through the event loop, so the comparison is retried until it does;
    // hiding it afterwards keeps it out of the next test.
    QTRY_COMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

void ChartGridTest::aTextThatFitsKeepsTheFontAndShowsNoToolTip()
{
    ShownChart shown(4, 1, QStringLiteral(" ($250,750,001.10)"));
    ProfitChart chart;
    gildcrest::cleanChart(chart);
    chart.setText(4, 1, QStringLiteral(" ($230.10)"));
    chart.setText(7, 0, QStringLiteral("  $12.75"));
    // A second chart replaces the first: the smaller font and tooltip of the wide text at (4, 1)
    // must not carry over to the short one.
    shown.grid.showChart(chart);

    // (0, 8) holds the text the cleaned chart gives it, checked alongside the two set here.
    for (const auto& [column, row] : {std::pair{4, 1}, std::pair{7, 0}, std::pair{0, 8}}) {
        QCOMPARE(shown.grid.cellFont(column, row), shown.grid.font());
        QVERIFY(shown.grid.item(row, column)->toolTip().isEmpty());
    }
    const QRect cell = shown.cell(4, 1);
    QHelpEvent hover(QEvent::ToolTip, cell.center(), shown.grid.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(shown.grid.viewport(), &hover);
    QVERIFY(QToolTip::text().isEmpty());
}

void ChartGridTest::cellTextsReachAssistiveTools()
{
    const QString loss = QStringLiteral(" ($250,750,001.10)");
    ShownChart shown(4, 1, loss);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&shown.grid);
    QVERIFY(grid && grid->tableInterface());
    // cellAt takes the row first: this is column 4, row 1.
    QAccessibleInterface* lossCell = grid->tableInterface()->cellAt(1, 4);
    QVERIFY(lossCell);
    // A body cell's name joins the buy price of its row header and the sell price of its column
    // header with its own text; header cells are named by their side and price alone.
    QCOMPARE(lossCell->text(QAccessible::Name), "Buy $0.00, sell $0.00: ($250,750,001.10)");
    QCOMPARE(grid->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), "Sell ($0.75)");
    QCOMPARE(grid->tableInterface()->cellAt(8, 0)->text(QAccessible::Name), "Buy $1.75");
    QCOMPARE(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "Buy / Sell");
}

QTEST_MAIN(ChartGridTest)
#include "tst_chart_grid.moc"
