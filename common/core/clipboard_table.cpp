#include "clipboard_table.h"

namespace common {

namespace {

QString plainCell(QString text)
{
    for (const QChar breaking : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
        text.replace(breaking, QLatin1Char(' '));
    return text;
}

} // namespace

QString tabSeparatedText(const ClipboardTable& rows)
{
    QString text;
    for (const ClipboardRow& row : rows) {
        QStringList cells;
        for (const QString& cell : row.cells)
            cells << plainCell(cell);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString htmlTableText(const ClipboardTable& rows)
{
    // The character set is named: a spreadsheet must not read "€" or a
    // non-breaking space in its own code page.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const ClipboardRow& row : rows) {
        const QLatin1String tag(row.headings ? "th" : "td");
        html += QStringLiteral("<tr>");
        for (const QString& cell : row.cells)
            html += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
        // An empty row keeps one cell, so that it still takes a line.
        if (row.cells.isEmpty())
            html += QStringLiteral("<td></td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

} // namespace common
