// Each program's update commands open the update wizard, which checks the
// product page on a web server on 127.0.0.1 (QUINTMOOR_UPDATE_SITE stands in
// for the maker's site): every entry point, by the mouse or the keyboard,
// opens a new wizard, and the check's results last for the run. Built once
// for each program.
#include "app_frame.h"
#include "http_test_server.h"
#include "main_window.h"
#include "program.h"
#include "recorded_boxes.h"
#include "web_file_info.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Window = PROGRAM::TfrmMain;
using testsupport::HttpRoute;
using testsupport::HttpTestServer;

namespace {

const QString kWizardCaption = QStringLiteral("Quintmoor Software's Update Wizard");

QByteArray productPage(const char* version)
{
    return QByteArray("<HTML><HEAD>\r\n<META HTTP-EQUIV=\"version\" CONTENT=\"") + version
           + "\">\r\n<META HTTP-EQUIV=\"date\" CONTENT=\"March 3, 2001\">\r\n</HEAD></HTML>\r\n";
}

// What the wizard showed once its check had run, and how it was left.
struct SeenWizard {
    bool opened = false;
    QString version;
    bool retrieveShown = false;
};

} // namespace

class ProgramUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyEntryOpensANewWizard();

private:
    // Runs `open`, and once the wizard is active and has checked, records
    // it and closes it by its accelerator, Alt+C.
    SeenWizard openWizard(const std::function<void()>& open);

    HttpTestServer site_;
    std::unique_ptr<Window> window_;
};

void ProgramUpdateTest::initTestCase()
{
    // Never the user's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QUINTMOOR_UPDATE_SITE", site_.origin().toUtf8());
    site_.serve(PROGRAM::program().update.productPagePath.toUtf8(), HttpRoute(productPage("2.0")));
}

void ProgramUpdateTest::init()
{
    window_ = std::make_unique<Window>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->updateCommand().webFileInfo().setTimeLimits(5s, 5s);
}

void ProgramUpdateTest::cleanup()
{
    window_.reset();
}

SeenWizard ProgramUpdateTest::openWizard(const std::function<void()>& open)
{
    SeenWizard seen;
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
        auto* wizard = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!wizard || wizard->windowTitle() != kWizardCaption)
            return;
        // The check has run once the version label left its design text.
        auto* version = wizard->findChild<QLabel*>(QStringLiteral("lblVersion"));
        if (version->text() == QLatin1String("Status Unknown"))
            return;
        driver.stop();
        seen.opened = true;
        seen.version = version->text();
        seen.retrieveShown = wizard->findChild<QPushButton*>(QStringLiteral("btnRetrieveUpdate"))->isVisible();
        // The offscreen platform leaves no window active after the wait window.
        wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizard));
        QTest::keyClick(wizard, Qt::Key_C, Qt::AltModifier);
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, this, [] {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(20000);
    driver.start();
    open();
    [&] { QVERIFY2(rescue.isActive(), "the wizard was left open"); }();
    return seen;
}

void ProgramUpdateTest::everyEntryOpensANewWizard()
{
    // The tool button, then the Internet menu's entry by the keyboard (Alt+I, U).
    const QString button = PROGRAM::program().name == QLatin1String("Gildcrest") ? QStringLiteral("oxGraphicButton2")
                                                                                  : QStringLiteral("btnUpdate");
    const QByteArray page = PROGRAM::program().update.productPagePath.toUtf8();
    const int before = site_.requests(page);

    const SeenWizard first = openWizard([&] {
        QTest::mouseClick(window_->findChild<QToolButton*>(button), Qt::LeftButton);
    });
    QVERIFY(first.opened);
    QCOMPARE(first.version, QStringLiteral("2.0"));
    QVERIFY(first.retrieveShown);
    QCOMPARE(site_.requests(page), before + 1);

    // A new wizard from the menu: the same results, without asking the server
    // again. (The offscreen platform does not give the activation back to
    // the main window when the wizard closes; the desktop does.)
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const SeenWizard second = openWizard([&] {
        QTest::keyClick(window_.get(), Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_U);
    });
    QVERIFY(second.opened);
    QCOMPARE(second.version, QStringLiteral("2.0"));
    QCOMPARE(site_.requests(page), before + 1);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(ProgramUpdateTest)
#include "tst_program_update.moc"
