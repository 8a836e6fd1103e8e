/*
 * Tests what accessibility reports for TfrmMain's controls, read through testsupport::spoken and
 * operableControlNames. init removes Fernwick.ini from both the application folder and the
 * test-mode config folder, routes messages into a MessageRecorder, and builds and shows a fresh
 * main window. cleanup destroys the window, removes the settings again and fails if any message
 * was shown. enterFigures moves to the second page and types three figures, tabbing from field to
 * field, so the result fields hold computed values before they are read.
 */
#include "accessibility_support.h"
#include "app_frame.h"
#include "main_window.h"
#include "message_seam.h"
#include "picture_field.h"
#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using fernwick::TfrmMain;
using testsupport::spoken;

// What a screen reader is told about the calculator's controls, read
// through Qt's accessibility interfaces after typing the figures.
class FernwickAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldsSayTheirCaptionAndValue_data();
    void fieldsSayTheirCaptionAndValue();
    void buttonsSayWhatTheyDo_data();
    void buttonsSayWhatTheyDo();
    void everyControlHasItsOwnNameOnBothPages();

private:
    // A missing control aborts the run with qFatal, so callers use the result without checking.
    QWidget* control(const QString& name) const
    {
        auto* found = window->findChild<QWidget*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void goToTheMathPage();
    void enterFigures();
    void removeSettings() const;

    testsupport::MessageRecorder messages;
    // Reset in cleanup before the settings are removed, so each test starts from a newly built
    // window.
    std::unique_ptr<TfrmMain> window;
};

void FernwickAccessibilityTest::initTestCase()
{
    // Never the user's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
}

void FernwickAccessibilityTest::removeSettings() const
{
    // The file may be in either folder, so both are cleared.
    for (const QString& folder : {QCoreApplication::applicationDirPath(),
                                  QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)})
        QFile::remove(QDir(folder).filePath(QStringLiteral("Fernwick.ini")));
}

void FernwickAccessibilityTest::init()
{
    removeSettings();
    // Installed before the window is built, so messages shown during construction are recorded as
    // well.
    common::AppFrame::instance().setMessageSeam(&messages);
    messages.texts.clear();
    window = std::make_unique<TfrmMain>();
    window->show();
    // Key clicks and focus checks need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void FernwickAccessibilityTest::cleanup()
{
    window.reset();
    removeSettings();
    QVERIFY(messages.texts.isEmpty());
}

void FernwickAccessibilityTest::goToTheMathPage()
{
    QWidget* forward = control(QStringLiteral("btnForward"));
    // Focus first, so that Space presses this button, as it would for a keyboard user.
    forward->setFocus(Qt::TabFocusReason);
    QTest::keyClick(forward, Qt::Key_Space);
    // Index 1 is the page with the figure fields.
    QCOMPARE(qobject_cast<QTabWidget*>(control(QStringLiteral("nbkMain")))->currentIndex(), 1);
}

// Each figure typed, then Tab to the next field; leaving the last one works the sums out.
void FernwickAccessibilityTest::enterFigures()
{
    goToTheMathPage();
    auto* cash = control(QStringLiteral("edtCash"));
    cash->setFocus(Qt::TabFocusReason);
    for (const auto& [field, figure] :
         {std::pair{"edtCash", "1000"}, std::pair{"edtDebtInterest", "18"}, std::pair{"edtInvestmentReturn", "7"}}) {
        // Confirms the Tab order runs cash, then debt interest, then investment return before
        // anything is typed.
        QCOMPARE(QApplication::focusWidget(), control(QString::fromLatin1(field)));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(figure));
        // Tabbing out of the last field is what triggers the calculation.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void FernwickAccessibilityTest::fieldsSayTheirCaptionAndValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("result");

    QTest::newRow("cash") << "edtCash" << "Cash" << "$1,000.00" << false;
    QTest::newRow("debt interest") << "edtDebtInterest" << "Debt interest" << "18.0000" << false;
    QTest::newRow("investment return") << "edtInvestmentReturn" << "Investment return" << "7.0000" << false;
    // Year 1 investment is 1000 × 1.07 = 1070 and year 1 debt is 1000 × 1.18 = 1180, so the
    // difference is 1070 − 1180 = −110. The year 10 rows compound the same rates, for example 1000
    // × 1.07^10 ≈ 1967.15.
    QTest::newRow("year 1 investment") << "edtInvestment1" << "Year 1 investment" << "$1,070.00" << true;
    QTest::newRow("year 1 debt") << "edtDebt1" << "Year 1 debt" << "$1,180.00" << true;
    QTest::newRow("year 1 difference") << "edtDifference1" << "Year 1 difference" << "-$110.00" << true;
    QTest::newRow("year 10 investment") << "edtInvestment10" << "Year 10 investment" << "$1,967.15" << true;
    QTest::newRow("year 10 debt") << "edtDebt10" << "Year 10 debt" << "$5,233.84" << true;
    QTest::newRow("year 10 difference") << "edtDifference10" << "Year 10 difference" << "-$3,266.68" << true;
}

void FernwickAccessibilityTest::fieldsSayTheirCaptionAndValue()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, result);

    enterFigures();
    const testsupport::Spoken heard = spoken(control(field));
    QCOMPARE(heard.role, QAccessible::EditableText);
    QCOMPARE(heard.name, name);
    // Trimmed, so padding around the formatted value does not matter.
    QCOMPARE(heard.value.trimmed(), value);
    // Typed figures must be editable, and computed results must be read-only.
    QCOMPARE(bool(heard.state.readOnly), result);
}

void FernwickAccessibilityTest::buttonsSayWhatTheyDo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");

    QTest::newRow("print") << "btnPrint" << "Print";
    QTest::newRow("print setup") << "btnPrintSetup" << "Printer Setup";
    QTest::newRow("disclaimer") << "btnDisclaim" << "Disclaimer";
    QTest::newRow("reset") << "btnReset" << "Reset the calculator";
    QTest::newRow("update") << "btnUpdate" << "Check for Update";
    QTest::newRow("help") << "btnHelp" << "Help";
    QTest::newRow("exit") << "btnExit" << "Close Fernwick";
    QTest::newRow("forward") << "btnForward" << "Do the Math!";
}

void FernwickAccessibilityTest::buttonsSayWhatTheyDo()
{
    QFETCH(QString, button);
    QFETCH(QString, name);

    const testsupport::Spoken heard = spoken(control(button));
    QCOMPARE(heard.role, QAccessible::Button);
    QCOMPARE(heard.name, name);
}

void FernwickAccessibilityTest::everyControlHasItsOwnNameOnBothPages()
{
    // Read on the first page before any figures are entered; no control may have an empty or
    // repeated name.
    const QStringList introduction = testsupport::operableControlNames(window.get());
    QVERIFY(introduction.contains("Do the Math!"));
    QCOMPARE(testsupport::emptyOrRepeatedNames(introduction), QStringList());

    enterFigures();
    const QStringList math = testsupport::operableControlNames(window.get());
    for (const char* name : {"Cash", "Year 1 debt", "Year 10 difference", "Close Fernwick"})
        QVERIFY2(math.contains(QString::fromLatin1(name)), name);
    // The same rule holds on the math page once every field is filled in.
    QCOMPARE(testsupport::emptyOrRepeatedNames(math), QStringList());
}

QTEST_MAIN(FernwickAccessibilityTest)
#include "tst_fernwick_accessibility.moc"
