#include "results_table.h"

namespace fernwick {

common::ClipboardTable clipboardRows(const ResultsTable& table)
{
    common::ClipboardTable rows;
    for (const auto& [caption, value] : table.inputs)
        rows.push_back({{caption, value}});
    // An empty row parts the inputs from the table.
    rows.push_back({});
    rows.push_back({table.headings, true});
    for (const QStringList& row : table.rows)
        rows.push_back({row});
    return rows;
}

} // namespace fernwick
