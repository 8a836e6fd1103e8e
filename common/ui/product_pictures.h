#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace common {

// A product picture of the splash screens and about boxes, named after its
// drawing (pictures/<name>.svg of the program), at the given size and sharp
// for the screen's pixel density. Each program bakes its own pictures into
// ":/pictures" at the sizes it shows them; any other size is scaled from the
// bake with the most pixels. An unknown name gives a null pixmap.
QPixmap productPicture(const QString& name, const QSize& size);

// The same for a screen of the given pixel density.
QPixmap productPicture(const QString& name, const QSize& size, qreal density);

} // namespace common
