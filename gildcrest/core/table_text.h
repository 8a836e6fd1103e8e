#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace gildcrest {

// A table of cell texts, row by row, in the two forms a spreadsheet takes
// from the clipboard. Cell texts are expected on one line, without tabs.
using TextTable = QList<QStringList>;

// Cells separated by tabs, every row ended by a line feed.
QString tabSeparatedText(const TextTable& rows);

// A whole HTML document holding one table of the cells, each escaped.
QString htmlTableText(const TextTable& rows);

} // namespace gildcrest
