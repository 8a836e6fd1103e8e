/*
 * Checks the two text forms of a table of strings: tab-separated plain text, and an HTML table
 * whose cells are escaped and read back unchanged by the test HTML reader.
 */
#include "html_table_reader.h"
#include "table_text.h"

#include <QTest>

using namespace gildcrest;

class TableTextTest : public QObject {
    Q_OBJECT

private slots:
    void tabSeparatedRows();
    void htmlTableHoldsEveryCellEscaped();
};

void TableTextTest::tabSeparatedRows()
{
    const TextTable rows{{" Buy / Sell", "  $11.75", "  ($0.25)"}, {" $10.00", "", " $230.10"}};
    // Cells are joined by tabs with their spaces kept, an empty cell leaves two tabs side by side,
    // and each row ends in a line feed; no rows give an empty string.
    QCOMPARE(tabSeparatedText(rows), " Buy / Sell\t  $11.75\t  ($0.25)\n $10.00\t\t $230.10\n");
    QCOMPARE(tabSeparatedText({}), QString());
}

void TableTextTest::htmlTableHoldsEveryCellEscaped()
{
    const TextTable rows{{"Tom & Jerry", "<b>bold</b>", "\"quoted\""},
                         {QString::fromUtf8("230,10\u00A0\u20AC"), "", "($0.75)"}};
    const QString html = htmlTableText(rows);

    QVERIFY(html.contains("<td>Tom &amp; Jerry</td>"));
    QVERIFY(html.contains("<td>&lt;b&gt;bold&lt;/b&gt;</td>"));
    QVERIFY(!html.contains("<b>"));
    QCOMPARE(html.count("<tr>"), 2);
    QCOMPARE(html.count("<td>"), 6);
    // Read back as a table, the texts come out as they went in.
    QCOMPARE(testsupport::readHtmlTable(html), rows);
}

QTEST_MAIN(TableTextTest)
#include "tst_table_text.moc"
