/*
 * Tests the two clipboard forms of a table: tab-separated text and an HTML table. Each row is a
 * list of cell texts with an optional flag that marks a heading row. The tests check the
 * separators, the blanking of tabs and line breaks inside cells, HTML escaping and heading cells,
 * and that an HTML reader gets the cells back unchanged.
 */
#include "clipboard_table.h"
#include "html_table_reader.h"

#include <QTest>

using common::ClipboardTable;
using common::htmlTableText;
using common::tabSeparatedText;

class ClipboardTableTest : public QObject {
    Q_OBJECT

private slots:
    void tabSeparatedRows();
    void tabSeparatedKeepsEveryCellInItsPlace();
    void htmlTableHoldsEveryCellEscaped();
    void htmlMarksHeadingsAndKeepsEmptyRows();
};

void ClipboardTableTest::tabSeparatedRows()
{
    // Each row ends with a newline and an empty cell leaves two adjacent tabs; an empty table
    // gives an empty string, not a lone newline.
    const ClipboardTable rows{{{" Buy / Sell", "  $11.75", "  ($0.25)"}}, {{" $10.00", "", " $230.10"}}};
    QCOMPARE(tabSeparatedText(rows), " Buy / Sell\t  $11.75\t  ($0.25)\n $10.00\t\t $230.10\n");
    QCOMPARE(tabSeparatedText({}), QString());
}

void ClipboardTableTest::tabSeparatedKeepsEveryCellInItsPlace()
{
    // A tab or a line break inside a text would shift the cells after it.
    const ClipboardTable rows{{{"At the end\tof YEAR:", "Grown\nTo:", "Owed\r\n"}, true}, {{"1", "2", "3"}}};
    // Each tab, CR or LF inside a cell becomes one blank, so "Owed\r\n" ends in two blanks; the
    // heading flag doesn't change the tab-separated form.
    QCOMPARE(tabSeparatedText(rows), "At the end of YEAR:\tGrown To:\tOwed  \n1\t2\t3\n");
}

void ClipboardTableTest::htmlTableHoldsEveryCellEscaped()
{
    const QList<QStringList> texts{{"Tom & Jerry", "<b>bold</b>", "\"quoted\""},
                                   {QString::fromUtf8("230,10\u00A0\u20AC"), "", "($0.75)"}};
    // The euro text contains a no-break space, which is why the charset declaration checked next
    // matters for reading it back.
    const QString html = htmlTableText({{texts[0]}, {texts[1]}});

    QVERIFY(html.contains("<meta charset=\"utf-8\">"));
    QVERIFY(html.contains("<td>Tom &amp; Jerry</td>"));
    QVERIFY(html.contains("<td>&lt;b&gt;bold&lt;/b&gt;</td>"));
    // No markup from a cell survives unescaped.
    QVERIFY(!html.contains("<b>"));
    QCOMPARE(html.count("<table>"), 1);
    QCOMPARE(html.count("<tr>"), 2);
    QCOMPARE(html.count("<td>"), 6);
    // Read back as a table, the texts come out as they went in.
    QCOMPARE(testsupport::readHtmlTable(html), texts);
}

void ClipboardTableTest::htmlMarksHeadingsAndKeepsEmptyRows()
{
    // An empty row still gets one empty cell, so the reader counts 4 rows; the heading row's cells
    // use th.
    const QString html = htmlTableText({{{"Cash", "$1"}}, {}, {{"Year <", "Amount"}, true}, {{"1", "$2"}}});
    QVERIFY(html.contains("<tr><td>Cash</td><td>$1</td></tr>"));
    QVERIFY(html.contains("<tr><td></td></tr>"));
    QVERIFY(html.contains("<tr><th>Year &lt;</th><th>Amount</th></tr>"));
    QCOMPARE(testsupport::readHtmlTable(html).size(), 4);
}

QTEST_MAIN(ClipboardTableTest)
#include "tst_clipboard_table.moc"
