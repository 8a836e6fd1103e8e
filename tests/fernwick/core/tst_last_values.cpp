/*
 * Tests reading and saving the last entered cash, interest and return in an INI-style settings
 * file. readLastValues parses the [LastValues] section with the locale's decimal separator. It
 * gives 0 for a missing file or key and throws ConversionError on any text it cannot parse.
 * saveLastValues writes only the values it is given and keeps every other line as it was. It takes
 * either one path or a SettingsFiles set; with a set, it starts from the file read and tries each
 * save target in order until one takes the values. Every test starts in a fresh temporary folder
 * made by init.
 */
#include "faults.h"
#include "last_values.h"
#include "profile_file.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>
#include <optional>

using fernwick::LastValues;
using fernwick::LastValuesToSave;
using fernwick::readLastValues;
using fernwick::saveLastValues;

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Turns a row's locale name such as "en_US" into a record; the QByteArray supplies the terminating
// null that constData needs.
common::LocaleRecord localeNamed(const QByteArray& name)
{
    return common::localeRecordFor(name.constData());
}

// Each field is compared on its own so a failure names it. A failing QCOMPARE here returns only
// from this helper; the test is still marked failed.
void compareValues(const LastValues& actual, const LastValues& expected)
{
    QCOMPARE(actual.cash, expected.cash);
    QCOMPARE(actual.interest, expected.interest);
    QCOMPARE(actual.investmentReturn, expected.investmentReturn);
}

} // namespace

// Lets LastValuesToSave be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(fernwick::LastValuesToSave)

class TestLastValues : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before every test function and every data row, so no test sees files left
    // by another.
    void init();

    void firstRunReadsZeros();
    void savedValuesReadBack_data();
    void savedValuesReadBack();
    void readsStoredTexts_data();
    void readsStoredTexts();
    void textThatIsNotANumberThrows_data();
    void textThatIsNotANumberThrows();
    void saveKeepsEverythingElse();
    void saveIntoMissingFolderThrows();
    void nonFiniteValueIsNotSaved();
    void valueLeftOutKeepsItsStoredText_data();
    void valueLeftOutKeepsItsStoredText();
    void nothingToSaveWritesNoFile();
    void saveElsewhereStartsFromTheFileRead_data();
    void saveElsewhereStartsFromTheFileRead();
    void saveFallsBackToTheNextFile_data();
    void saveFallsBackToTheNextFile();
    void saveIntoReadOnlyFileFallsBack();
    void saveWhereNoFileTakesTheValuesThrows();
    void nonFiniteValueIsNotCarriedElsewhere();

private:
    // The settings file sits directly in the temporary folder, which exists, so a single-path save
    // there can succeed.
    QString iniPath() const { return m_dir->filePath(fernwick::kSettingsFileName.toString()); }
    // Its config folder does not exist until a save makes it, so it shows whether saving through
    // SettingsFiles creates folders.
    QString otherIniPath() const { return m_dir->filePath(QStringLiteral("config/Fernwick.ini")); }
    // A path that no user can create: its folder would be a regular file.
    QString impossiblePath() const { return m_dir->filePath(QStringLiteral("plain-file/Fernwick.ini")); }

    // Held by pointer so init can replace it. The old QTemporaryDir removes its folder and
    // contents when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLastValues::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Makes "plain-file" a regular file, so impossiblePath's folder can never be created.
    writeBytes(m_dir->filePath(QStringLiteral("plain-file")), "not a folder");
}

void TestLastValues::firstRunReadsZeros()
{
    // Reading with no file gives zeros and must not create the file.
    compareValues(readLastValues(iniPath(), common::localeRecordFor("en_US")), LastValues{0, 0, 0});
    QVERIFY(!QFile::exists(iniPath()));
}

