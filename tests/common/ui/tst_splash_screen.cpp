/*
 * Checks the start-up splash window that common::showSplashScreen puts up: where and how it is
 * shown, what its picture and version label look like, when it closes, and how it takes part in
 * ending the program. Each test builds its settings through splashSettings, whose 330 x 182 size
 * is what the placement test expects. cleanup deletes every top-level widget so nothing outlives
 * its test. Timing tests hold a QPointer, which turns null once the splash is deleted, and
 * runMessageLoop tells a program still running (kStillRunning) from one ended by its last window
 * (0).
 */
#include "splash_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace std::chrono_literals;
using common::SplashSettings;
using common::TSplashScreen;

namespace {

const QString kTitle = QStringLiteral("Splash test");

// What exec() returns when the program was still running at the end of the
// test's time; a program ended by the last closed window returns 0.
constexpr int kStillRunning = 42;

SplashSettings splashSettings(std::chrono::milliseconds interval, const QString& versionLabel = {})
{
    return {QStringLiteral("fernwick"), QSize(330, 182), QPoint(10, 5), versionLabel, interval};
}

// Runs the message loop until the program ends or `timeoutMs` passes.
int runMessageLoop(int timeoutMs)
{
    // The timer belongs to qApp and fires only inside the loop that exec() starts; a program ended
    // first by its last closed window returns 0 from exec() instead.
    QTimer::singleShot(timeoutMs, qApp, [] { QCoreApplication::exit(kStillRunning); });
    return QApplication::exec();
}

} // namespace

class SplashScreenTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void showsCentredFramelessAndOnTop_data();
    void showsCentredFramelessAndOnTop();
    void versionLabelIsGreyOnTheWhitePanel();
    void closesAfterItsIntervalAndNotBefore();
    void dueTickWaitsForTheFirstMessageProcessing();
    void closingTheSplashNeverEndsTheProgram();
    void closingTheMainWindowEndsTheProgramWhileTheSplashIsUp();
};

void SplashScreenTest::cleanup()
{
    // Runs after each test function and each data row, so the next one starts with no splash or
    // window left on screen.
    qDeleteAll(QApplication::topLevelWidgets());
}

void SplashScreenTest::showsCentredFramelessAndOnTop_data()
{
    QTest::addColumn<QString>("versionLabel");

    QTest::newRow("with a version label") << QStringLiteral("1.0.00");
    QTest::newRow("without") << QString();
}

void SplashScreenTest::showsCentredFramelessAndOnTop()
{
    QFETCH(QString, versionLabel);

    // No message processing runs between this call and the checks below, so the splash must
    // already be shown and exposed when the call returns.
    TSplashScreen* splash = common::showSplashScreen(splashSettings(10s, versionLabel), kTitle);
    // Painted before the start-up goes on.
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowHandle()->isExposed());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(splash->frameGeometry().center(), screen.center());
    QCOMPARE(splash->size(), QSize(330, 182));
    QVERIFY(splash->windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));

    const auto* picture = splash->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
    const auto* label = splash->findChild<QLabel*>(QStringLiteral("Label2"));
    // An empty version label passes whether Label2 is absent or present with no text.
    QCOMPARE(label ? label->text() : QString(), versionLabel);
}

void SplashScreenTest::versionLabelIsGreyOnTheWhitePanel()
{
    TSplashScreen* splash = common::showSplashScreen(splashSettings(10s, QStringLiteral("1.0.00")), kTitle);
    const QImage shown = splash->grab().toImage();

    // Left of the picture, inside the white panel's bevel.
    QCOMPARE(QColor(shown.pixel(8, 90)), QColor(Qt::white));

    const auto* label = splash->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(label);
    const QRect labelArea(label->mapTo(splash, QPoint(0, 0)), label->size());
    // Starts at white: with no text drawn the minimum stays 255 and fails the check below, and
    // black text would bring it to 0 and fail as well.
    int darkest = 255;
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y)
        for (int x = labelArea.left(); x <= labelArea.right(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    // The text's solid pixels are its grey (0x80), never black.
    QVERIFY2(darkest >= 0x70 && darkest <= 0xa0, qPrintable(QString::number(darkest, 16)));
}

void SplashScreenTest::closesAfterItsIntervalAndNotBefore()
{
    constexpr auto kInterval = 300ms;
    QElapsedTimer shown;
    shown.start();
    const QPointer<TSplashScreen> splash = common::showSplashScreen(splashSettings(kInterval), kTitle);
    qint64 destroyedAfterMs = -1;
    // Context object of the connection below: it is destroyed when the test returns, so the
    // lambda, which captures locals by reference, is never called after they are gone.
    const QObject whileThisTestRuns;
    connect(splash, &QObject::destroyed, &whileThisTestRuns, [&] { destroyedAfterMs = shown.elapsed(); });

    QTest::qWait(int(kInterval.count()) / 2);
    QVERIFY(splash);
    QVERIFY(splash->isVisible());

    QTRY_VERIFY(splash.isNull());
    QVERIFY2(destroyedAfterMs >= kInterval.count(), qPrintable(QString::number(destroyedAfterMs)));
}

void SplashScreenTest::dueTickWaitsForTheFirstMessageProcessing()
{
    constexpr auto kInterval = 50ms;
    const QPointer<TSplashScreen> splash = common::showSplashScreen(splashSettings(kInterval), kTitle);

    // A start-up step that outlasts the interval without handling messages.
    QThread::msleep(3 * kInterval.count());
    // The 50 ms interval has long passed, but with no message handled the splash is still up.
    QVERIFY(splash->isVisible());

    QCoreApplication::processEvents();
    // One pass of message handling hides the splash, yet it still exists: its deletion is posted,
    // not done at once.
    QVERIFY(!splash.isNull() && !splash->isVisible());
    // Delivering the posted deferred deletes destroys it, which nulls the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
}

void SplashScreenTest::closingTheSplashNeverEndsTheProgram()
{
    // The main window exists but is not shown yet, as during the start-up.
    QWidget mainWindow;
    const QPointer<TSplashScreen> splash = common::showSplashScreen(splashSettings(50ms), kTitle);

    // The splash closes after 50 ms while the hidden main window exists; that must not count as
    // the last window closing, so the loop is still running at 1000 ms and the timer ends it with
    // kStillRunning.
    QCOMPARE(runMessageLoop(1000), kStillRunning);
    QVERIFY(splash.isNull());
}

void SplashScreenTest::closingTheMainWindowEndsTheProgramWhileTheSplashIsUp()
{
    // A 60 s interval keeps the splash open for the whole test.
    common::showSplashScreen(splashSettings(60s), kTitle);
    QWidget mainWindow;
    common::showMainWindow(mainWindow, kTitle);
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // Queued until the loop below runs; closing the only shown main window must end the program
    // with 0 even though the splash is still open.
    QTimer::singleShot(0, &mainWindow, &QWidget::close);

    QCOMPARE(runMessageLoop(5000), 0);
}

QTEST_MAIN(SplashScreenTest)
#include "tst_splash_screen.moc"
