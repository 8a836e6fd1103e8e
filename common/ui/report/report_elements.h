#pragma once

#include "report_element.h"

#include <QRectF>
#include <QStringList>

namespace common {

enum class TextAlignment { Left, Centre, Right };

// A fixed-size label keeps its text inside its box, printing a text too wide
// for it smaller; an auto-size label grows from its anchor (left edge,
// centre or right edge) to fit its text.
enum class LabelSizing { Fixed, AutoSize };

struct LabelLayout {
    QRectF box; // left, top, width, height in report units
    ReportFont font;
    TextAlignment alignment = TextAlignment::Left;
    LabelSizing sizing = LabelSizing::AutoSize;
};

// A one-line text whose caption the report may change before every print.
class ReportLabel : public ReportElement {
public:
    ReportLabel(LabelLayout layout, QString caption);
    void paint(QPainter& painter, const PrintContext& context) const override;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }

private:
    LabelLayout layout_;
    QString caption_;
};

// The moment of generation: "Printed at " + the short date + a blank + the long time.
class ReportDateTime : public ReportElement {
public:
    explicit ReportDateTime(LabelLayout layout);
    void paint(QPainter& painter, const PrintContext& context) const override;

    static QString text(const PrintContext& context);

private:
    LabelLayout layout_;
};

// A line 1 unit thick along the top edge of its box, from left to left + width;
// the box's height carries no meaning.
class ReportRule : public ReportElement {
public:
    explicit ReportRule(QRectF box);
    void paint(QPainter& painter, const PrintContext& context) const override;

private:
    QRectF box_;
};

// An unfilled rectangle drawn with a pen 1 unit wide inside its box.
class ReportRectangle : public ReportElement {
public:
    explicit ReportRectangle(QRectF box);
    void paint(QPainter& painter, const PrintContext& context) const override;

private:
    QRectF box_;
};

// Lines of text one under another at the font's line height, each as it is
// stored (never wrapped) and aligned in the box as a label's text is;
// nothing prints outside the box, and a line that would start below it is
// left out.
class ReportMemo : public ReportElement {
public:
    ReportMemo(QRectF box, ReportFont font, TextAlignment alignment, QStringList lines);
    void paint(QPainter& painter, const PrintContext& context) const override;

    void setLines(const QStringList& lines) { lines_ = lines; }

private:
    QRectF box_;
    ReportFont font_;
    TextAlignment alignment_;
    QStringList lines_;
};

} // namespace common
