#pragma once

#include "program_description.h"

#include <functional>
#include <memory>

class QWidget;

namespace common {

// Names the application after the program: the name only, which names its
// configuration folder. Qt would add a display name to the caption of every
// dialog ("Disclaimer — Fernwick, 1.0.00"), so none is set.
void nameTheApplication(const ProgramDescription& program);

// The entry routine of both programs: the splash first, then the
// application title, the one-copy guard where the program has one, the main
// window, and the message loop until the main window closes. Returns the
// program's exit code.
int runProgram(int argc, char* argv[], const ProgramDescription& (*program)(),
               const std::function<std::unique_ptr<QWidget>()>& makeMainWindow);

} // namespace common
