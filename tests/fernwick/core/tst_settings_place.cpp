/*
 * Tests where the settings are read from and saved to. chooseSettingsFiles turns SettingsFacts
 * into one readFrom path and an ordered saveTo list. Those facts are the file beside the program
 * and the one in the user's config folder, each one's modification time if it exists, and whether
 * the beside file can be written. settingsFactsOnDisk collects those facts from real folders.
 * settingsFilesFor combines both steps, taking the config folder from QStandardPaths. The last
 * tests run a whole read, save, read-again cycle with readLastValues and saveLastValues.
 */
#include "last_values.h"
#include "settings_place.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using fernwick::chooseSettingsFiles;
using fernwick::SettingsFacts;
using fernwick::SettingsFiles;
using fernwick::settingsFactsOnDisk;

namespace {

using testsupport::readBytes;
using testsupport::usLocale;
using testsupport::writeBytes;

// Fixed paths that are never touched on disk: the choice test only compares strings.
const QString kBeside = QStringLiteral("/opt/fernwick/Fernwick.ini");
const QString kInConfig = QStringLiteral("/home/ann/.config/Fernwick/Fernwick.ini");
// Only the order of these two times matters: kEarlier comes before kLater.
const QDateTime kEarlier(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);
const QDateTime kLater(QDate(2024, 3, 2), QTime(9, 0), Qt::UTC);

// An invalid time in a table row stands for "no file there".
std::optional<QDateTime> fileWrittenAt(const QDateTime& time)
{
    // A default-constructed QDateTime is invalid, which is how a row says "no file".
    return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
}

// "beside" and "config" in a table row stand for the two paths.
QString pathNamed(const QString& name)
{
    // Any name other than "beside" maps to the config path.
    return name == u"beside" ? kBeside : kInConfig;
}

void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // The file must be open for setFileTime to work. A failing QVERIFY returns only from this
    // helper, but the test is still marked failed.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

void makeReadOnly(const QString& path)
{
    // Execute permission is kept so a read-only folder can still be entered; only the write bit is
    // dropped.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
}

} // namespace

class TestSettingsPlace : public QObject {
    Q_OBJECT

private slots:
    void init();