void TestLastValues::savedValuesReadBack_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("interest");
    QTest::addColumn<double>("investmentReturn");
    QTest::addColumn<QByteArray>("file");

    // The file column is the exact text written to a new file: LF line ends, Cash, Interest,
    // Return in that order, and no decimals for whole numbers.
    QTest::newRow("whole numbers") << QByteArray("en_US") << 1000.0 << 18.0 << 7.0
                                   << QByteArray("[LastValues]\nCash=1000\nInterest=18\nReturn=7\n");
    QTest::newRow("decimal point") << QByteArray("en_US") << 1234.56 << 18.5 << 7.25
                                   << QByteArray("[LastValues]\nCash=1234.56\nInterest=18.5\nReturn=7.25\n");
    QTest::newRow("decimal comma") << QByteArray("de_DE") << 1234.56 << 18.5 << 7.25
                                   << QByteArray("[LastValues]\nCash=1234,56\nInterest=18,5\nReturn=7,25\n");
    // Very large and very small values are written in exponent form with a capital E: 1e20 becomes
    // "1E20" and 0.000001 becomes "1E-6".
    QTest::newRow("negative and scientific") << QByteArray("en_US") << 1e20 << -3.5 << 0.000001
                                             << QByteArray("[LastValues]\nCash=1E20\nInterest=-3.5\nReturn=1E-6\n");
}

void TestLastValues::savedValuesReadBack()
{
    QFETCH(QByteArray, locale);
    QFETCH(double, cash);
    QFETCH(double, interest);
    QFETCH(double, investmentReturn);
    QFETCH(QByteArray, file);
    const common::LocaleRecord record = localeNamed(locale);

    // The braced triple fills the values in the order cash, interest, return.
    saveLastValues(iniPath(), {cash, interest, investmentReturn}, record);

    QCOMPARE(readBytes(iniPath()), file);
    // Reading back with the same record must give the exact doubles, so the written text cannot
    // lose precision.
    compareValues(readLastValues(iniPath(), record), {cash, interest, investmentReturn});
}

void TestLastValues::readsStoredTexts_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("interest");
    QTest::addColumn<double>("investmentReturn");

    // Blanks around the text are trimmed and a leading + and an exponent are accepted: "  1.5E3 "
    // reads as 1500.
    QTest::newRow("blanks, signs, exponent")
        << QByteArray("en_US") << QByteArray("[LastValues]\nCash=  1.5E3 \nInterest=+18\nReturn=-7.25\n") << 1500.0
        << 18.0 << -7.25;
    // Any key that is absent reads as 0, just like an absent file.
    QTest::newRow("missing keys read 0")
        << QByteArray("en_US") << QByteArray("[LastValues]\nInterest=18\n") << 0.0 << 18.0 << 0.0;
    // Section and key names match in any case, and key order does not matter.
    QTest::newRow("names in other case, keys in other order")
        << QByteArray("en_US") << QByteArray("[lastvalues]\nRETURN=7\ncash=1000\nInterest=18\n") << 1000.0 << 18.0
        << 7.0;
    // Under de_DE, "18,5" reads as 18.5 and a value with no separator reads normally.
    QTest::newRow("decimal comma") << QByteArray("de_DE") << QByteArray("[LastValues]\nCash=1000\nInterest=18,5\n")
                                   << 1000.0 << 18.5 << 0.0;
}

void TestLastValues::readsStoredTexts()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, file);
    QFETCH(double, cash);
    QFETCH(double, interest);
    QFETCH(double, investmentReturn);
    writeBytes(iniPath(), file);

    compareValues(readLastValues(iniPath(), localeNamed(locale)), {cash, interest, investmentReturn});
}

// Any bad value ends the reading: the caller gets the exception and no
// values at all, not even those read before the bad one.
void TestLastValues::textThatIsNotANumberThrows_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("comma under a point locale")
        << QByteArray("en_US") << QByteArray("[LastValues]\nCash=1000\nInterest=18,5\nReturn=7\n");
    QTest::newRow("point under a comma locale")
        << QByteArray("de_DE") << QByteArray("[LastValues]\nCash=1000\nInterest=18.5\nReturn=7\n");
    // "1,000" is refused under en_US even though that locale displays 1000 that way: grouping
    // separators are not accepted when reading.
    QTest::newRow("grouping separator") << QByteArray("en_US") << QByteArray("[LastValues]\nCash=1,000\n");
    QTest::newRow("text") << QByteArray("en_US") << QByteArray("[LastValues]\nCash=abc\n");
    // An empty value counts as text that is not a number, unlike an absent key, which reads as 0.
    QTest::newRow("empty value") << QByteArray("en_US") << QByteArray("[LastValues]\nCash=1000\nReturn=\n");
}

