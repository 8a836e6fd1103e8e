#include "chart_grid.h"

#include "app_frame.h"
#include "clipboard_table.h"
#include "fitted_text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

namespace gildcrest {

namespace {

// Qt draws a grid line inside each section; the chart's sizes are without it.
constexpr int kGridLine = 1;
constexpr int kTextInset = 2;

QRect textArea(const QRect& cell)
{
    return cell.adjusted(kTextInset, kTextInset, -kTextInset, 0);
}

bool fitsCell(const QFontMetrics& metrics, const QString& text, const QRect& cell)
{
    return metrics.horizontalAdvance(text) <= textArea(cell).width();
}

// A loss cut at its left edge would lose its parenthesis and read as a profit.
QFont fittedFont(const QFont& font, const QString& text, const QRect& cell)
{
    return fitsCell(QFontMetrics(font), text, cell) ? font : common::fontToFit(font, text, textArea(cell).width());
}

class ChartCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* grid = static_cast<const QTableWidget*>(parent());
        const int column = index.column();
        const int row = index.row();
        const bool header = column == 0 || row == 0;
        const bool selected = column == kSelectedCell.column && row == kSelectedCell.row;
        const bool gridFocused = grid->hasFocus();

        QColor background = option.palette.color(header ? QPalette::Button : QPalette::Base);
        if (isHighlightedCell(column, row))
            background = Qt::yellow;
        QColor textColour = option.palette.color(QPalette::WindowText);
        if (selected && !gridFocused)
            textColour = Qt::red;

        painter->save();
        painter->fillRect(option.rect, background);
        painter->setPen(textColour);
        const QString text = index.data().toString();
        painter->setFont(fittedFont(option.font, text, option.rect));
        painter->drawText(textArea(option.rect), Qt::AlignHCenter | Qt::AlignTop, text);
        if (selected && gridFocused) {
            QStyleOptionFocusRect focus;
            focus.initFrom(grid);
            focus.rect = option.rect.adjusted(1, 1, -1, -1);
            focus.backgroundColor = background;
            grid->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, grid);
        }
        painter->restore();
    }
};

// A cell measures its text and composes its spoken name only when asked:
// every keystroke refills the chart, and doing either for all its cells each
// time would cost more than the whole recalculation.
class ChartCellItem final : public QTableWidgetItem {
public:
    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleTextRole)
            return spokenName();
        if (role == Qt::ToolTipRole) {
            const QTableWidget* grid = tableWidget();
            const bool fits = fitsCell(QFontMetrics(grid->font()), text(), grid->visualItemRect(this));
            return fits ? QVariant() : QVariant(text());
        }
        return QTableWidgetItem::data(role);
    }

private:
    // A screen reader moving through the grid hears each profit with the
    // prices it belongs to: "Buy $10.25, sell $12.50: $205.10".
    QString spokenName() const
    {
        const QTableWidget* grid = tableWidget();
        const int cellRow = row();
        const int cellColumn = column();
        const QString own = text().trimmed();
        const auto header = [grid](int headerRow, int headerColumn) {
            return grid->item(headerRow, headerColumn)->text().trimmed();
        };
        if (cellRow == 0 && cellColumn == 0)
            return own;
        if (cellRow == 0)
            return QStringLiteral("Sell %1").arg(own);
        if (cellColumn == 0)
            return QStringLiteral("Buy %1").arg(own);
        return QStringLiteral("Buy %1, sell %2: %3").arg(header(cellRow, 0), header(0, cellColumn), own);
    }
};

} // namespace

ChartGrid::ChartGrid(QWidget* parent) : QTableWidget(kChartRows, kChartColumns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kChartRowHeight + kGridLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::ClickFocus);
    setWordWrap(false);
    setItemDelegate(new ChartCellDelegate(this));
    for (int row = 0; row < kChartRows; ++row)
        for (int column = 0; column < kChartColumns; ++column)
            setItem(row, column, new ChartCellItem);
    setColumnWidths();
    selectEnteredPriceCell();

    connect(this, &QTableWidget::cellClicked, this, &ChartGrid::cellChosen);
    connect(this, &QTableWidget::currentCellChanged, this, &ChartGrid::cellChosen);

    // One command for the key and the menu entry, so the menu shows the key.
    copyAction_ = new QAction(QStringLiteral("&Copy Chart"), this);
    copyAction_->setObjectName(QStringLiteral("mnuChartCopy"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copyAction_);
    connect(copyAction_, &QAction::triggered, this, common::AppFrame::instance().guarded([this] { copyChart(); }));
}

void ChartGrid::showChart(const ProfitChart& chart)
{
    for (int row = 0; row < kChartRows; ++row)
        for (int column = 0; column < kChartColumns; ++column)
            item(row, column)->setText(chart.text(column, row));
}

void ChartGrid::setColumnWidths()
{
    setColumnWidth(0, kHeaderColumnWidth + kGridLine);
    for (int column = 1; column < kChartColumns; ++column)
        setColumnWidth(column, kDataColumnWidth + kGridLine);
}

void ChartGrid::selectEnteredPriceCell()
{
    const QSignalBlocker quiet(this);
    setCurrentCell(kSelectedCell.row, kSelectedCell.column);
    viewport()->update();
}

void ChartGrid::copyChart()
{
    common::ClipboardTable rows;
    for (int row = 0; row < kChartRows; ++row) {
        QStringList cells;
        for (int column = 0; column < kChartColumns; ++column)
            cells << item(row, column)->text();
        rows.push_back({cells});
    }
    auto* data = new QMimeData;
    data->setText(common::tabSeparatedText(rows));
    data->setHtml(common::htmlTableText(rows));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ChartGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The chart's own menu, in place of the window's.
    showContextMenu(event->globalPos());
}

void ChartGrid::keyPressEvent(QKeyEvent* event)
{
    // The menu key and Shift+F10 open the menu at the selected cell. Where
    // the platform turns the menu key into a context menu event as well,
    // that event comes first, and this key then goes to the open menu.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        const QRect cell = visualRect(currentIndex());
        showContextMenu(viewport()->mapToGlobal(cell.center()));
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void ChartGrid::showContextMenu(const QPoint& globalPos)
{
    if (!contextMenu_) {
        contextMenu_ = new QMenu(this);
        contextMenu_->setObjectName(QStringLiteral("mnuChartPopup"));
        contextMenu_->addAction(copyAction_);
    }
    contextMenu_->popup(globalPos);
}

QFont ChartGrid::cellFont(int column, int row) const
{
    const QTableWidgetItem* cell = item(row, column);
    return fittedFont(font(), cell->text(), visualRect(indexFromItem(cell)));
}

} // namespace gildcrest