    void choice_data();
    void choice();
    void factsOnDisk_data();
    void factsOnDisk();
    void readOnlyPlacesCannotBeWritten_data();
    void readOnlyPlacesCannotBeWritten();
    void configFolderComesFromTheUserSettings();
    void readOnlyPortableCopyKeepsItsValues();
    void installedCopyKeepsItsValuesInTheConfigFolder_data();
    void installedCopyKeepsItsValuesInTheConfigFolder();

private:
    QString programFolder() const { return m_dir->filePath(QStringLiteral("program")); }
    QString configFolder() const { return m_dir->filePath(QStringLiteral("config")); }
    QString besidePath() const { return QDir(programFolder()).filePath(QStringLiteral("Fernwick.ini")); }
    QString configPath() const { return QDir(configFolder()).filePath(QStringLiteral("Fernwick.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsPlace::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the program folder is made. The config folder stays missing unless a test creates it,
    // which shows how a missing folder is handled.
    QVERIFY(QDir().mkpath(programFolder()));
}

void TestSettingsPlace::choice_data()
{
    QTest::addColumn<QDateTime>("besideModified");
    QTest::addColumn<QDateTime>("configModified");
    QTest::addColumn<bool>("besideWritable");
    QTest::addColumn<QString>("readFrom");
    QTest::addColumn<QStringList>("saveTo");

    // Invalid time, meaning no file at that place.
    const QDateTime none;
    const QStringList configOnly{"config"};
    const QStringList besideThenConfig{"beside", "config"};

    // Read: the newer existing file wins, a tie goes to config, and with no file at all beside is
    // read. Save: beside then config when beside is writable, otherwise config only.
    QTest::newRow("read-only portable copy with a file beside it")
        << kEarlier << none << false << "beside" << configOnly;
    QTest::newRow("read-only portable copy after its first save")
        << kEarlier << kLater << false << "config" << configOnly;
    QTest::newRow("read-only portable copy whose file beside it was edited since")
        << kLater << kEarlier << false << "beside" << configOnly;
    QTest::newRow("writable portable copy") << kEarlier << none << true << "beside" << besideThenConfig;
    QTest::newRow("writable portable copy, first run") << none << none << true << "beside" << besideThenConfig;
    QTest::newRow("portable copy writable again, config file newer")
        << kEarlier << kLater << true << "config" << besideThenConfig;
    QTest::newRow("installed copy with only a config file") << none << kEarlier << false << "config" << configOnly;
    QTest::newRow("both files written at the same time") << kEarlier << kEarlier << true << "config"
                                                          << besideThenConfig;
    QTest::newRow("nothing anywhere, installed copy") << none << none << false << "beside" << configOnly;
}

void TestSettingsPlace::choice()
{
    QFETCH(QDateTime, besideModified);
    QFETCH(QDateTime, configModified);
    QFETCH(bool, besideWritable);
    QFETCH(QString, readFrom);
    QFETCH(QStringList, saveTo);

    const SettingsFiles files = chooseSettingsFiles(SettingsFacts{
        .besideProgram = kBeside,
        .inConfigFolder = kInConfig,
        .besideProgramModified = fileWrittenAt(besideModified),
        .inConfigFolderModified = fileWrittenAt(configModified),
        .besideProgramWritable = besideWritable,
    });

    QCOMPARE(files.readFrom, pathNamed(readFrom));
    QStringList expectedSaveTo;
    for (const QString& name : saveTo)
        expectedSaveTo << pathNamed(name);
    // saveTo is turned into a QStringList so the order of targets is compared too.
    QCOMPARE(QStringList(files.saveTo.begin(), files.saveTo.end()), expectedSaveTo);
}

// What stands beside the program, for the cases every user, root included,
// sees alike.
void TestSettingsPlace::factsOnDisk_data()
{
    QTest::addColumn<QString>("besideFixture");
    QTest::addColumn<bool>("besideExists");
    QTest::addColumn<bool>("besideWritable");

    QTest::newRow("no file in a writable folder") << "none" << false << true;
    QTest::newRow("a writable file") << "file" << true << true;
    // A directory at the file's path neither counts as an existing file nor as writable.
    QTest::newRow("a folder where the file should be") << "folder" << false << false;
    QTest::newRow("program folder is really a file") << "folder is a file" << false << false;
}

void TestSettingsPlace::factsOnDisk()
{
    QFETCH(QString, besideFixture);
    QFETCH(bool, besideExists);
    QFETCH(bool, besideWritable);

    QString folder = programFolder();
    if (besideFixture == u"file") {
        writeBytes(besidePath(), "[LastValues]\nCash=1\n");
        setModified(besidePath(), kEarlier);
    } else if (besideFixture == u"folder") {
        QVERIFY(QDir().mkpath(besidePath()));
    } else if (besideFixture == u"folder is a file") {
        // The program folder handed over is a regular file, so the beside path lies under a file.
        folder = m_dir->filePath(QStringLiteral("plain-file"));
        writeBytes(folder, "not a folder");
    }
    // A config file with a known time is always present, so its time is checked in every row.
    QVERIFY(QDir().mkpath(configFolder()));
    writeBytes(configPath(), "[LastValues]\nCash=2\n");
    setModified(configPath(), kLater);

    const SettingsFacts facts = settingsFactsOnDisk(folder, configFolder());

    // The beside path is the folder joined with the file name, even when that folder is really a
    // file.
    QCOMPARE(facts.besideProgram, QDir(folder).filePath(QStringLiteral("Fernwick.ini")));
    QCOMPARE(facts.inConfigFolder, configPath());
    QCOMPARE(facts.besideProgramModified.has_value(), besideExists);
    if (besideExists)
        QCOMPARE(*facts.besideProgramModified, kEarlier);
    QCOMPARE(facts.besideProgramWritable, besideWritable);
    QCOMPARE(facts.inConfigFolderModified, std::optional<QDateTime>(kLater));
}

// Permissions that only bind a user other than root.
void TestSettingsPlace::readOnlyPlacesCannotBeWritten_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("a read-only file in a writable folder") << true;
    QTest::newRow("a read-only folder without a file") << false;
}

void TestSettingsPlace::readOnlyPlacesCannotBeWritten()
{
    QFETCH(bool, withFile);
    // With a file, the file itself is made read-only; without one, the empty program folder is.
    const QString readOnly = withFile ? besidePath() : programFolder();
    if (withFile)
        writeBytes(besidePath(), "[LastValues]\nCash=1\n");
    makeReadOnly(readOnly);
    // Restores the permissions so the temporary folder can be removed afterwards.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    QFile probe(withFile ? besidePath() : QDir(programFolder()).filePath(QStringLiteral("probe")));
    // If this user can write here anyway, as root can, the permissions prove nothing and the test
    // is skipped.
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append))
        QSKIP("This user can write where the permissions say no (root)");

    const SettingsFacts facts = settingsFactsOnDisk(programFolder(), configFolder());

    QVERIFY(!facts.besideProgramWritable);
    QCOMPARE(facts.besideProgramModified.has_value(), withFile);
    // The config folder was never made here, so no time is reported for it.
    QVERIFY(!facts.inConfigFolderModified);
}

void TestSettingsPlace::configFolderComesFromTheUserSettings()
{
    // Test mode points AppConfigLocation at a test-only folder, so the user's real settings are
    // untouched; the guard turns it off again.
    QStandardPaths::setTestModeEnabled(true);
    const auto restore = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
    const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);

    const SettingsFiles files = fernwick::settingsFilesFor(programFolder());

    // The writable program folder comes first among the targets and the config folder's file last.
    QCOMPARE(files.saveTo.back(), QDir(userConfig).filePath(QStringLiteral("Fernwick.ini")));
    QCOMPARE(files.saveTo.front(), besidePath());
}

