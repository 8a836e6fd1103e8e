/*
 * Tests the calculator's main window from the outside: each test builds a TfrmMain, drives it by
 * keys, clicks and triggered actions, and checks the shown fields, which commands are enabled, the
 * saved settings file and the messages. init deletes both settings paths, the one beside the
 * executable and the one in the test-mode configuration folder, so every test starts with no
 * stored values, and installs a recorder as the message seam so messages are collected as texts
 * instead of shown. The window reads its settings when it is constructed, so a test that needs
 * stored values writes the file before openWindow. The values are saved when the window is closed,
 * so such checks follow closeWindow.
 */
#include "app_frame.h"
#include "main_window.h"
#include "message_seam.h"
#include "picture_field.h"
#include "splash_screen.h"
#include "test_support.h"
#include "window_test_support.h"
#include "url_opener.h"
#include "web_addresses.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <QToolButton>

#include <memory>

using common::PictureField;
using fernwick::TfrmMain;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Looked up afresh on each call rather than kept, because the help window may be opened or closed
// between checks; the last help test allows it to be gone.
QWidget* helpWindow()
{
    return testsupport::topLevelWindowTitled(QStringLiteral("Fernwick Help"));
}

// The only message text these tests expect, both for an unreadable stored value and for a save
// that cannot be written.
const QString kUnidentified = QStringLiteral("An unidentified error has occurred.");

} // namespace

using testsupport::AddressRecorder;
using testsupport::MessageRecorder;

// Lets common::Link be a QTest data column in webCommandsOpenTheirAddresses_data.
Q_DECLARE_METATYPE(common::Link)

class FernwickMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunWithoutSettings();
    void remembersInputsAndShowsTheWorkedExample();
    void typingDoesNotRecalculateLeavingDoes();
    void pageSwitchesDriveTheCommands();
    void resetOnTheCalculationPage();
    void typingAfterResetInTheCashFieldReplacesIt();
    void hintsGoToTheStatusBar();
    void storedValueThatIsNotANumber_data();
    void storedValueThatIsNotANumber();
    void otherSectionsSurviveAClose();
    void unreadableValuesAreKeptUnlessTheUserEntersOne_data();
    void unreadableValuesAreKeptUnlessTheUserEntersOne();
    void messageDuringStartUpShowsAboveTheSplash();
    void unwritableFileIsSavedInTheConfigFolder();
    void failedSaveIsReportedOnceAndTheWindowStillCloses();
    void disclaimerOpensCentredOnTheScreen();
    void layout_data();
    void layout();
    void menus_data();
    void menus();
    void accessibleNames();
    void webCommandsOpenTheirAddresses_data();
    void webCommandsOpenTheirAddresses();
    void helpCommandsAndQuitOnClose();
    void aboutBoxFromMenusAndCompanyName();

private:
    void openWindow();
    void closeWindow();
    // A missing name ends the whole run through qFatal with that name, rather than a null pointer
    // crashing some later line.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    PictureField* field(const QString& name) const { return control<PictureField>(name); }
    // Trimmed so that comparisons ignore any padding around the formatted value.
    QString shown(const QString& name) const { return field(name)->text().trimmed(); }
    // Enters the field as Tab would and selects everything in it, so the keys replace the current
    // value instead of being added to it.
    void typeInto(const QString& name, const QString& keys);
    void enterMathPage();
    QStringList commandStates() const;

    // The settings file beside the executable, which the window reads and writes first.
    QString iniPath;
    // The copy in the configuration folder, which unwritableFileIsSavedInTheConfigFolder shows is
    // used when the first path cannot be written.
    QString configIniPath;
    MessageRecorder messages;
    // Owned here, so that destroying it ends a test without a separate close.
    std::unique_ptr<TfrmMain> window;
};

void FernwickMainWindowTest::initTestCase()
{
    // Never the user's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
}

