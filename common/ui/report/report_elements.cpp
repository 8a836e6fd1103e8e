#include "report_elements.h"

#include "date_time_text.h"
#include "fitted_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <utility>

namespace common {

QFont ReportFont::toQFont() const
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // Unhinted glyphs keep the widths measured on the recorded page equal
    // to the widths a printer or PDF file lays the same text out with.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

// Where a text of `textWidth` starts in `box`. A right-aligned text ends one
// blank's width before the box's right edge, as if a blank followed it, so
// that right-aligned columns keep a gap from whatever stands to their right.
qreal startOfText(TextAlignment alignment, const QRectF& box, qreal textWidth, const QFontMetricsF& metrics)
{
    switch (alignment) {
    case TextAlignment::Left:
        return box.left();
    case TextAlignment::Centre:
        return box.center().x() - textWidth / 2;
    case TextAlignment::Right:
        return box.right() - metrics.horizontalAdvance(QLatin1Char(' ')) - textWidth;
    }
    return box.left();
}

void drawLabelText(QPainter& painter, const LabelLayout& layout, const QString& text)
{
    painter.save();
    QFont font = layout.font.toQFont();
    if (layout.sizing == LabelSizing::Fixed) {
        // An amount on paper is never cut either: a text too wide for its
        // box is printed smaller, and the clip only keeps the last fraction
        // of a unit from straying.
        const qreal blank = layout.alignment == TextAlignment::Right
                                ? QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '))
                                : 0;
        font = fontToFit(font, text, int(layout.box.width() - blank));
        painter.setClipRect(layout.box, Qt::IntersectClip);
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics = painter.fontMetrics();
    const qreal left = startOfText(layout.alignment, layout.box, metrics.horizontalAdvance(text), metrics);
    painter.drawText(QPointF(left, layout.box.top() + metrics.ascent()), text);
    painter.restore();
}

} // namespace

ReportLabel::ReportLabel(LabelLayout layout, QString caption) : layout_(std::move(layout)), caption_(std::move(caption))
{
}

void ReportLabel::paint(QPainter& painter, const PrintContext&) const
{
    drawLabelText(painter, layout_, caption_);
}

ReportDateTime::ReportDateTime(LabelLayout layout) : layout_(std::move(layout))
{
}

QString ReportDateTime::text(const PrintContext& context)
{
    return QStringLiteral("Printed at ") + shortDateLongTimeText(context.generatedAt, context.locale);
}

void ReportDateTime::paint(QPainter& painter, const PrintContext& context) const
{
    drawLabelText(painter, layout_, text(context));
}

ReportRule::ReportRule(QRectF box) : box_(box)
{
}

void ReportRule::paint(QPainter& painter, const PrintContext&) const
{
    painter.fillRect(QRectF(box_.left(), box_.top(), box_.width(), 1), Qt::black);
}

ReportRectangle::ReportRectangle(QRectF box) : box_(box)
{
}

void ReportRectangle::paint(QPainter& painter, const PrintContext&) const
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path: half a unit in keeps the whole outline inside the box.
    painter.drawRect(box_.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

ReportMemo::ReportMemo(QRectF box, ReportFont font, TextAlignment alignment, QStringList lines)
    : box_(box), font_(std::move(font)), alignment_(alignment), lines_(std::move(lines))
{
}

void ReportMemo::paint(QPainter& painter, const PrintContext&) const
{
    painter.save();
    painter.setFont(font_.toQFont());
    painter.setPen(Qt::black);
    painter.setClipRect(box_, Qt::IntersectClip);
    const QFontMetricsF metrics = painter.fontMetrics();
    qreal top = box_.top();
    for (const QString& line : lines_) {
        if (top >= box_.bottom())
            break;
        const qreal left = startOfText(alignment_, box_, metrics.horizontalAdvance(line), metrics);
        painter.drawText(QPointF(left, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
    painter.restore();
}

} // namespace common