void TestLastValues::textThatIsNotANumberThrows()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, file);
    writeBytes(iniPath(), file);

    // The test passes only if ConversionError, or a type derived from it, escapes the call.
    QVERIFY_THROWS_EXCEPTION(common::ConversionError, readLastValues(iniPath(), localeNamed(locale)));
}

void TestLastValues::saveKeepsEverythingElse()
{
    // CRLF line ends, a comment line, other sections, a key the program does not know (Note), and
    // an Interest key in another section.
    writeBytes(iniPath(), "; Fernwick\r\n"
                          "[Window]\r\n"
                          "Left=10\r\n"
                          "[LastValues]\r\n"
                          "Cash=5\r\n"
                          "Note=keep me\r\n"
                          "Return=1\r\n"
                          "\r\n"
                          "[Other]\r\n"
                          "Interest=3\r\n");

    saveLastValues(iniPath(), {1000, 18, 7}, common::localeRecordFor("en_US"));

    // Existing keys are changed in place and Note stays. The missing Interest is added after the
    // section's last key, before the blank line, with the file's own CRLF ending. The Interest
    // under [Other] is left alone.
    QCOMPARE(readBytes(iniPath()), QByteArray("; Fernwick\r\n"
                                              "[Window]\r\n"
                                              "Left=10\r\n"
                                              "[LastValues]\r\n"
                                              "Cash=1000\r\n"
                                              "Note=keep me\r\n"
                                              "Return=7\r\n"
                                              "Interest=18\r\n"
                                              "\r\n"
                                              "[Other]\r\n"
                                              "Interest=3\r\n"));
}

// The settings file stands in a folder that is not there; this fails for
// every user, root included.
void TestLastValues::saveIntoMissingFolderThrows()
{
    // A single-path save does not create a missing folder, unlike the SettingsFiles saves below;
    // the call must throw and leave no file behind.
    const QString path = m_dir->filePath(QStringLiteral("missing/Fernwick.ini"));

    QVERIFY_THROWS_EXCEPTION(common::ProfileWriteError,
                             saveLastValues(path, {1000, 18, 7}, common::localeRecordFor("en_US")));
    QVERIFY(!QFile::exists(path));
}

// NaN or an infinity would be written as a text that the next start cannot
// read; the old values stay instead.
void TestLastValues::nonFiniteValueIsNotSaved()
{
    const QByteArray before = "[LastValues]\nCash=1000\nInterest=18\nReturn=7\n";
    writeBytes(iniPath(), before);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();

    const common::LocaleRecord locale = common::localeRecordFor("en_US");
    // The check covers every field: NaN in Return and infinity in Cash each throw ArithmeticFault.
    QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault, saveLastValues(iniPath(), {1, 2, nan}, locale));
    QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault, saveLastValues(iniPath(), {infinity, 2, 3}, locale));

    // Neither failed save changed a byte, so the values stored before are what the next start
    // reads.
    QCOMPARE(readBytes(iniPath()), before);
}

// A stored value the program could not read is not replaced by the zero the
// window started with; only the values given are written, still in the order
// Cash, Interest, Return.
void TestLastValues::valueLeftOutKeepsItsStoredText_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<LastValuesToSave>("values");
    QTest::addColumn<QByteArray>("after");

    // std::nullopt means "not given": that key's stored text stays untouched, whatever it holds.
    QTest::newRow("text kept, the others written")
        << QByteArray("[LastValues]\nCash=abc\nInterest=18\nReturn=7\n")
        << LastValuesToSave{std::nullopt, 20, 8}
        << QByteArray("[LastValues]\nCash=abc\nInterest=20\nReturn=8\n");
    QTest::newRow("another locale's separator kept, one entered value written")
        << QByteArray("[LastValues]\nCash=1000\nInterest=18,5\nReturn=7\n")
        << LastValuesToSave{std::nullopt, std::nullopt, 9.5}
        << QByteArray("[LastValues]\nCash=1000\nInterest=18,5\nReturn=9.5\n");
    // From an empty start, the section is made holding only the given keys, Interest before
    // Return.
    QTest::newRow("missing keys added in order") << QByteArray() << LastValuesToSave{std::nullopt, 18, 7}
                                                 << QByteArray("[LastValues]\nInterest=18\nReturn=7\n");
    // With nothing given the file is left exactly as it was, bad text included.
    QTest::newRow("nothing given") << QByteArray("[LastValues]\nCash=abc\n") << LastValuesToSave{}
                                   << QByteArray("[LastValues]\nCash=abc\n");
}

