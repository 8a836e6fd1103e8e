#pragma once

#include "program_description.h"

namespace gildcrest {

// The program's own names, version, dates and frame settings: the one place
// for each.
const common::ProgramDescription& program();

} // namespace gildcrest