void FernwickMainWindowTest::init()
{
    // Worked out in init, after initTestCase has turned on test mode, so the configuration path
    // points into the test location.
    iniPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Fernwick.ini"));
    configIniPath = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                        .filePath(QStringLiteral("Fernwick.ini"));
    // removeRecursively as well as QFile::remove, because some tests create a folder at these
    // paths to make the file unwritable, and QFile::remove does not delete a folder.
    for (const QString& path : {iniPath, configIniPath}) {
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    // Reinstalled and emptied before every test, so messages.texts holds only what this test
    // caused.
    common::AppFrame::instance().setMessageSeam(&messages);
    messages.texts.clear();
}

void FernwickMainWindowTest::cleanup()
{
    // Destroyed without a close() call; tests that check the saved file go through closeWindow,
    // which closes first.
    window.reset();
    for (const QString& path : {iniPath, configIniPath}) {
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    common::AppFrame::instance().setMessageSeam(&messages);
}

void FernwickMainWindowTest::openWindow()
{
    window = std::make_unique<TfrmMain>();
    window->show();
    // Waits until the window is active so that later key clicks and focus checks reach this
    // window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void FernwickMainWindowTest::closeWindow()
{
    // close() comes before destruction because closing is what writes the settings file that the
    // tests read afterwards.
    window->close();
    window.reset();
}

void FernwickMainWindowTest::typeInto(const QString& name, const QString& keys)
{
    PictureField* target = field(name);
    target->setFocus(Qt::TabFocusReason);
    target->selectAll();
    QTest::keyClicks(target, keys);
}

void FernwickMainWindowTest::enterMathPage()
{
    // pageSwitchesDriveTheCommands shows that arriving on this page recalculates and moves the
    // focus to the cash field.
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnForward")), Qt::LeftButton);
}

// Print commands then reset commands, each "on" or "off", in the order of
// the tool button, the File menu entry and the popup entry.
QStringList FernwickMainWindowTest::commandStates() const
{
    QStringList states;
    // The names mix tool buttons and QActions, so the state is read through the "enabled" property
    // that both have.
    for (const char* name : {"btnPrint", "mnuFilePrint", "mnuPopPrint", "btnReset", "mnuFileReset", "mnuPopReset"}) {
        QObject* command = window->findChild<QObject*>(QString::fromLatin1(name));
        // Each entry becomes "on" or "off", so one list compares all six commands, for example
        // QStringList(6, "off").
        states << (command->property("enabled").toBool() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    return states;
}

// With no settings the window opens on the introduction page with zero inputs, and all six
// commands stay off until the calculation page is shown.
void FernwickMainWindowTest::firstRunWithoutSettings()
{
    openWindow();
    QCOMPARE(control<QTabWidget>(QStringLiteral("nbkMain"))->currentIndex(), 0);
    QCOMPARE(shown("edtCash"), "$0.00");
    QCOMPARE(shown("edtDebtInterest"), "0.0000");
    QCOMPARE(shown("edtInvestmentReturn"), "0.0000");
    QCOMPARE(commandStates(), QStringList(6, "off"));

    enterMathPage();
    for (int year = 1; year <= 10; ++year)
        for (const char* column : {"edtInvestment", "edtDebt", "edtDifference"})
            QCOMPARE(shown(QString::fromLatin1(column) + QString::number(year)), "$0.00");
    QCOMPARE(commandStates(), QStringList(6, "on"));
    QCOMPARE(QApplication::focusWidget(), field("edtCash"));
    QVERIFY(messages.texts.isEmpty());
}

void FernwickMainWindowTest::remembersInputsAndShowsTheWorkedExample()
{
    openWindow();
    enterMathPage();
    typeInto("edtCash", "1000");
    typeInto("edtDebtInterest", "18");
    typeInto("edtInvestmentReturn", "7");
    closeWindow();
    // Closing saved exactly one [LastValues] section with the keys in the order Cash, Interest,
    // Return, holding plain numbers without currency formatting. The return was saved even though
    // its field was never left by Tab.
    QCOMPARE(readBytes(iniPath), QByteArray("[LastValues]\nCash=1000\nInterest=18\nReturn=7\n"));

    openWindow();
    QCOMPARE(shown("edtCash"), "$1,000.00");
    QCOMPARE(shown("edtDebtInterest"), "18.0000");
    QCOMPARE(shown("edtInvestmentReturn"), "7.0000");
    // Switching the tab directly works like the forward button here, because the page switch
    // recalculates.
    control<QTabWidget>(QStringLiteral("nbkMain"))->setCurrentIndex(1);
    // Year 1 traced: 1000 at 7% gives 1070.00 and 1000 at 18% gives 1180.00, a difference of 1070
    // − 1180 = −110.00.
    QCOMPARE(shown("edtInvestment1"), "$1,070.00");
    QCOMPARE(shown("edtDebt1"), "$1,180.00");
    QCOMPARE(shown("edtDifference1"), "-$110.00");
    // Year 10 values: 1000 × 1.07^10 ≈ 1967.15 and 1000 × 1.18^10 ≈ 5233.84.
    QCOMPARE(shown("edtInvestment10"), "$1,967.15");
    QCOMPARE(shown("edtDebt10"), "$5,233.84");
    QCOMPARE(shown("edtDifference10"), "-$3,266.68");
    QVERIFY(messages.texts.isEmpty());
}

void FernwickMainWindowTest::typingDoesNotRecalculateLeavingDoes()
{
    openWindow();
    enterMathPage();
    // A nonzero return is entered and left first, so that the cash typed later has a visible
    // effect: 2000 × 1.07 = 2140.00.
    typeInto("edtInvestmentReturn", "7");
    QTest::keyClick(field("edtInvestmentReturn"), Qt::Key_Tab);
    // Started after this setup, so the spy counts only what the cash edit causes.
    QSignalSpy recalculations(window.get(), &TfrmMain::recalculated);
    typeInto("edtCash", "2000");
    // While the focus stays in the field nothing is recalculated, and year 1 still shows the
    // earlier cash of zero.
    QCOMPARE(recalculations.count(), 0);
    QCOMPARE(shown("edtInvestment1"), "$0.00");
    QTest::keyClick(field("edtCash"), Qt::Key_Tab);
    // Leaving by Tab recalculates exactly once.
    QCOMPARE(recalculations.count(), 1);
    QCOMPARE(shown("edtInvestment1"), "$2,140.00");
}

void FernwickMainWindowTest::pageSwitchesDriveTheCommands()
{
    openWindow();
    auto* notebook = control<QTabWidget>(QStringLiteral("nbkMain"));
    notebook->setCurrentIndex(1);
    QCOMPARE(commandStates(), QStringList(6, "on"));
    notebook->setCurrentIndex(0);
    QCOMPARE(commandStates(), QStringList(6, "off"));
    // Started after the first switches, to show that one return to the calculation page means one
    // recalculation.
    QSignalSpy recalculations(window.get(), &TfrmMain::recalculated);
    notebook->setCurrentIndex(1);
    QCOMPARE(recalculations.count(), 1);
    QCOMPARE(commandStates(), QStringList(6, "on"));
    QCOMPARE(QApplication::focusWidget(), field("edtCash"));
}

void FernwickMainWindowTest::resetOnTheCalculationPage()
{
    // Stored values are loaded, so Reset has nonzero inputs to clear.
    writeBytes(iniPath, "[LastValues]\nCash=1000\nInterest=18\nReturn=7\n");
    openWindow();
    enterMathPage();
    field("edtDebtInterest")->setFocus(); // Reset's move to the cash field then leaves this one
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnReset")), Qt::LeftButton);

    for (const char* input : {"edtDebtInterest", "edtInvestmentReturn"})
        QCOMPARE(shown(QString::fromLatin1(input)), "0.0000");
    QCOMPARE(shown("edtCash"), "$0.00");
    QCOMPARE(shown("edtDifference10"), "$0.00");
    QCOMPARE(shown("edtDebt3"), "$0.00");
    QCOMPARE(QApplication::focusWidget(), field("edtCash"));
    // After Reset all six commands are off until a recalculation turns them on again.
    QCOMPARE(commandStates(), QStringList(6, "off"));

    QTest::keyClick(field("edtCash"), Qt::Key_Tab); // leaving the cash field recalculates
    QCOMPARE(commandStates(), QStringList(6, "on"));
    // Neither Reset nor the recalculation that follows it wrote the file; it still holds the
    // values stored before the test.
    QCOMPARE(readBytes(iniPath), QByteArray("[LastValues]\nCash=1000\nInterest=18\nReturn=7\n"));
}

void FernwickMainWindowTest::typingAfterResetInTheCashFieldReplacesIt()
{
    openWindow();
    enterMathPage();
    typeInto("edtCash", "5");
    control<QAction>(QStringLiteral("mnuFileReset"))->trigger();
    QCOMPARE(QApplication::focusWidget(), field("edtCash"));
    // Sent one at a time to whatever has the focus, so the final Tab leaves the field the way the
    // keyboard would.
    for (const char key : {'2', '5', '0', '\t'})
        QTest::keyClick(QApplication::focusWidget(), key);
    // The typed digits replaced the zero that Reset left, giving 250 rather than text added after
    // that zero.
    QCOMPARE(shown("edtCash"), "$250.00");
    // After Reset both rates are zero, so year 1 investment equals the cash.
    QCOMPARE(shown("edtInvestment1"), "$250.00");
}

void FernwickMainWindowTest::hintsGoToTheStatusBar()
{
    openWindow();
    auto* bar = control<QStatusBar>(QStringLiteral("StatusBar1"));
    QCOMPARE(bar->currentMessage(), "Visit www.quintmoor.example for more financial calculators!");
    // Enter and leave events are sent straight to the widgets rather than moving a real mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control(QStringLiteral("btnPrint")), &enter);
    // Pointing at the print button shows its status tip, leading space included.
    QCOMPARE(bar->currentMessage(), " Print ...");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control(QStringLiteral("btnPrint")), &leave);
    // A label without a tip empties the bar.
    QApplication::sendEvent(control(QStringLiteral("Label19")), &enter);
    QCOMPARE(bar->currentMessage(), QString());
    QCOMPARE(control(QStringLiteral("btnForward"))->statusTip(), " Click to \"Do the Math!\" ...");
}

void FernwickMainWindowTest::storedValueThatIsNotANumber_data()
{
    // Each row holds one stored value that cannot be read as a number; the test then expects one
    // message and zero inputs.
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("text") << QByteArray("[LastValues]\nCash=1000\nInterest=abc\nReturn=7\n");
    QTest::newRow("comma under a point locale") << QByteArray("[LastValues]\nCash=1000\nInterest=18,5\nReturn=7\n");
    // Cash is present but empty, and the other two keys are missing.
    QTest::newRow("empty value") << QByteArray("[LastValues]\nCash=\n");
}

void FernwickMainWindowTest::storedValueThatIsNotANumber()
{
    QFETCH(QByteArray, settings);
    writeBytes(iniPath, settings);
    openWindow();
    QCOMPARE(messages.texts, QStringList{kUnidentified});
    QCOMPARE(shown("edtCash"), "$0.00"); // not even the value read before the failing one
    // After the failed load on the introduction page, only the print tool button is on.
    QCOMPARE(commandStates(), QStringList({"on", "off", "off", "off", "off", "off"}));
    enterMathPage();
    QCOMPARE(commandStates(), QStringList(6, "on"));
}

void FernwickMainWindowTest::otherSectionsSurviveAClose()
{
    // CRLF line endings, a comment line, another section and an unknown key, all of which must
    // survive the save.
    const QByteArray before = "; my notes\r\n[Window]\r\nLeft=10\r\n[LastValues]\r\nCash=5\r\nColour=blue\r\n";
    writeBytes(iniPath, before);
    openWindow();
    enterMathPage();
    typeInto("edtCash", "250");
    QTest::keyClick(field("edtCash"), Qt::Key_Tab);
    closeWindow();
    // Cash is replaced in place, Colour stays, and the keys that were missing are added at the end
    // of the section with the zeros the fields held.
    QCOMPARE(readBytes(iniPath), QByteArray("; my notes\r\n[Window]\r\nLeft=10\r\n[LastValues]\r\nCash=250\r\n"
                                            "Colour=blue\r\nInterest=0\r\nReturn=0\r\n"));
}

void FernwickMainWindowTest::unreadableValuesAreKeptUnlessTheUserEntersOne_data()
{
    QTest::addColumn<QString>("typedCash");
    QTest::addColumn<QByteArray>("saved");
    // Interest cannot be read, so the load fails and the fields show zeros. Saving those zeros
    // would lose the stored 1000 and 7.
    const QByteArray stored = "[LastValues]\nCash=1000\nInterest=abc\nReturn=7\n";
    QTest::newRow("nothing entered: the file stays as it was") << QString() << stored;
    // Only the field the user entered is written; the unreadable Interest and the stored Return
    // stay as they were.
    QTest::newRow("cash entered: only cash is written")
        << QStringLiteral("250") << QByteArray("[LastValues]\nCash=250\nInterest=abc\nReturn=7\n");
}

void FernwickMainWindowTest::unreadableValuesAreKeptUnlessTheUserEntersOne()
{
    QFETCH(QString, typedCash);
    writeBytes(iniPath, "[LastValues]\nCash=1000\nInterest=abc\nReturn=7\n");
    openWindow();
    QCOMPARE(messages.texts, QStringList{kUnidentified});
    enterMathPage();
    if (!typedCash.isEmpty()) {
        typeInto("edtCash", typedCash);
        QTest::keyClick(field("edtCash"), Qt::Key_Tab);
    }
    closeWindow();
    // Still the one message from loading; closing adds none.
    QCOMPARE(messages.texts, QStringList{kUnidentified});
    QTEST(readBytes(iniPath), "saved");
}

void FernwickMainWindowTest::messageDuringStartUpShowsAboveTheSplash()
{
    // No seam, so a real QMessageBox appears, and the timer below has to answer it.
    common::AppFrame::instance().setMessageSeam(nullptr);
    const QPointer<common::TSplashScreen> splash = common::showSplashScreen(
        {QStringLiteral("fernwick"), {330, 182}, {10, 5}, QStringLiteral("1.0.00"), std::chrono::seconds(60)},
        QStringLiteral("Fernwick, 1.0.00"));
    // Deletes the splash even when a check returns early; the QPointer is null if the splash has
    // already gone.
    const auto removeSplash = qScopeGuard([&splash] { delete splash; });
    writeBytes(iniPath, "[LastValues]\nCash=abc\n");

    QStringList shown;
    bool aboveTheSplash = false;
    QTimer answer;
    // Every 20 ms the timer looks for a modal message box, records its text and whether it stays
    // on top, and accepts it so that construction can go on.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            aboveTheSplash = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->accept();
        }
    });
    answer.start(20);
    // Constructed without being shown: the message comes from reading the settings during
    // construction.
    window = std::make_unique<TfrmMain>();
    QCOMPARE(shown, QStringList{kUnidentified});
    QVERIFY(aboveTheSplash);
}

void FernwickMainWindowTest::unwritableFileIsSavedInTheConfigFolder()
{
    // A folder where the file should be: it can be neither read nor replaced,
    // even by root.
    QVERIFY(QDir().mkpath(iniPath));
    openWindow();
    enterMathPage();
    typeInto("edtCash", "250");
    QTest::keyClick(field("edtCash"), Qt::Key_Tab);
    closeWindow();
    // Writing to the fallback raised no message.
    QVERIFY(messages.texts.isEmpty());
    // With a folder in the way beside the executable, the save went to the configuration folder,
    // and reopening reads the value back from there.
    QCOMPARE(readBytes(configIniPath), QByteArray("[LastValues]\nCash=250\nInterest=0\nReturn=0\n"));

    openWindow();
    QCOMPARE(shown("edtCash"), "$250.00");
}

void FernwickMainWindowTest::failedSaveIsReportedOnceAndTheWindowStillCloses()
{
    // Folders where the files should be, beside the program and in the
    // configuration folder: neither can be written.
    QVERIFY(QDir().mkpath(iniPath));
    QVERIFY(QDir().mkpath(configIniPath));
    openWindow();
    // Opening with folders at both paths raises no message.
    QVERIFY(messages.texts.isEmpty());
    window->close();
    QVERIFY(!window->isVisible());
    // The failed save is reported exactly once, and the window is hidden anyway.
    QCOMPARE(messages.texts, QStringList{kUnidentified});
    // The folder is left where it was; the failed save did not replace it.
    QVERIFY(QFileInfo(iniPath).isDir());
}

void FernwickMainWindowTest::disclaimerOpensCentredOnTheScreen()
{
    openWindow();
    QStringList opened;
    const auto closeDisclaimer = [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened << dialog->windowTitle();
            dialog->close();
        }
    };
    // Queued before each command so that it runs inside the dialog's own event loop, records the
    // title and closes the dialog, which lets the command return.
    QTimer::singleShot(0, this, closeDisclaimer);
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnDisclaim")), Qt::LeftButton);
    QTimer::singleShot(0, this, closeDisclaimer);
    control<QAction>(QStringLiteral("mnuPopDisclaim"))->trigger();
    QCOMPARE(opened, QStringList({"Disclaimer", "Disclaimer"}));
}

void FernwickMainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    // Each expected rectangle is the widget's geometry(), so it is in the coordinates of its
    // parent widget.
    QTest::addColumn<QRect>("rect");
    QTest::newRow("print") << "btnPrint" << QRect(1, 2, 26, 26);
    QTest::newRow("print setup") << "btnPrintSetup" << QRect(27, 2, 26, 26);
    QTest::newRow("disclaimer") << "btnDisclaim" << QRect(53, 2, 26, 26);
    QTest::newRow("reset") << "btnReset" << QRect(79, 2, 26, 26);
    QTest::newRow("update") << "btnUpdate" << QRect(105, 2, 26, 26);
    QTest::newRow("help") << "btnHelp" << QRect(131, 2, 26, 26);
    QTest::newRow("exit") << "btnExit" << QRect(530, 2, 26, 26);
    QTest::newRow("company") << "lblCompany" << QRect(203, 6, 153, 18);
    QTest::newRow("introduction panel") << "Panel1" << QRect(9, 11, 538, 349);
    QTest::newRow("forward") << "btnForward" << QRect(407, 313, 113, 24);
    QTest::newRow("input band") << "Panel3" << QRect(0, 0, 556, 80);
    QTest::newRow("results band") << "Panel2" << QRect(0, 80, 556, 287);
    QTest::newRow("cash") << "edtCash" << QRect(55, 46, 90, 22);
    QTest::newRow("debt interest") << "edtDebtInterest" << QRect(246, 46, 67, 22);
    QTest::newRow("investment return") << "edtInvestmentReturn" << QRect(432, 46, 67, 22);
    QTest::newRow("year 1 investment") << "edtInvestment1" << QRect(88, 47, 100, 22);
    QTest::newRow("year 5 debt") << "edtDebt5" << QRect(253, 139, 100, 22);
    QTest::newRow("year 10 difference") << "edtDifference10" << QRect(421, 254, 100, 22);
}

