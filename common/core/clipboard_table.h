#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace common {

// One row of a table put on the clipboard. A heading row's cells are marked
// as headings in the HTML form.
struct ClipboardRow {
    QStringList cells;
    bool headings = false;
};
using ClipboardTable = std::vector<ClipboardRow>;

// The two forms a spreadsheet takes from the clipboard and pastes as a table.

// Cells separated by tabs, every row ended by a line feed. A tab or a line
// break inside a cell becomes a blank, so that no cell shifts.
QString tabSeparatedText(const ClipboardTable& rows);

// A whole HTML document holding one table of the cells, each escaped.
QString htmlTableText(const ClipboardTable& rows);

} // namespace common
