#pragma once

#include <QFont>
#include <QString>

namespace common {

// An amount is never shown cut: a text too wide for its box is drawn in the
// same font made smaller, a pixel at a time, until it fits, down to a
// floor below which no one could read it.
QFont fontToFit(const QFont& font, const QString& text, int width);

} // namespace common