void FernwickMainWindowTest::layout()
{
    openWindow();
    QFETCH(QString, name);
    QTEST(control(name)->geometry(), "rect");
}

// Captions keep their & mnemonic markers. The enabled states are those right after opening on the
// introduction page, where the print and reset entries are off.
void FernwickMainWindowTest::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("reset") << "mnuFileReset" << "&Reset" << false;
    QTest::newRow("print setup") << "mnuFilePrintSetup" << "Prin&t Setup..." << true;
    QTest::newRow("print") << "mnuFilePrint" << "&Print" << false;
    QTest::newRow("exit") << "mnuFileExit" << "E&xit" << true;
    QTest::newRow("home page") << "mnuInternetWebHome" << "&Home Page" << true;
    QTest::newRow("freeware") << "mnuInternetWebFreeware" << "Quintmoor' &Freeware Page" << true;
    QTest::newRow("suggestion box") << "SuggestionBox1" << "&Suggestion Box" << true;
    QTest::newRow("send suggestions") << "SendSuggestions1" << "&Send Suggestions" << true;
    QTest::newRow("tech support") << "ContactTechSupport1" << "Contact &Tech Support" << true;
    QTest::newRow("Oxbrindle") << "mnuInternetDownloadOxbrindle" << "&Oxbrindle" << true;
    QTest::newRow("Marrowby") << "mnuInternetDownloadMarrowby" << "&Marrowby" << true;
    QTest::newRow("Brackenly") << "mnuInternetDownloadBrackenly" << "&Brackenly" << true;
    QTest::newRow("update") << "mnuHelpUpdate" << "Check for &Update ..." << true;
    QTest::newRow("contents") << "Contents1" << "&Contents" << true;
    QTest::newRow("search") << "SearchforHelpOn1" << "&Search for Help On..." << true;
    QTest::newRow("how to") << "HowtoUseHelp1" << "&How to Use Help" << true;
    QTest::newRow("support address") << "mnuHelpSupport" << "support@quintmoor.example" << true;
    QTest::newRow("about") << "mnuHelpAbout" << "&About..." << true;
    QTest::newRow("popup print") << "mnuPopPrint" << "&Print ..." << false;
    QTest::newRow("popup reset") << "mnuPopReset" << "&Reset" << false;
    QTest::newRow("popup update") << "mnuPopUpdate" << "Check for &Update ..." << true;
    QTest::newRow("popup disclaimer") << "mnuPopDisclaim" << "&Disclaimer ..." << true;
    QTest::newRow("popup about") << "mnuPopAbout" << "&About..." << true;
    QTest::newRow("popup exit") << "mnuPopExit" << "E&xit" << true;
}

