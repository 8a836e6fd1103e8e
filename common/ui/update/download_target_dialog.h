#pragma once

#include <QString>

class QWidget;

namespace common {

// Asks where the update is saved, proposing `proposedName`: the full path
// chosen, with ".EXE" or ".ZIP" added as the chosen filter says, or an
// empty text when the user cancelled.
QString chooseDownloadTarget(QWidget* owner, const QString& proposedName);

} // namespace common
