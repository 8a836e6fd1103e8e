#pragma once

#include "clipboard_table.h"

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

// One row per input (caption, value), an empty row, the headings and the
// rows: what a spreadsheet pastes as the page's table.
common::ClipboardTable clipboardRows(const ResultsTable& table);

} // namespace fernwick
