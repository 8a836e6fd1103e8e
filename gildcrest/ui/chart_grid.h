#pragma once

#include "profit_chart.h"

#include <QTableWidget>

class QMenu;

namespace gildcrest {

// The net-profit chart on screen: header cells in the button face colour,
// the entered prices' column and row in yellow, and the cell of the entered
// prices always selected, red on yellow while the grid has no focus.
// Cells cannot be edited; the grid is reached by a click, never by Tab.
// An amount too wide for its cell is drawn smaller rather than cut, and
// its tool tip shows it at full size. Ctrl+C and the grid's own context
// menu copy the whole chart, for a spreadsheet to paste as a table.
class ChartGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit ChartGrid(QWidget* parent = nullptr);

    void showChart(const ProfitChart& chart);
    void setColumnWidths();
    // Makes the entered prices' cell the selected one, without a click event.
    void selectEnteredPriceCell();
    // The font the cell's text is drawn in: the grid's own, made smaller
    // for a text too wide to fit between the cell's margins.
    QFont cellFont(int column, int row) const;

    // Puts every cell's text, as shown, on the clipboard: tab-separated
    // lines and an HTML table.
    void copyChart();

signals:
    // A click on a cell or a move of the current cell with the keyboard.
    void cellChosen();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showContextMenu(const QPoint& globalPos);

    QAction* copyAction_ = nullptr;
    // Made when first asked for: most runs never open it.
    QMenu* contextMenu_ = nullptr;
};

} // namespace gildcrest