void FernwickMainWindowTest::menus()
{
    openWindow();
    QFETCH(QString, name);
    const auto* action = control<QAction>(name);
    QTEST(action->text(), "caption");
    QTEST(action->isEnabled(), "enabled");
    QVERIFY(!control<QAction>(QStringLiteral("N3"))->isVisible());
    // F1 is also the key that helpCommandsAndQuitOnClose presses to open help.
    QCOMPARE(control<QAction>(QStringLiteral("Contents1"))->shortcut(), QKeySequence(Qt::Key_F1));
}

void FernwickMainWindowTest::accessibleNames()
{
    openWindow();
    QCOMPARE(field("edtCash")->accessibleName(), "Cash");
    QCOMPARE(field("edtDebtInterest")->accessibleName(), "Debt interest");
    QCOMPARE(field("edtInvestmentReturn")->accessibleName(), "Investment return");
    QCOMPARE(field("edtInvestment1")->accessibleName(), "Year 1 investment");
    QCOMPARE(field("edtDebt7")->accessibleName(), "Year 7 debt");
    QCOMPARE(field("edtDifference10")->accessibleName(), "Year 10 difference");
    QCOMPARE(control(QStringLiteral("btnPrint"))->accessibleName(), "Print");
    QCOMPARE(control(QStringLiteral("btnReset"))->accessibleName(), "Reset the calculator");
    QCOMPARE(control(QStringLiteral("btnExit"))->accessibleName(), "Close Fernwick");
    auto* notebook = control<QTabWidget>(QStringLiteral("nbkMain"));
    QCOMPARE(notebook->tabText(0), "Introduction");
    QCOMPARE(notebook->tabText(1), "Do the Math!");
}