void TestLastValues::valueLeftOutKeepsItsStoredText()
{
    QFETCH(QByteArray, before);
    QFETCH(LastValuesToSave, values);
    QFETCH(QByteArray, after);
    writeBytes(iniPath(), before);

    // Always the en_US record, so a given 9.5 is written with a point even next to a stored
    // "18,5".
    saveLastValues(iniPath(), values, common::localeRecordFor("en_US"));

    QCOMPARE(readBytes(iniPath()), after);
}

void TestLastValues::nothingToSaveWritesNoFile()
{
    const common::LocaleRecord locale = common::localeRecordFor("en_US");

    saveLastValues(iniPath(), LastValuesToSave{}, locale);
    // Lists iniPath as both the file read and the first target. With nothing to save, neither form
    // creates any file, not even an empty section.
    saveLastValues(fernwick::SettingsFiles{iniPath(), {iniPath(), otherIniPath()}}, LastValuesToSave{}, locale);

    QVERIFY(!QFile::exists(iniPath()));
    QVERIFY(!QFile::exists(otherIniPath()));
}

// Saving to another file than the one read (the configuration folder's,
// made on the way) takes along what the user kept in the file read,
// including a value the program could not read; the file read is left alone.
void TestLastValues::saveElsewhereStartsFromTheFileRead_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<LastValuesToSave>("values");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("into a new file")
        << QByteArray("; notes\r\n[Window]\r\nLeft=10\r\n[LastValues]\r\nCash=1\r\nInterest=2\r\nReturn=3\r\n")
        << QByteArray() << LastValuesToSave{1000, 18, 7}
        << QByteArray("; notes\r\n[Window]\r\nLeft=10\r\n[LastValues]\r\nCash=1000\r\nInterest=18\r\n"
                      "Return=7\r\n");
    // The target's own earlier contents, its [Old] section included, are dropped: the result is
    // built from the file read alone.
    QTest::newRow("over an older file")
        << QByteArray("[LastValues]\nCash=1\nInterest=2\nReturn=3\n")
        << QByteArray("[Old]\nStale=1\n[LastValues]\nCash=9\n") << LastValuesToSave{1000, 18, 7}
        << QByteArray("[LastValues]\nCash=1000\nInterest=18\nReturn=7\n");
    QTest::newRow("an unreadable value travels along")
        << QByteArray("[LastValues]\nCash=1000\nInterest=18,5\nReturn=7\n") << QByteArray()
        << LastValuesToSave{2000, std::nullopt, std::nullopt}
        << QByteArray("[LastValues]\nCash=2000\nInterest=18,5\nReturn=7\n");
}

void TestLastValues::saveElsewhereStartsFromTheFileRead()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, target);
    QFETCH(LastValuesToSave, values);
    QFETCH(QByteArray, after);
    writeBytes(iniPath(), read);
    // An empty target column means the target and its config folder do not exist, so the save has
    // to create the folder itself.
    if (!target.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(otherIniPath()).absolutePath()));
        writeBytes(otherIniPath(), target);
    }

    // The file read is not among the targets here, so only otherIniPath may change.
    saveLastValues(fernwick::SettingsFiles{iniPath(), {otherIniPath()}}, values, common::localeRecordFor("en_US"));

    QCOMPARE(readBytes(otherIniPath()), after);
    // The file read keeps its exact bytes even though its text was carried into the target.
    QCOMPARE(readBytes(iniPath()), read);
}

// The first file refuses for every user, root included; the values then go
// to the next one, which still starts from the file read.
void TestLastValues::saveFallsBackToTheNextFile_data()
{
    QTest::addColumn<QString>("refusing");
    QTest::newRow("its folder is a regular file") << "folder is a file";
    QTest::newRow("a folder stands at its path") << "folder at the path";
}

