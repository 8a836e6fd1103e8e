#include "results_table.h"

#include <QTest>

using fernwick::htmlTable;
using fernwick::ResultsTable;
using fernwick::tabSeparatedText;

namespace {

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
    void plainTextKeepsEveryCellInItsPlace();
    void htmlIsOneTableOfTheSameRows();
    void htmlEscapesEveryText();
};

void TestResultsTable::plainTextIsOneLinePerRowCellsByTabs()
{
    QCOMPARE(tabSeparatedText(smallTable()),
             "Cash\t$1,000.00\n"
             "Rate\t18.0000\n"
             "\n"
             "Year\tAmount\n"
             "1\t$1,180.00\n"
             "2\t-$110.00\n");
}

void TestResultsTable::plainTextKeepsEveryCellInItsPlace()
{
    // A tab or a line break inside a text would shift the cells after it.
    ResultsTable table = smallTable();
    table.headings = QStringList{"At the end\tof YEAR:", "Grown\nTo:"};
    QCOMPARE(tabSeparatedText(table).split(QLatin1Char('\n'))[3], "At the end of YEAR:\tGrown To:");
}

void TestResultsTable::htmlIsOneTableOfTheSameRows()
{
    const QString html = htmlTable(smallTable());
    QVERIFY(html.contains("<meta charset=\"utf-8\">"));
    QCOMPARE(html.count("<table>"), 1);
    QCOMPARE(html.count("<tr>"), 6);
    QVERIFY(html.contains("<tr><td>Cash</td><td>$1,000.00</td></tr>"));
    QVERIFY(html.contains("<tr><td></td></tr>"));
    QVERIFY(html.contains("<tr><th>Year</th><th>Amount</th></tr>"));
    QVERIFY(html.contains("<tr><td>2</td><td>-$110.00</td></tr>"));
}

void TestResultsTable::htmlEscapesEveryText()
{
    ResultsTable table = smallTable();
    table.inputs[0] = {"Cash <b>&</b>", "\"$1\""};
    table.headings[0] = "Year <";
    const QString html = htmlTable(table);
    QVERIFY(html.contains("<td>Cash &lt;b&gt;&amp;&lt;/b&gt;</td><td>&quot;$1&quot;</td>"));
    QVERIFY(html.contains("<th>Year &lt;</th>"));
    QVERIFY(!html.contains("<b>"));
}

QTEST_APPLESS_MAIN(TestResultsTable)
#include "tst_results_table.moc"
