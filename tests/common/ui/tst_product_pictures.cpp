/*
 * Checks common::productPicture, which draws a named picture at a requested size and screen
 * density. Rows are tagged with the program they belong to and kept only when that program matches
 * PICTURES_OF, so each build runs only its own rows. The tests check device-independent size,
 * pixel size and density ratio, and whether the opaque pixels spread over most of the area. At
 * double density the result must match, pixel for pixel, the baked @2x picture loaded through
 * loadBakedPicture.
 */
#include "product_pictures.h"

#include "baked_pictures.h"

#include <QApplication>
#include <QImage>
#include <QTest>

class ProductPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void drawnToTheSizeAsked_data();
    void drawnToTheSizeAsked();
    void sharpForTheScreenDensity_data();
    void sharpForTheScreenDensity();
    void doubleDensityShowsThePixelsDrawnForIt();
    void unknownPictureIsEmpty();
};

// This test is built once for each program and linked with that program's
// pictures alone (PICTURES_OF names it): each row runs where its picture is.
namespace {

bool picturesOfThisProgram(const char* program)
{
    // qstrcmp returns 0 only when the two strings are equal.
    return qstrcmp(program, PICTURES_OF) == 0;
}

} // namespace

void ProductPicturesTest::drawnToTheSizeAsked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    const struct {
        const char* program;
        const char* tag;
        const char* name;
        QSize size;
    } rows[] = {
        {"gildcrest", "gildcrest", "gildcrest", QSize(300, 162)},
        {"gildcrest", "gildcrest, about box", "gildcrest", QSize(222, 120)},
        {"fernwick", "fernwick", "fernwick", QSize(300, 162)},
        {"fernwick", "fernwick-emblem", "fernwick-emblem", QSize(144, 155)},
        {"fernwick", "twice as large", "fernwick-emblem", QSize(288, 310)},
    };
    for (const auto& row : rows)
        if (picturesOfThisProgram(row.program))
            QTest::newRow(row.tag) << QString::fromLatin1(row.name) << row.size;
}

void ProductPicturesTest::drawnToTheSizeAsked()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    const QPixmap picture = common::productPicture(name, size);
    // The device-independent size is the pixel size divided by the density ratio, so this holds at
    // any density.
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);

    // The drawing spreads over the size asked, not over the size the
    // picture was designed at.
    const QImage image = picture.toImage();
    // Joining a 1 × 1 rectangle for every pixel that is not fully transparent gives the bounding
    // box of what was drawn.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                drawn |= QRect(x, y, 1, 1);
    // For a 300 × 162 image the drawing must be wider than 150 and taller than 121 pixels (162 × 3
    // / 4 is truncated to 121).
    QVERIFY2(drawn.width() > image.width() / 2 && drawn.height() > image.height() * 3 / 4,
             qPrintable(QStringLiteral("drawn in %1 x %2").arg(drawn.width()).arg(drawn.height())));
}

void ProductPicturesTest::sharpForTheScreenDensity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("density");
    QTest::addColumn<QSize>("pixels");

    const struct {
        const char* program;
        const char* tag;
        const char* name;
        QSize size;
        qreal density;
        QSize pixels;
    } rows[] = {
        {"gildcrest", "splash, normal screen", "gildcrest", QSize(300, 162), 1.0, QSize(300, 162)},
        {"fernwick", "splash, double density", "fernwick", QSize(300, 162), 2.0, QSize(600, 324)},
        {"gildcrest", "about box, double density", "gildcrest", QSize(222, 120), 2.0, QSize(444, 240)},
        {"fernwick", "emblem, double density", "fernwick-emblem", QSize(144, 155), 2.0, QSize(288, 310)},
        {"gildcrest", "between the bakes", "gildcrest", QSize(300, 162), 1.5, QSize(450, 243)},
        {"fernwick", "above the bakes", "fernwick-emblem", QSize(144, 155), 3.0, QSize(432, 465)},
        {"fernwick", "size not drawn, double density", "fernwick-emblem", QSize(100, 100), 2.0, QSize(200, 200)},
    };
    for (const auto& row : rows)
        if (picturesOfThisProgram(row.program))
            QTest::newRow(row.tag) << QString::fromLatin1(row.name) << row.size << row.density << row.pixels;
}

void ProductPicturesTest::sharpForTheScreenDensity()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(qreal, density);
    QFETCH(QSize, pixels);

    const QPixmap picture = common::productPicture(name, size, density);
    QCOMPARE(picture.size(), pixels);
    // The density has to be set on the pixmap as well, otherwise it would be shown at its pixel
    // size.
    QCOMPARE(picture.devicePixelRatio(), density);
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
}

// Not the normal picture blown up, which would look blurred. Each program's
// splash picture bears the program's name.
void ProductPicturesTest::doubleDensityShowsThePixelsDrawnForIt()
{
    const QString splashPicture = QStringLiteral(PICTURES_OF);
    // Describes the @2x bake of this program's splash picture, given as its resource path, its
    // size and the factor 2.
    const common::BakedPicture doubleBake{QStringLiteral(":/pictures/%1-300x162@2x.argb").arg(splashPicture),
                                          QSize(300, 162), 2};
    const QImage drawn = common::loadBakedPicture(doubleBake).toImage();
    QVERIFY(!drawn.isNull());
    // QImage equality compares every pixel, so a scaled-up normal picture would not match.
    QCOMPARE(common::productPicture(splashPicture, QSize(300, 162), 2.0).toImage(), drawn);
}

void ProductPicturesTest::unknownPictureIsEmpty()
{
    // QTest fails the test if no warning matching this pattern is printed, so the warning is part
    // of what is checked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no-such-picture")));
    QVERIFY(common::productPicture(QStringLiteral("no-such-picture"), QSize(300, 162)).isNull());
}

QTEST_MAIN(ProductPicturesTest)
#include "tst_product_pictures.moc"
