/*
 * Copies the profit chart out of a live main window the way a user would, then checks the
 * clipboard. Each test gets a fresh window and an empty clipboard from init. typeTrade enters a
 * trade from the keyboard, and verifyClipboardHoldsTheChart compares the copied plain text and
 * HTML with the texts the grid shows. The copy is reached through Ctrl+C in the chart, through the
 * chart's own context menu opened four ways, and through the File menu while a field keeps the
 * focus; Ctrl+C in a field must still copy only that field.
 */
#include "app_frame.h"
#include "html_table_reader.h"
#include "main_window.h"
#include "numeric_edit.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>

#include <memory>

using gildcrest::TfrmMain;

namespace {

// Takes the list by value and returns a trimmed copy, so the caller's texts stay as shown.
QStringList trimmed(QStringList texts)
{
    for (QString& text : texts)
        text = text.trimmed();
    return texts;
}

} // namespace

// Copying the chart from the running window, as a user does: Ctrl+C in the
// chart, or its own context menu opened by the keyboard or the mouse.
class ChartGridCopyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ctrlCCopiesEveryCellAsShown();
    void contextMenuEntryCopiesTheChart_data();
    void contextMenuEntryCopiesTheChart();
    void ctrlCInAFieldStillCopiesTheField();
    void fileMenuCopiesTheChartFromTheKeyboard();

private:
    // Looked up on each call, so it always finds the grid of the current window.
    QTableWidget* grid() const { return window->findChild<QTableWidget*>(QStringLiteral("grdSP")); }
    // The shown texts, row by row.
    QList<QStringList> shownCells() const;
    void typeTrade();
    void typeTradeAndClickTheChart();
    void verifyClipboardHoldsTheChart();

    // Records every message the window shows; cleanup fails the test if there was one.
    testsupport::MessageRecorder messages;
    std::unique_ptr<TfrmMain> window;
};

void ChartGridCopyTest::init()
{
    // Messages go to the recorder before the window exists, so nothing shown at start-up is
    // missed.
    common::AppFrame::instance().setMessageSeam(&messages);
    messages.texts.clear();
    // An empty clipboard lets the context menu test tell that opening the menu did not already
    // copy.
    QGuiApplication::clipboard()->clear();
    window = std::make_unique<TfrmMain>();
    window->show();
    // Keys go to the focus widget, so the window must be active before a test types.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void ChartGridCopyTest::cleanup()
{
    // A menu left open would outlive the window and catch the next test's input, so it is closed
    // first.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window.reset();
    // Any message recorded during the test, an error report for one, fails it here.
    QVERIFY(messages.texts.isEmpty());
}

QList<QStringList> ChartGridCopyTest::shownCells() const
{
    QList<QStringList> rows;
    for (int row = 0; row < grid()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid()->columnCount(); ++column)
            cells << grid()->item(row, column)->text();
        rows << cells;
    }
    return rows;
}

void ChartGridCopyTest::typeTrade()
{
    // From the buy price, Tab by Tab; the commission type buttons are passed by.
    for (const QChar key : QStringLiteral("10\t100\t\t9.95\t12.50\t\t9.95")) {
        if (key == QLatin1Char('\t'))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
}

void ChartGridCopyTest::typeTradeAndClickTheChart()
{
    typeTrade();
    // Clicking a body cell is what puts the focus in the chart; Tab never reaches it.
    const QRect cell = grid()->visualItemRect(grid()->item(3, 2));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(QApplication::focusWidget(), grid());
    // The fee trade of the trade tests: 1250 − 9.95 − 1009.95 = 230.10, shown with a leading space
    // in the cell for the entered prices.
    QCOMPARE(grid()->item(1, 4)->text(), " $230.10");
}

void ChartGridCopyTest::verifyClipboardHoldsTheChart()
{
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasText() && copied->hasHtml());
    const QList<QStringList> shown = shownCells();
    QCOMPARE(shown.size(), 9);

    // Nine lines of eight tab-separated texts, each exactly as the cell shows it.
    QStringList lines = copied->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString()); // every line ends in a line feed
    QCOMPARE(lines.size(), 9);
    for (int row = 0; row < 9; ++row) {
        const QStringList fields = lines[row].split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 8);
        // Fields are compared untrimmed, so the plain text must keep each cell's leading spaces.
        QCOMPARE(fields, shown[row]);
    }

    // The same as an HTML table of 9 rows of 8 cells, which an HTML reader
    // (a spreadsheet) takes as a table; it drops the cells' leading spaces.
    const QString html = copied->html();
    QCOMPARE(html.count(QStringLiteral("<tr>")), 9);
    // 9 rows × 8 cells = 72.
    QCOMPARE(html.count(QStringLiteral("<td>")), 72);
    const QList<QStringList> read = testsupport::readHtmlTable(html);
    QCOMPARE(read.size(), 9);
    for (int row = 0; row < 9; ++row)
        QCOMPARE(read[row], trimmed(shown[row]));
}

