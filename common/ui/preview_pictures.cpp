/*
 * Draws the preview window's button pictures as vector shapes behind a QIconEngine, so that Qt
 * asks for each icon at whatever size it needs and gets it painted fresh. previewPicture wraps a
 * DrawnIcon that holds one PreviewPicture. Its paint maps the 16 x 16 design box onto the
 * requested rectangle, picks the ink from the icon mode and the picture, and hands the painter to
 * draw. draw switches on the picture and shares the page and printer outlines through the two
 * helpers. pixmap paints through the same path into a transparent pixmap.
 */
#include "preview_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace common {

namespace {

// Every picture is drawn in a 16 x 16 box.
constexpr qreal kBox = 16.0;

void drawPage(QPainter& painter)
{
    painter.setBrush(Qt::white);
    // The .5 offsets centre a one-unit pen on whole pixels at the design size, so the outline
    // stays crisp there; the body is white whatever the ink.
    painter.drawRect(QRectF(3.5, 1.5, 9, 13));
}

void drawPrinter(QPainter& painter)
{
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 1.5, 7, 5));
    // The printer's body takes the pen's ink, so it turns grey with the outline in the disabled
    // look.
    painter.setBrush(painter.pen().color());
    painter.drawRect(QRectF(1.5, 6.5, 13, 5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void draw(PreviewPicture picture, QPainter& painter)
{
    // Read before any case changes the pen: Close widens it, and the arrows fill with this colour.
    const QColor ink = painter.pen().color();
    switch (picture) {
    case PreviewPicture::PreviousPage:
    case PreviewPicture::NextPage: {
        QPainterPath arrow;
        arrow.moveTo(11, 3);
        arrow.lineTo(4, 8);
        arrow.lineTo(11, 13);
        arrow.closeSubpath();
        if (picture == PreviewPicture::NextPage)
            arrow = QTransform(-1, 0, 0, 1, kBox, 0).map(arrow);
        painter.fillPath(arrow, ink);
        break;
    }
    case PreviewPicture::WholePage:
        drawPage(painter);
        for (qreal y : {4.5, 7.5, 10.5})
            painter.drawLine(QLineF(5.5, y, 10.5, y));
        break;
    case PreviewPicture::ActualSize:
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        painter.drawLine(QLineF(9.5, 9.5, 14.5, 14.5));
        painter.drawLine(QLineF(6, 4, 6, 8));
        break;
    case PreviewPicture::PageWidth:
        drawPage(painter);
        painter.drawLine(QLineF(1, 8, 15, 8));
        painter.drawLine(QLineF(1, 8, 3.5, 5.5));
        painter.drawLine(QLineF(1, 8, 3.5, 10.5));
        painter.drawLine(QLineF(15, 8, 12.5, 5.5));
        painter.drawLine(QLineF(15, 8, 12.5, 10.5));
        break;
    case PreviewPicture::PrinterSetup:
        drawPrinter(painter);
        painter.setBrush(ink);
        // A filled dot at the lower right is all that sets the set-up picture apart from the print
        // picture.
        painter.drawEllipse(QRectF(11, 11, 4, 4));
        break;
    case PreviewPicture::Print:
        drawPrinter(painter);
        break;
    case PreviewPicture::Close:
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(4, 4, 12, 12));
        painter.drawLine(QLineF(12, 4, 4, 12));
        break;
    }
}

class DrawnIcon final : public QIconEngine {
public:
    explicit DrawnIcon(PreviewPicture picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // Design units become pixels: in a 32 x 32 rectangle each unit is 2 pixels, so the page
        // rectangle 3.5, 1.5, 9, 13 covers 7, 3, 18, 26.
        painter->scale(rect.width() / kBox, rect.height() / kBox);
        // Grey for the disabled mode; otherwise Close is drawn red and every other picture navy.
        const QColor ink = mode == QIcon::Disabled ? QColor(128, 128, 128)
                           : picture_ == PreviewPicture::Close ? QColor(176, 0, 0)
                                                               : QColor(0, 0, 128);
        painter->setPen(QPen(ink, 1));
        draw(picture_, *painter);
        // Undoes the antialiasing, transform, pen and brush that this call and draw set, so the
        // caller's painter comes back as it was.
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // Starts transparent so that only the drawn shapes show over the button.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    // The picture is the engine's only state, so a copy needs nothing else.
    QIconEngine* clone() const override { return new DrawnIcon(picture_); }

private:
    PreviewPicture picture_;
};

} // namespace

QIcon previewPicture(PreviewPicture picture)
{
    return QIcon(new DrawnIcon(picture));
}

} // namespace common