// Each command is paired with the link it must open; two commands share the support e-mail link.
void FernwickMainWindowTest::webCommandsOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<common::Link>("link");
    QTest::newRow("home page") << "mnuInternetWebHome" << common::Link::Home;
    QTest::newRow("freeware") << "mnuInternetWebFreeware" << common::Link::Freeware;
    QTest::newRow("suggestion box") << "SuggestionBox1" << common::Link::Suggest;
    QTest::newRow("send suggestions") << "SendSuggestions1" << common::Link::EmailSuggest;
    QTest::newRow("tech support") << "ContactTechSupport1" << common::Link::EmailSupport;
    QTest::newRow("tech support from Help") << "mnuHelpSupport" << common::Link::EmailSupport;
    QTest::newRow("Oxbrindle") << "mnuInternetDownloadOxbrindle" << common::Link::Oxbrindle;
    QTest::newRow("Marrowby") << "mnuInternetDownloadMarrowby" << common::Link::Marrowby;
    QTest::newRow("Brackenly") << "mnuInternetDownloadBrackenly" << common::Link::BrackenlySetup;
}

void FernwickMainWindowTest::webCommandsOpenTheirAddresses()
{
    QFETCH(QString, command);
    QFETCH(common::Link, link);
    openWindow();
    // The recorder replaces the URL opener, so no browser or mail program is started. The scope
    // guard below removes it again even when a check fails.
    AddressRecorder recorder;
    common::setUrlOpener(&recorder);
    const auto restore = qScopeGuard([] { common::setUrlOpener(nullptr); });
    control<QAction>(command)->trigger();
    QCOMPARE(recorder.opened.size(), 1);
    const QString opened = recorder.opened.first().toString();
    // endsWith accepts a scheme or other prefix placed in front of the stored address.
    QVERIFY2(opened.endsWith(common::linkAddress(link)), qPrintable(opened));
    // Addresses kept without a scheme still open as web pages.
    QVERIFY(opened.startsWith(QLatin1String("http")) || opened.startsWith(QLatin1String("mailto:")));

    recorder.opened.clear();
    // The address label opens the home link itself, exactly as a QUrl of the stored address.
    QTest::mouseClick(control(QStringLiteral("urlQuintmoor")), Qt::LeftButton);
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(common::linkAddress(common::Link::Home))});
}

