// A program's dialogs keep exactly their own captions: on the desktop Qt
// adds an application display name to every window title that does not
// already end in it, so the programs must not set one.
#include "program.h"
#include "start_up.h"

#include <QCoreApplication>
#include <QTest>

#include <qpa/qplatformwindow.h>

namespace {

// The platform plugins format every title through this.
struct WindowTitles : QPlatformWindow {
    using QPlatformWindow::formatWindowTitle;
};

} // namespace

class ProgramCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogCaptionsStandAsTheyAre_data();
    void dialogCaptionsStandAsTheyAre();
    void programNameStaysFreeOfTheVersion();
};

void ProgramCaptionsTest::dialogCaptionsStandAsTheyAre_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("information box") << QStringLiteral("Information");
    QTest::newRow("disclaimer") << QStringLiteral("Disclaimer");
    QTest::newRow("fernwick's about box") << QStringLiteral("About ...");
    QTest::newRow("gildcrest's about box") << QStringLiteral(" About Gildcrest, 1.0.03");
    QTest::newRow("fraction calculator") << QStringLiteral("Stock Fraction Calculator");
}

void ProgramCaptionsTest::dialogCaptionsStandAsTheyAre()
{
    QFETCH(QString, caption);
    common::nameTheApplication(PROGRAM::program());
    QCOMPARE(WindowTitles::formatWindowTitle(caption, QStringLiteral(" \u2014 ")), caption);
    // The main window's caption, too.
    const QString mainCaption = PROGRAM::program().mainCaption;
    QCOMPARE(WindowTitles::formatWindowTitle(mainCaption, QStringLiteral(" \u2014 ")), mainCaption);
}

void ProgramCaptionsTest::programNameStaysFreeOfTheVersion()
{
    common::nameTheApplication(PROGRAM::program());
    QVERIFY(!QCoreApplication::applicationName().contains(PROGRAM::program().version));
    QVERIFY(!QCoreApplication::applicationName().isEmpty());
}

QTEST_GUILESS_MAIN(ProgramCaptionsTest)
#include "tst_program_captions.moc"