// The whole round: a copy whose folder it may not write reads the file
// beside it, saves into the configuration folder (made on the way), keeps
// the rest of that file, and reads the configuration folder's file next time.
// Whether the folder can be written is given, so this holds for root too.
void TestSettingsPlace::readOnlyPortableCopyKeepsItsValues()
{
    const QByteArray beside = "; my notes\n[Window]\nLeft=10\n[LastValues]\nCash=1000\nInterest=18\nReturn=7\n";
    writeBytes(besidePath(), beside);
    setModified(besidePath(), kEarlier);
    const auto factsOfReadOnlyCopy = [this] {
        SettingsFacts facts = settingsFactsOnDisk(programFolder(), configFolder());
        // Forcing writable to false makes the copy read-only in the facts, whatever the process
        // may really write.
        facts.besideProgramWritable = false;
        return facts;
    };

    // Only the beside file exists, so it is read and the config file is the only target.
    const SettingsFiles firstRun = chooseSettingsFiles(factsOfReadOnlyCopy());
    const fernwick::LastValues read = fernwick::readLastValues(firstRun.readFrom, usLocale());
    QCOMPARE(read.cash, 1000.0);
    QCOMPARE(read.interest, 18.0);
    QCOMPARE(read.investmentReturn, 7.0);
    // Only the cash changes; interest and return are passed on as read.
    fernwick::saveLastValues(firstRun, {2500, read.interest, read.investmentReturn}, usLocale());

    QCOMPARE(readBytes(besidePath()), beside);
    // The config file and its folder are created, holding the beside file's whole text with the
    // new Cash.
    QCOMPARE(readBytes(configPath()),
             QByteArray("; my notes\n[Window]\nLeft=10\n[LastValues]\nCash=2500\nInterest=18\nReturn=7\n"));

    // The config file was just written, so it is newer than the time set on the beside file and is
    // read now.
    const SettingsFiles secondRun = chooseSettingsFiles(factsOfReadOnlyCopy());
    QCOMPARE(secondRun.readFrom, configPath());
    QCOMPARE(fernwick::readLastValues(secondRun.readFrom, usLocale()).cash, 2500.0);
}

// An installed copy whose folder can be written (run by root, say) still
// leaves it alone: it reads and saves the configuration folder's file only,
// and a new program folder (an upgrade) finds the values saved before.
void TestSettingsPlace::installedCopyKeepsItsValuesInTheConfigFolder_data()
{
    QTest::addColumn<QByteArray>("beside");
    QTest::newRow("nothing beside the program") << QByteArray();
    QTest::newRow("a newer file beside the program") << QByteArray("[LastValues]\nCash=999\n");
}

void TestSettingsPlace::installedCopyKeepsItsValuesInTheConfigFolder()
{
    QFETCH(QByteArray, beside);
    QStandardPaths::setTestModeEnabled(true);
    const auto restore = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
    const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString configFile = QDir(userConfig).filePath(QStringLiteral("Fernwick.ini"));
    // Removes any config file left from an earlier run; the guard below removes the one this test
    // writes.
    QFile::remove(configFile);
    const auto removeConfigFile = qScopeGuard([&] { QFile::remove(configFile); });
    if (!beside.isEmpty())
        writeBytes(besidePath(), beside);

    // An installed copy reads and saves only the config folder's file, even when the beside file
    // exists and the folder can be written.
    const SettingsFiles firstRun = fernwick::settingsFilesFor(programFolder(), fernwick::CopyKind::Installed);
    QCOMPARE(firstRun.readFrom, configFile);
    QCOMPARE(QStringList(firstRun.saveTo.begin(), firstRun.saveTo.end()), QStringList{configFile});
    // No config file exists yet, so the cash reads as 0 and the beside file's value is ignored.
    QCOMPARE(fernwick::readLastValues(firstRun.readFrom, usLocale()).cash, 0.0);
    fernwick::saveLastValues(firstRun, {1500, 9, 6}, usLocale());

    const QStringList expectedBeside = beside.isEmpty() ? QStringList{} : QStringList{"Fernwick.ini"};
    // Saving added nothing to the program folder: it holds only the beside file written by the
    // test, if any.
    QCOMPARE(QDir(programFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), expectedBeside);
    if (!beside.isEmpty())
        QCOMPARE(readBytes(besidePath()), beside);

    const QString upgradedFolder = m_dir->filePath(QStringLiteral("upgraded"));
    QVERIFY(QDir().mkpath(upgradedFolder));
    // A fresh program folder stands for an upgrade; it must find the values saved in the config
    // folder before.
    const SettingsFiles afterUpgrade = fernwick::settingsFilesFor(upgradedFolder, fernwick::CopyKind::Installed);
    const fernwick::LastValues read = fernwick::readLastValues(afterUpgrade.readFrom, usLocale());
    QCOMPARE(read.cash, 1500.0);
    QCOMPARE(read.interest, 9.0);
    QCOMPARE(read.investmentReturn, 6.0);
}

// The GUI-less main creates a QCoreApplication, which the AppConfigLocation lookups above rely on
// for the application's names.
QTEST_GUILESS_MAIN(TestSettingsPlace)
#include "tst_settings_place.moc"