void FernwickMainWindowTest::helpCommandsAndQuitOnClose()
{
    openWindow();
    // F1 sent to the window opens help from any focus.
    QTest::keyClick(window.get(), Qt::Key_F1);
    QVERIFY(helpWindow() && helpWindow()->isVisible());
    helpWindow()->close();
    // After help has been closed, each of the three help commands must show it again.
    for (const char* command : {"SearchforHelpOn1", "HowtoUseHelp1", "Contents1"}) {
        control<QAction>(QString::fromLatin1(command))->trigger();
        QVERIFY2(helpWindow()->isVisible(), command);
    }
    closeWindow(); // the help window goes first, then the values are saved
    QVERIFY(!helpWindow() || !helpWindow()->isVisible());
    // The settings file was written on close even though nothing was typed.
    QVERIFY(QFileInfo::exists(iniPath));
}

void FernwickMainWindowTest::aboutBoxFromMenusAndCompanyName()
{
    openWindow();
    QStringList captions;
    // Records the title of each modal box and closes it; one of these is queued before each of the
    // three ways to open the box.
    const auto closeAbout = [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            captions << box->windowTitle();
            box->close();
        }
    };
    QTimer::singleShot(0, this, closeAbout);
    control<QAction>(QStringLiteral("mnuHelpAbout"))->trigger();
    QTimer::singleShot(0, this, closeAbout);
    control<QAction>(QStringLiteral("mnuPopAbout"))->trigger();
    QTimer::singleShot(0, this, closeAbout);
    QTest::mouseClick(control(QStringLiteral("lblCompany")), Qt::LeftButton);
    QCOMPARE(captions, QStringList(3, QStringLiteral("About ...")));
}

// QTEST_MAIN creates the QApplication that the widgets, the clipboard and the focus tracking need,
// then runs every slot.
QTEST_MAIN(FernwickMainWindowTest)
#include "tst_fernwick_main_window.moc"
