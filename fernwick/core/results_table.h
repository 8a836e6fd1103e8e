#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace fernwick {

// The calculation page as the user sees it, for the clipboard: each input
// with its caption, then the table's headings and its rows of texts.
struct ResultsTable {
    std::vector<std::pair<QString, QString>> inputs; // caption, value
    QStringList headings;
    std::vector<QStringList> rows;
};

// One line per input (caption, tab, value), an empty line, the headings and
// the rows, cells parted by tabs: what a spreadsheet pastes as a table.
QString tabSeparatedText(const ResultsTable& table);

// The same lines as one HTML table, every text escaped.
QString htmlTable(const ResultsTable& table);

} // namespace fernwick