void ChartGridCopyTest::ctrlCCopiesEveryCellAsShown()
{
    typeTradeAndClickTheChart();
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    verifyClipboardHoldsTheChart();
    // The net cell has cells on both sides, so its text appears with its leading space and a tab
    // on each side.
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\t $230.10\t")));
}

void ChartGridCopyTest::contextMenuEntryCopiesTheChart_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("choosing");
    QTest::newRow("Shift+F10, then C") << "Shift+F10" << "C";
    QTest::newRow("Shift+F10, then Down and Enter") << "Shift+F10" << "Down, Enter";
    QTest::newRow("menu key, then C") << "Menu" << "C";
    QTest::newRow("right click, then a click on the entry") << "right click" << "click";
}

void ChartGridCopyTest::contextMenuEntryCopiesTheChart()
{
    QFETCH(QString, opening);
    QFETCH(QString, choosing);
    typeTradeAndClickTheChart();

    if (opening == "Shift+F10") {
        QTest::keyClick(grid(), Qt::Key_F10, Qt::ShiftModifier);
    } else if (opening == "Menu") {
        QTest::keyClick(grid(), Qt::Key_Menu);
    } else {
        // A mouse context-menu event at a body cell, sent straight to the viewport just as a right
        // click would arrive.
        const QPoint at = grid()->visualItemRect(grid()->item(5, 6)).center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, grid()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid()->viewport(), &rightClick);
    }
    // The menu opens through the event loop, so the check waits for it.
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "mnuChartPopup"); // the chart's own, not the window's
    QCOMPARE(menu->actions().size(), 1);
    QAction* entry = menu->actions().first();
    QCOMPARE(entry->text(), "&Copy Chart");
    // The entry shows the standard Copy shortcut, the same Ctrl+C that copies from the chart.
    QCOMPARE(entry->shortcut(), QKeySequence(QKeySequence::Copy));
    // Opening the menu alone must not have copied anything; init emptied the clipboard.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());

    if (choosing == "C") {
        // C chooses the entry by the accelerator in "&Copy Chart".
        QTest::keyClick(menu, Qt::Key_C);
    } else if (choosing == "Down, Enter") {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        // Clicks the middle of the entry's own rectangle within the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    // The menu must close before the copy is checked.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    verifyClipboardHoldsTheChart();
}

void ChartGridCopyTest::ctrlCInAFieldStillCopiesTheField()
{
    typeTradeAndClickTheChart();
    auto* price = window->findChild<common::NumericEdit*>(QStringLiteral("edtStockSellPrice"));
    price->setFocus(Qt::TabFocusReason);
    price->selectAll();
    QTest::keyClick(price, Qt::Key_C, Qt::ControlModifier);
    // The field's own copy takes precedence over the chart's: the clipboard holds the selected
    // field text.
    QCOMPARE(QGuiApplication::clipboard()->text(), "12.50");
    // No HTML shows that the chart copy did not run as well.
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
}

// Tab never reaches the chart; Alt+F, C copies it with the focus left in a field.
void ChartGridCopyTest::fileMenuCopiesTheChartFromTheKeyboard()
{
    typeTrade();
    QWidget* field = QApplication::focusWidget();
    // typeTrade ends in the sell commission field.
    QCOMPARE(field->objectName(), "edtStockSellCommission");
    QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    // C in the File menu chooses the chart copy.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    verifyClipboardHoldsTheChart();
    // The focus goes back to the field the menu was opened from.
    QCOMPARE(QApplication::focusWidget(), field);
}

QTEST_MAIN(ChartGridCopyTest)
#include "tst_chart_grid_copy.moc"
