#include "results_table.h"

namespace fernwick {

namespace {

struct CellRow {
    QStringList cells;
    bool headings = false;
};

// The rows that both forms share; an empty row parts the inputs from the table.
std::vector<CellRow> cellRows(const ResultsTable& table)
{
    std::vector<CellRow> rows;
    for (const auto& [caption, value] : table.inputs)
        rows.push_back({{caption, value}});
    rows.push_back({});
    rows.push_back({table.headings, true});
    for (const QStringList& row : table.rows)
        rows.push_back({row});
    return rows;
}

// A tab or a line break inside a cell would start another cell or row.
QString plainCell(QString text)
{
    for (const QChar breaking : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
        text.replace(breaking, QLatin1Char(' '));
    return text;
}

} // namespace

QString tabSeparatedText(const ResultsTable& table)
{
    QString text;
    for (const CellRow& row : cellRows(table)) {
        QStringList cells;
        for (const QString& cell : row.cells)
            cells << plainCell(cell);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString htmlTable(const ResultsTable& table)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const CellRow& row : cellRows(table)) {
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

} // namespace fernwick
