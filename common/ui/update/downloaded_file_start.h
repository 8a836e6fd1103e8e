#pragma once

#include <QString>

namespace common {

// Starts a downloaded update: a program file (a binary or a script) runs
// directly with `parameters`, once it has been made runnable; any other file
// is opened through the desktop. False when neither could start it.
bool startDownloadedFile(const QString& path, const QString& parameters);

} // namespace common
