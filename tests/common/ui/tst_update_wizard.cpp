/*
 * Checks the update wizard (TfrmUpdate) against an HTTP test server: the texts it shows before any
 * check, its results after a newer or not newer version, a failed check, results kept for a second
 * opening, and closing by keys. component() points the update site at the test server through
 * QUINTMOOR_UPDATE_SITE and builds the WebFileInfo the wizard reads from. Message boxes go to the
 * recorded boxes that init() sets as AppFrame's message seam, which also supply the answers to
 * questions. openWizard() opens the wizard as the main window does and, from a polling timer
 * inside the wizard's modal loop, runs the test's checks once the check has ended.
 */
#include "app_frame.h"
#include "http_test_server.h"
#include "program_description.h"
#include "recorded_boxes.h"
#include "update_wizard.h"
#include "web_file_info.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

using common::ProgramDescription;
using common::TfrmUpdate;
using common::WebFileInfo;
using testsupport::HttpRoute;
using testsupport::HttpTestServer;
using testsupport::ShownBox;
using namespace std::chrono_literals;

// Lets a pointer to a description be a column of the data table in designTexts_data.
Q_DECLARE_METATYPE(const ProgramDescription*)

namespace {

// The status label's text before any check; openWizard takes any other text as the sign that the
// check has ended.
const QString kDesignStatus = QStringLiteral("Update Status:  Unknown");
const QString kStatusUnknown = QStringLiteral("Status Unknown");
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

ProgramDescription gildcrestLike()
{
    ProgramDescription program;
    program.title = QStringLiteral("Gildcrest");
    program.version = QStringLiteral("1.0.03");
    program.compileDate = QStringLiteral("July 25, 2000");
    program.update.currentVersion = program.version;
    program.update.productPagePath = QStringLiteral("/Gildcrest.htm");
    program.update.tags.redirect = QStringLiteral("redirect");
    program.update.tags.author = QStringLiteral("author");
    program.update.tags.authorEmail = QStringLiteral("email");
    program.update.offersReadMe = true;
    program.update.applicationNameText = QStringLiteral(" Gildcrest");
    program.update.developerText = QStringLiteral(" Quintmoor Software, LLC");
    program.update.retrieveHint = QStringLiteral(" Retrieve Update ...");
    return program;
}

ProgramDescription fernwickLike()
{
    ProgramDescription program;
    program.title = QStringLiteral("Fernwick, 1.0.00");
    program.version = QStringLiteral("1.0.00");
    program.compileDate = QStringLiteral("February 8, 2000");
    program.update.currentVersion = program.version;
    program.update.productPagePath = QStringLiteral("/Fernwick.htm");
    program.update.tags.author = QStringLiteral("name");
    program.update.applicationNameText = QStringLiteral(" Fernwick");
    program.update.developerText = QStringLiteral(" Quintmoor Software");
    program.update.retrieveHint = QStringLiteral("Retrieve Update");
    return program;
}

const ProgramDescription& gildcrest()
{
    // Built once and kept for the whole run, so the address put in designTexts_data's table stays
    // valid while each row runs.
    static const ProgramDescription program = gildcrestLike();
    return program;
}

const ProgramDescription& fernwick()
{
    static const ProgramDescription program = fernwickLike();
    return program;
}

QByteArray productPage(const QByteArray& metaLines)
{
    // Lines end in CR LF; metaLines go into the head, where the META values the tests rely on are
    // read from.
    return "<HTML><HEAD><TITLE>Update</TITLE>\r\n" + metaLines + "</HEAD><BODY></BODY></HTML>\r\n";
}

QByteArray metaLine(const QByteArray& name, const QByteArray& value)
{
    return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

QByteArray versionPage(const QByteArray& version)
{
    return productPage(metaLine("version", version) + metaLine("date", "March 3, 2001"));
}

QLabel* label(const QWidget* wizard, const char* name)
{
    // Null when no child has that object name; the tests use the result directly.
    return wizard->findChild<QLabel*>(QLatin1String(name));
}

QPushButton* button(const QWidget* wizard, const char* name)
{
    return wizard->findChild<QPushButton*>(QLatin1String(name));
}

QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class UpdateWizardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designTexts_data();
    void designTexts();
    void newerVersionOffersRetrieval();
    void notNewer_data();
    void notNewer();
    void failedCheckKeepsDesignTexts();
    void secondOpeningShowsResultsAtOnce();
    void escapeCloses();

private:
    std::unique_ptr<WebFileInfo> component(const HttpTestServer& site, const ProgramDescription& program);
    // Opens the wizard as the main window does; once its check has ended
    // (new results shown or the failure told), acts on it. A wizard that is
    // still open two seconds after the action is closed and fails the test.
    void openWizard(const ProgramDescription& program, WebFileInfo& info, const std::function<void(QWidget*)>& act);

    // Records every message box the code under test puts up and answers its questions from a list
    // the test fills.
    testsupport::RecordedBoxes boxes_;
    QWidget owner_;
    // Set when the overdue timer in openWizard had to close the wizard itself.
    bool closedByTest_ = false;
};

void UpdateWizardTest::init()
{
    boxes_ = {};
    closedByTest_ = false;
    // Boxes from here on are recorded in boxes_ instead of being shown.
    common::AppFrame::instance().setMessageSeam(&boxes_);
}

void UpdateWizardTest::cleanup()
{
    common::AppFrame::instance().setMessageSeam(nullptr);
    // The site address set by component() is cleared so it does not reach the next test.
    qunsetenv("QUINTMOOR_UPDATE_SITE");
}

std::unique_ptr<WebFileInfo> UpdateWizardTest::component(const HttpTestServer& site, const ProgramDescription& program)
{
    // Set before the component is built, so it is built with the test server's origin as its
    // update site.
    qputenv("QUINTMOOR_UPDATE_SITE", site.origin().toUtf8());
    auto info = std::make_unique<WebFileInfo>(program.update, program.title, &owner_);
    // The component's two time limits, 1500 ms each, bound how long a failing check can keep the
    // wizard waiting.
    info->setTimeLimits(1500ms, 1500ms);
    return info;
}

void UpdateWizardTest::openWizard(const ProgramDescription& program, WebFileInfo& info,
                                  const std::function<void(QWidget*)>& act)
{
    // poll looks every 10 ms for a finished check; overdue fires once, 2 s after act, and closes a
    // wizard that act left open.
    QTimer poll;
    QTimer overdue;
    overdue.setSingleShot(true);
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        // Null while another modal window, such as the wait window, is on top, and before the
        // wizard is shown.
        auto* wizard = qobject_cast<TfrmUpdate*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        // Either the status label has left its design text or the last recorded box tells of the
        // failed fetch; until one holds, the check is still running.
        const bool checked = label(wizard, "lblUpdateStatus")->text() != kDesignStatus;
        const bool failureTold = !boxes_.shown.isEmpty()
                                 && boxes_.shown.last().text.startsWith(QLatin1String("Get Info failed"));
        if (!checked && !failureTold)
            return;
        // The offscreen platform leaves no window active when the wait
        // window closes, where a desktop gives the wizard the keyboard back.
        if (QApplication::activeWindow() != wizard) {
            wizard->activateWindow();
            return;
        }
        // Stopped before act, so act runs only once per opening.
        poll.stop();
        act(wizard);
        // Counted from the end of act: a wizard that act did not close is rejected 2 s later and
        // fails the test.
        overdue.start(2000);
    });
    connect(&overdue, &QTimer::timeout, [&] {
        if (auto* wizard = qobject_cast<TfrmUpdate*>(QApplication::activeModalWidget())) {
            closedByTest_ = true;
            wizard->reject();
        }
    });
    poll.start();
    // Returns only when the wizard has closed; the timers above do their work inside its modal
    // loop.
    common::showUpdateWizard(&owner_, program, info);
    QVERIFY2(!closedByTest_, "the wizard stayed open");
}