void TestLastValues::saveFallsBackToTheNextFile()
{
    QFETCH(QString, refusing);
    // By default the first target lies under the regular file "plain-file", so it can never be
    // opened.
    QString first = impossiblePath();
    if (refusing == u"folder at the path") {
        first = m_dir->filePath(QStringLiteral("program/Fernwick.ini"));
        // mkpath makes a directory at the file's own path, so opening that path as a file fails.
        QVERIFY(QDir().mkpath(first));
    }
    // The file read has no [LastValues] section, so the fallback target must get its [Window]
    // lines plus a new section at the end.
    writeBytes(iniPath(), "[Window]\nLeft=10\n");

    saveLastValues(fernwick::SettingsFiles{iniPath(), {first, otherIniPath()}}, {1000, 18, 7},
                   common::localeRecordFor("en_US"));

    QCOMPARE(readBytes(otherIniPath()), QByteArray("[Window]\nLeft=10\n[LastValues]\nCash=1000\nInterest=18\n"
                                                   "Return=7\n"));
    // The refusing target is left as it was: still a directory, or never created.
    QVERIFY(QFileInfo(first).isDir() || !QFileInfo::exists(first));
}

// A settings file made read-only by its user, in a folder that can be
// written: it is kept as it is and the values go to the next file.
void TestLastValues::saveIntoReadOnlyFileFallsBack()
{
    const QByteArray before = "[LastValues]\nCash=1\n";
    writeBytes(iniPath(), before);
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner));
    // Puts owner write permission back when the test ends, pass or fail.
    const auto restore =
        qScopeGuard([this] { QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner); });
    QFile probe(iniPath());
    // If the read-only file can still be opened for writing, as for root, nothing would make the
    // save fall back, so the test is skipped.
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append))
        QSKIP("This user can write a read-only file (root)");

    // iniPath is both the file read and the first target; the refused write must move the values
    // on to otherIniPath.
    saveLastValues(fernwick::SettingsFiles{iniPath(), {iniPath(), otherIniPath()}}, {1000, 18, 7},
                   common::localeRecordFor("en_US"));

    QCOMPARE(readBytes(iniPath()), before);
    QCOMPARE(readBytes(otherIniPath()), QByteArray("[LastValues]\nCash=1000\nInterest=18\nReturn=7\n"));
}

void TestLastValues::saveWhereNoFileTakesTheValuesThrows()
{
    const QByteArray before = "[LastValues]\nCash=1\n";
    writeBytes(iniPath(), before);
    const QString folderAtPath = m_dir->filePath(QStringLiteral("folder/Fernwick.ini"));
    QVERIFY(QDir().mkpath(folderAtPath));

    // Both targets refuse, so the save throws ProfileWriteError instead of silently losing the
    // values.
    QVERIFY_THROWS_EXCEPTION(common::ProfileWriteError,
                             saveLastValues(fernwick::SettingsFiles{iniPath(), {impossiblePath(), folderAtPath}},
                                            {1000, 18, 7}, common::localeRecordFor("en_US")));
    // An empty target list also throws, since no file can take the values.
    QVERIFY_THROWS_EXCEPTION(common::ProfileWriteError,
                             saveLastValues(fernwick::SettingsFiles{iniPath(), {}}, {1000, 18, 7},
                                            common::localeRecordFor("en_US")));

    QCOMPARE(readBytes(iniPath()), before);
    QVERIFY(QFileInfo(folderAtPath).isDir());
}

// The value is refused before anything is written, so the other file is
// not made either.
void TestLastValues::nonFiniteValueIsNotCarriedElsewhere()
{
    writeBytes(iniPath(), "[LastValues]\nCash=1000\n");
    const double infinity = std::numeric_limits<double>::infinity();

    // The Interest left out does not matter: the infinite Return alone stops the save.
    QVERIFY_THROWS_EXCEPTION(common::ArithmeticFault,
                             saveLastValues(fernwick::SettingsFiles{iniPath(), {otherIniPath()}},
                                            {1, std::nullopt, infinity}, common::localeRecordFor("en_US")));

    QVERIFY(!QFile::exists(otherIniPath()));
}

// No application object is needed for these file tests, so the appless main is enough.
QTEST_APPLESS_MAIN(TestLastValues)
#include "tst_last_values.moc"
