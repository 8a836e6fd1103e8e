#pragma once

#include <QIcon>
#include <QString>

namespace common {

// The picture of a tool button, named after its drawing (icons/<name>.svg),
// with every size the program baked it at into ":/icons": one for each
// button size that shows it. An unknown name gives a null icon.
QIcon toolIcon(const QString& name);

} // namespace common