void UpdateWizardTest::designTexts_data()
{
    QTest::addColumn<const ProgramDescription*>("program");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("developer");
    QTest::addColumn<QString>("retrieveHint");

    QTest::newRow("gildcrest") << &gildcrest() << " Gildcrest" << " Quintmoor Software, LLC" << " Retrieve Update ...";
    QTest::newRow("fernwick") << &fernwick() << " Fernwick" << " Quintmoor Software" << "Retrieve Update";
}

// What the window shows before its check: the program's own version and
// date, the design texts in silver, no Retrieve button and no close box.
void UpdateWizardTest::designTexts()
{
    QFETCH(const ProgramDescription*, program);
    QFETCH(QString, application);
    QFETCH(QString, developer);
    QFETCH(QString, retrieveHint);
    HttpTestServer site;
    // The component is built but never asked: the wizard alone must not reach the server, as the
    // connection count at the end checks.
    const auto info = component(site, *program);
    // Constructed, not shown, so no check runs and the texts are those of the design.
    TfrmUpdate wizard(&owner_, *program, *info);

    QCOMPARE(wizard.windowTitle(), QStringLiteral("Quintmoor Software's Update Wizard"));
    QCOMPARE(wizard.size(), QSize(411, 220));
    // No close box and no system menu in the title bar; escapeCloses covers the way out by
    // keyboard.
    QVERIFY(!wizard.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!wizard.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(label(&wizard, "lblApplicationName")->text(), application);
    QCOMPARE(label(&wizard, "lblDeveloper")->text(), developer);
    QCOMPARE(label(&wizard, "lblCurrentVersion")->text(), program->version);
    QCOMPARE(label(&wizard, "lblCurrentCompileDate")->text(), program->compileDate);
    QCOMPARE(label(&wizard, "lblUpdateStatus")->text(), kDesignStatus);
    for (const char* result : {"lblVersion", "lblDate"}) {
        QCOMPARE(label(&wizard, result)->text(), kStatusUnknown);
        QCOMPARE(textColour(label(&wizard, result)), kSilver);
    }
    QVERIFY(button(&wizard, "btnRetrieveUpdate")->isHidden());
    QCOMPARE(button(&wizard, "btnRetrieveUpdate")->toolTip(), retrieveHint);
    QCOMPARE(button(&wizard, "btnClose")->text(), QStringLiteral(" &Close Update Wizard"));
    // The captions beside the values are never cut by the screen's font.
    for (const char* caption : {"Label1", "Label2", "Label8", "Label10", "Label4", "Label3"}) {
        const QLabel* text = label(&wizard, caption);
        QVERIFY2(text->width() >= text->sizeHint().width(), caption);
        QCOMPARE(text->geometry().right(), 149);
    }
    QCOMPARE(site.connections(), 0);
}

// A newer version on the page: the results in blue, the status in red and
// the Retrieve button, which Alt+R presses: its first question comes up.
void UpdateWizardTest::newerVersionOffersRetrieval()
{
    HttpTestServer site;
    site.serve("/Gildcrest.htm", HttpRoute(productPage(metaLine("version", "1.0.04") + metaLine("date", "March 3, 2001")
                                                       + metaLine("url", site.url("/gc104.exe").toEncoded()))));
    const auto info = component(site, gildcrest());
    // No to the Update Available question that Alt+R brings up, so nothing is downloaded.
    boxes_.answers = {false};

    openWizard(gildcrest(), *info, [](QWidget* wizard) {
        QCOMPARE(label(wizard, "lblUpdateStatus")->text(), QStringLiteral("Update Information"));
        QCOMPARE(textColour(label(wizard, "lblUpdateStatus")), kRed);
        QCOMPARE(label(wizard, "lblVersion")->text(), QStringLiteral("1.0.04"));
        QCOMPARE(textColour(label(wizard, "lblVersion")), kBlue);
        QCOMPARE(label(wizard, "lblDate")->text(), QStringLiteral("March 3, 2001"));
        QCOMPARE(textColour(label(wizard, "lblDate")), kBlue);
        QVERIFY(button(wizard, "btnRetrieveUpdate")->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        // Alt+R presses Retrieve, whose question is answered from boxes_.answers; Alt+C then
        // closes the wizard.
        QTest::keyClick(wizard, Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(wizard, Qt::Key_C, Qt::AltModifier);
    });

    // Exactly one box, the question, its lines separated by \r.
    QCOMPARE(boxes_.shown,
             (QList<ShownBox>{{"question", "Update Available",
                               "Current version is 1.0.03.\rVersion 1.0.04 is available.\rDownload the update?"}}));
}

void UpdateWizardTest::notNewer_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("version");

    // Retrieval is offered only for a version newer than 1.0.03: 1.0.03 is equal, 1.0.02 older,
    // and 1.0, with fewer parts, is not newer either; a page with no version line leaves the
    // version label empty.
    QTest::newRow("same version") << versionPage("1.0.03") << "1.0.03";
    QTest::newRow("older version") << versionPage("1.0.02") << "1.0.02";
    QTest::newRow("fewer parts") << versionPage("1.0") << "1.0";
    QTest::newRow("no version line") << productPage(metaLine("date", "March 3, 2001")) << "";
}

void UpdateWizardTest::notNewer()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, version);
    HttpTestServer site;
    site.serve("/Gildcrest.htm", HttpRoute(page));
    const auto info = component(site, gildcrest());

    openWizard(gildcrest(), *info, [&](QWidget* wizard) {
        QCOMPARE(label(wizard, "lblUpdateStatus")->text(), QStringLiteral("No Updated Version Available"));
        QCOMPARE(textColour(label(wizard, "lblUpdateStatus")), kRed);
        QCOMPARE(label(wizard, "lblVersion")->text(), version);
        QVERIFY(button(wizard, "btnRetrieveUpdate")->isHidden());
        QTest::keyClick(wizard, Qt::Key_C, Qt::AltModifier);
    });
    // A version that is not newer puts up no box at all.
    QVERIFY(boxes_.shown.isEmpty());
}

