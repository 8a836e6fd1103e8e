// Draws a program's SVG icon into a square PNG file while building, for the
// desktop's icon theme, which wants fixed sizes beside the scalable one.
//
//   icon_renderer ICON.svg SIZE OUTPUT.png

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "icon_renderer: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        return fail(QStringLiteral("usage: icon_renderer ICON.svg SIZE OUTPUT.png"));
    const QString iconPath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[3]);
    bool sizeOk = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeOk);
    if (!sizeOk || size <= 0)
        return fail(QStringLiteral("the size must be a positive number, not \"%1\"").arg(QString::fromLocal8Bit(argv[2])));

    QSvgRenderer renderer(iconPath);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read the icon %1").arg(iconPath));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();

    if (!image.save(outputPath, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(outputPath));
    return 0;
}
