#pragma once

#include "locale_record.h"

#include <QDateTime>
#include <QFont>
#include <QString>

class QPainter;

namespace common {

// A report font: family, character height in report units, weight.
struct ReportFont {
    QString family = QStringLiteral("Arial");
    int pixelHeight = 13;
    bool bold = false;

    QFont toQFont() const;
};

// What one generation knows that the elements may print: the moment the
// pages are generated and the regional settings they are written in.
struct PrintContext {
    QDateTime generatedAt;
    LocaleRecord locale;
};

// One element of a band, placed in report units from the band's top-left
// corner; the painter's origin is that corner while it paints.
class ReportElement {
public:
    virtual ~ReportElement() = default;
    virtual void paint(QPainter& painter, const PrintContext& context) const = 0;
};

} // namespace common