// The server's refusal is told twice, the labels keep their design texts,
// and the next opening asks the server again.
void UpdateWizardTest::failedCheckKeepsDesignTexts()
{
    HttpTestServer site;
    // The product page is refused with 404, so the check fails.
    site.serve("/Fernwick.htm", HttpRoute("gone").withStatus(404, "Not Found"));
    const auto info = component(site, fernwick());
    const auto keepsDesignTexts = [](QWidget* wizard) {
        QCOMPARE(label(wizard, "lblUpdateStatus")->text(), kDesignStatus);
        QCOMPARE(label(wizard, "lblVersion")->text(), kStatusUnknown);
        QCOMPARE(textColour(label(wizard, "lblVersion")), kSilver);
        QCOMPARE(label(wizard, "lblDate")->text(), kStatusUnknown);
        QVERIFY(button(wizard, "btnRetrieveUpdate")->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        QTest::mouseClick(button(wizard, "btnClose"), Qt::LeftButton);
    };

    openWizard(fernwick(), *info, keepsDesignTexts);
    // The bare status code first, then the failure with its reason; the second box is the one
    // openWizard waits for.
    const QList<ShownBox> told{{"plain", "Fernwick, 1.0.00", "404"},
                               {"plain", "Fernwick, 1.0.00", "Get Info failed due to:\r\nNot Found"}};
    QCOMPARE(boxes_.shown, told);

    boxes_.shown.clear();
    // Failures are not kept: the second opening asks the server again and tells both boxes again,
    // as the request count of 2 shows.
    openWizard(fernwick(), *info, keepsDesignTexts);
    QCOMPARE(boxes_.shown, told);
    QCOMPARE(site.requests("/Fernwick.htm"), 2);
}

// After a successful check the next opening shows the same results at once,
// without asking the server again.
void UpdateWizardTest::secondOpeningShowsResultsAtOnce()
{
    HttpTestServer site;
    site.serve("/Fernwick.htm", HttpRoute(versionPage("1.0.01")));
    const auto info = component(site, fernwick());
    const auto showsNewer = [](QWidget* wizard) {
        QCOMPARE(label(wizard, "lblVersion")->text(), QStringLiteral("1.0.01"));
        QVERIFY(button(wizard, "btnRetrieveUpdate")->isVisible());
        QTest::keyClick(wizard, Qt::Key_C, Qt::AltModifier);
    };

    // The second opening shows the kept results at once; the server sees only the first request.
    openWizard(fernwick(), *info, showsNewer);
    openWizard(fernwick(), *info, showsNewer);
    QCOMPARE(site.requests("/Fernwick.htm"), 1);
}

// The window has no close box: Escape closes it too.
void UpdateWizardTest::escapeCloses()
{
    HttpTestServer site;
    site.serve("/Fernwick.htm", HttpRoute(versionPage("1.0.00")));
    const auto info = component(site, fernwick());

    // The page offers 1.0.00, fernwick's own version, so there is nothing to retrieve; openWizard
    // fails the test if Escape leaves the wizard open.
    openWizard(fernwick(), *info, [](QWidget* wizard) { QTest::keyClick(wizard, Qt::Key_Escape); });
}

QTEST_MAIN(UpdateWizardTest)
#include "tst_update_wizard.moc"
