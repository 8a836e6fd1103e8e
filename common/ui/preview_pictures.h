#pragma once

#include <QIcon>

namespace common {

// The pictures on the preview window's buttons. They are drawn as lines and
// shapes when shown, so they stay sharp on every screen density, and the
// disabled look is the same drawing in grey.
enum class PreviewPicture { PreviousPage, NextPage, WholePage, ActualSize, PageWidth, PrinterSetup, Print, Close };

QIcon previewPicture(PreviewPicture picture);

} // namespace common
