/*
 * Tests clipboardRows, which flattens a ResultsTable into rows, through the shared plain-text and
 * HTML formatters. The plain text puts tabs between cells, one line per row, with an empty line
 * between the input pairs and the results. The HTML gives one table, with th cells for the column
 * heads.
 */
#include "results_table.h"

#include <QTest>

using fernwick::clipboardRows;
using fernwick::ResultsTable;

namespace {

// In order: the input (name, value) pairs, the column heads, then the result rows.
ResultsTable smallTable()
{
    return {
        {{"Cash", "$1,000.00"}, {"Rate", "18.0000"}},
        {"Year", "Amount"},
        {{"1", "$1,180.00"}, {"2", "-$110.00"}},
    };
}

} // namespace

class TestResultsTable : public QObject {
    Q_OBJECT

private slots:
    void plainTextIsOneLinePerRowCellsByTabs();
    void htmlIsOneTableOfTheSameRows();
};

void TestResultsTable::plainTextIsOneLinePerRowCellsByTabs()
{
    QCOMPARE(common::tabSeparatedText(clipboardRows(smallTable())),
             "Cash\t$1,000.00\n"
             "Rate\t18.0000\n"
             "\n"
             "Year\tAmount\n"
             "1\t$1,180.00\n"
             "2\t-$110.00\n");
}

void TestResultsTable::htmlIsOneTableOfTheSameRows()
{
    const QString html = common::htmlTableText(clipboardRows(smallTable()));
    QCOMPARE(html.count("<table>"), 1);
    // Six rows: two inputs, one empty separator row, the head row and two results.
    QCOMPARE(html.count("<tr>"), 6);
    QVERIFY(html.contains("<tr><td>Cash</td><td>$1,000.00</td></tr>"));
    QVERIFY(html.contains("<tr><td></td></tr>"));
    QVERIFY(html.contains("<tr><th>Year</th><th>Amount</th></tr>"));
    QVERIFY(html.contains("<tr><td>2</td><td>-$110.00</td></tr>"));
}

QTEST_APPLESS_MAIN(TestResultsTable)
#include "tst_results_table.moc"
