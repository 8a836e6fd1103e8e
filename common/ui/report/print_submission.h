#pragma once

#include "report_printer.h"

class QPrinter;

namespace common {

// Delivers the generated pages where `printer` is set to print: into its
// output file when it prints to a file, else to its print queue (the
// system's default queue when it names none) as one job of one copy named
// after the report. The pages lie on the printer's paper at the offset of
// its printable area. Throws std::runtime_error, with the print system's
// own words, when the pages did not get there: a queue that refuses jobs or
// a printer that has gone is a failure, never a silent loss.
void submitPages(const GeneratedPages& pages, QPrinter& printer);

} // namespace common
