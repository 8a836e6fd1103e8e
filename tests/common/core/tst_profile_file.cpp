/*
 * Exercises ProfileFile, which reads and writes key=value lines grouped under [section] headers. A
 * read returns the given default whenever the section or key is absent. A write changes only the
 * line it touches and keeps every other byte. Text that would alter the file's structure is
 * refused with std::invalid_argument. A save that cannot complete throws ProfileWriteError and
 * leaves the old file in place with no extra files beside it. init gives every test a fresh
 * temporary folder, and filePath names the single file in it.
 */
#include "profile_file.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "test_support.h"

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using common::ProfileFile;
using common::ProfileWriteError;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Every read passes this default. It differs from every fixture value, so a row can tell a missing
// key from an empty value.
const QString kDefault = QStringLiteral("<default>");

// A hand-edited file: byte order mark, comments, blank lines, keys before
// any section, odd lines, trailing blanks, non-UTF-8 bytes and CRLF endings.
const QByteArray kRichFile = "\xEF\xBB\xBF; settings of the calculator\r\n"
                             "orphan=before any section\r\n"
                             "\r\n"
                             "[Window]\r\n"
                             "Left=10   \r\n"
                             "this line has no equals sign\r\n"
                             "[LastValues]\r\n"
                             "  cash = 5  \r\n"
                             "; caf\xE9 in Latin-1\r\n"
                             "Note=keep me\r\n"
                             "\r\n"
                             "[Other]\r\n"
                             "Cash=77";


} // namespace

class TestProfileFile : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before each test function and again before each data row, so no row sees a
    // file written by another.
    void init();

    void readsValue_data();
    void readsValue();
    void savesOnlyTheWrittenLine_data();
    void savesOnlyTheWrittenLine();
    void refusesTextThatWouldNotReadBack_data();
    void refusesTextThatWouldNotReadBack();
    void saveIntoMissingFolderThrows();
    void saveIntoReadOnlyFolderKeepsOldFile();
    void saveThatRunsOutOfSpaceKeepsOldFile();
    void unreadableFileIsNotOverwritten();
    void entryThatCannotBeOpenedIsNotReplaced();

private:
    // This is the same name inside the current folder and is valid only after init has created
    // m_dir.
    QString filePath() const { return m_dir->filePath(QStringLiteral("settings.ini")); }

    // Assigning a new QTemporaryDir deletes the previous one, and with it the previous folder and
    // its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProfileFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Every row above "plain" must return the default: keys before any header, keys under a later
// section and lines starting with ';' never count. The rows below show the matching rules. Section
// and key names ignore case. Blanks around names and values are trimmed, but inner blanks are
// kept. The first of duplicate keys or sections wins. A value runs from the first '=' to the end
// of the line.
void TestProfileFile::readsValue_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("missing file") << false << QByteArray() << "LastValues" << "Cash" << kDefault;
    QTest::newRow("empty file") << true << QByteArray() << "LastValues" << "Cash" << kDefault;
    QTest::newRow("missing section")
        << true << QByteArray("[Other]\nCash=5\n") << "LastValues" << "Cash" << kDefault;
    QTest::newRow("missing key")
        << true << QByteArray("[LastValues]\nReturn=5\n") << "LastValues" << "Cash" << kDefault;
    QTest::newRow("key before any section")
        << true << QByteArray("Cash=5\n[LastValues]\n") << "LastValues" << "Cash" << kDefault;
    QTest::newRow("key in the next section")
        << true << QByteArray("[LastValues]\n[Other]\nCash=5\n") << "LastValues" << "Cash" << kDefault;
    QTest::newRow("commented-out key")
        << true << QByteArray("[LastValues]\n;Cash=5\n") << "LastValues" << "Cash" << kDefault;

    QTest::newRow("plain") << true << QByteArray("[LastValues]\nCash=1000\n") << "LastValues" << "Cash" << "1000";
    QTest::newRow("names in other case")
        << true << QByteArray("[lastVALUES]\ncASH=1000\n") << "LastValues" << "Cash" << "1000";
    QTest::newRow("blanks trimmed")
        << true << QByteArray("  [ LastValues ]  \n\t Cash \t=  1 000 \t\n") << "LastValues" << "Cash" << "1 000";
    QTest::newRow("first duplicate key wins")
        << true << QByteArray("[LastValues]\nCash=1\ncash=2\n") << "LastValues" << "Cash" << "1";
    QTest::newRow("first duplicate section wins")
        << true << QByteArray("[LastValues]\nCash=1\n[lastvalues]\nCash=2\n") << "LastValues" << "Cash" << "1";
    // An empty value still counts as found, so the default must not come back.
    QTest::newRow("empty value is not the default")
        << true << QByteArray("[LastValues]\nCash=\n") << "LastValues" << "Cash" << "";
    QTest::newRow("value holding '='") << true << QByteArray("[S]\nK=a=b\n") << "S" << "K" << "a=b";
    QTest::newRow("CRLF endings") << true << QByteArray("[S]\r\nK=1\r\nL=2\r\n") << "S" << "K" << "1";
    QTest::newRow("byte order mark before the header")
        << true << QByteArray("\xEF\xBB\xBF[S]\nK=1\n") << "S" << "K" << "1";
    QTest::newRow("last line without newline") << true << QByteArray("[S]\nK=1") << "S" << "K" << "1";
    QTest::newRow("UTF-8 value")
        << true << QByteArray("[S]\nK=Z\xC3\xBCrich\n") << "S" << "K" << QString::fromUtf8("Zürich");
    // The trimmed "  cash = 5  " line matches a lowercase section and an uppercase key, despite
    // the byte order mark, the orphan key and the line without '=' before it.
    QTest::newRow("rich file, trimmed key") << true << kRichFile << "lastvalues" << "CASH" << "5";
    QTest::newRow("rich file, last line") << true << kRichFile << "Other" << "Cash" << "77";
}

void TestProfileFile::readsValue()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Without a file the constructor sees a missing path, which must read like an empty file.
    if (fileExists)
        writeBytes(filePath(), content);

    QCOMPARE(ProfileFile(filePath()).readString(section, key, kDefault), expected);
}

// Each "after" value is the exact byte content expected on disk. A replaced line is rewritten as
// key=value, with the key as given and no blanks, and keeps its own line ending. Every other line
// stays byte for byte, including the byte order mark and the Latin-1 byte. A new key goes right
// after the section's last key line, before any comments or blank lines after it. A new section
// goes at the end. New lines take the ending of the file's first line, or LF in a new or empty
// file.
void TestProfileFile::savesOnlyTheWrittenLine_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << false << QByteArray() << "LastValues" << "Cash" << "1000"
                              << QByteArray("[LastValues]\nCash=1000\n");
    QTest::newRow("empty file") << true << QByteArray() << "LastValues" << "Cash" << "1000"
                                << QByteArray("[LastValues]\nCash=1000\n");

    // Only this line changes; the rich file's other CRLF lines must be saved untouched.
    QByteArray richReplaced = kRichFile;
    richReplaced.replace("  cash = 5  \r\n", "Cash=1000\r\n");
    QTest::newRow("replaced key in a rich file") << true << kRichFile << "LastValues" << "Cash" << "1000"
                                                 << richReplaced;
    QByteArray richAdded = kRichFile;
    // Note is the last key of LastValues, so Return goes before the blank line that precedes
    // [Other].
    richAdded.replace("Note=keep me\r\n", "Note=keep me\r\nReturn=7\r\n");
    QTest::newRow("new key in a rich file") << true << kRichFile << "LastValues" << "Return" << "7" << richAdded;
    // The rich file ends in "Cash=77" without a newline, so the first CRLF here ends that line
    // rather than adding a blank one.
    QTest::newRow("new section in a rich file") << true << kRichFile << "Fresh" << "Key" << "v"
                                                << kRichFile + "\r\n[Fresh]\r\nKey=v\r\n";

    QTest::newRow("only the first duplicate replaced")
        << true << QByteArray("[S]\nK=1\nK=2\n") << "S" << "K" << "9" << QByteArray("[S]\nK=9\nK=2\n");
    QTest::newRow("key written as given") << true << QByteArray("[s]\nCASH=5\n") << "S" << "Cash" << "9"
                                          << QByteArray("[s]\nCash=9\n");
    QTest::newRow("replaced last line keeps having no newline")
        << true << QByteArray("[S]\nK=1") << "S" << "K" << "2" << QByteArray("[S]\nK=2");
    QTest::newRow("new key after the section's last key, before its trailing comment")
        << true << QByteArray("[A]\nx=1\n; about B\n\n[B]\ny=2\n") << "A" << "z" << "9"
        << QByteArray("[A]\nx=1\nz=9\n; about B\n\n[B]\ny=2\n");
    QTest::newRow("new key right after a header without keys")
        << true << QByteArray("[A]\n; only a comment\n[B]\n") << "A" << "z" << "9"
        << QByteArray("[A]\nz=9\n; only a comment\n[B]\n");
    QTest::newRow("new key after a header on the last line without newline")
        << true << QByteArray("[A]") << "A" << "z" << "9" << QByteArray("[A]\nz=9\n");
    QTest::newRow("new section after a last line without newline")
        << true << QByteArray("[A]\nx=1") << "B" << "z" << "9" << QByteArray("[A]\nx=1\n[B]\nz=9\n");
    QTest::newRow("new section in a comment-only file")
        << true << QByteArray("; nothing yet\n") << "B" << "z" << "9" << QByteArray("; nothing yet\n[B]\nz=9\n");
    QTest::newRow("new lines follow the file's first line ending")
        << true << QByteArray("[A]\r\nx=1\n") << "A" << "z" << "9" << QByteArray("[A]\r\nx=1\nz=9\r\n");
}

void TestProfileFile::savesOnlyTheWrittenLine()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    if (fileExists)
        writeBytes(filePath(), before);

    ProfileFile file(filePath());
    file.writeString(section, key, value);
    // Reading before the save checks that the written value shows at once. The fresh ProfileFile
    // at the end checks that the saved bytes parse back to the same value.
    QCOMPARE(file.readString(section, key, kDefault), value);
    file.save();

    QCOMPARE(readBytes(filePath()), after);
    QCOMPARE(ProfileFile(filePath()).readString(section, key, kDefault), value);
}

// A line break or a misplaced '=' would change the file's structure: the
// value would come back cut short, or a section or key could be injected.
void TestProfileFile::refusesTextThatWouldNotReadBack_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("line break in the value") << "S" << "K" << "1\n[Evil]\nK=2";
    QTest::newRow("carriage return in the value") << "S" << "K" << "1\r";
    QTest::newRow("line break in the key") << "S" << "K\nL" << "1";
    QTest::newRow("line break in the section") << "S\n" << "K" << "1";
    QTest::newRow("'=' in the key") << "S" << "K=L" << "1";
    QTest::newRow("key that reads as a comment") << "S" << ";K" << "1";
    QTest::newRow("key that reads as a header") << "S" << "[K]" << "1";
    // Decoding drops a byte-order mark at the start of a line, so this key
    // would come back as a comment line.
    QTest::newRow("byte-order mark before a comment key") << "S" << QStringLiteral("\uFEFF; comment") << "1";
    // A key of blanks would trim to nothing on reading, so it is refused like an empty section.
    QTest::newRow("blank key") << "S" << "  " << "1";
    QTest::newRow("empty section") << "" << "K" << "1";
}

// The file must hold the same bytes after the save as before, so a refused write must leave
// nothing pending for save to write.
void TestProfileFile::refusesTextThatWouldNotReadBack()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray before = "[S]\nK=0\n";
    writeBytes(filePath(), before);

    ProfileFile file(filePath());
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, file.writeString(section, key, value));
    file.save();

    QCOMPARE(readBytes(filePath()), before);
}

// Fails for every user, root included.
void TestProfileFile::saveIntoMissingFolderThrows()
{
    // The folder is never created: save must fail rather than make missing parent folders.
    const QString folder = m_dir->filePath(QStringLiteral("missing"));
    ProfileFile file(folder + QStringLiteral("/settings.ini"));
    file.writeString(u"S", u"K", u"1");

    QVERIFY_THROWS_EXCEPTION(ProfileWriteError, file.save());
    QVERIFY(!QFileInfo::exists(folder));
}

void TestProfileFile::saveIntoReadOnlyFolderKeepsOldFile()
{
    const QByteArray before = "[S]\r\nK=old\r\n";
    writeBytes(filePath(), before);
    // The folder loses write permission, so no new entry can be made in it. The guard gives the
    // owner write access back so that the temporary folder can be removed.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const auto restore = qScopeGuard([this] {
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // If the probe file can be created, the needed failure cannot happen, so the probe is deleted
    // and the test is skipped.
    QFile probe(m_dir->filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("This user can write into a read-only folder (root)");
    }

    ProfileFile file(filePath());
    file.writeString(u"S", u"K", u"new");
    QVERIFY_THROWS_EXCEPTION(ProfileWriteError, file.save());

    // Besides keeping the old bytes, the save must leave no other file behind; QDir::Hidden makes
    // dot-named leftovers count too.
    QCOMPARE(readBytes(filePath()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.ini")});
}

// A file size limit makes the write fail part way, as a full disk would,
// and holds for every user, root included.
void TestProfileFile::saveThatRunsOutOfSpaceKeepsOldFile()
{
#ifdef Q_OS_UNIX
    const QByteArray before = "[S]\nK=old\n";
    writeBytes(filePath(), before);
    ProfileFile file(filePath());
    // The 4096-character value makes the saved file far larger than the 1024-byte limit set below,
    // while the 10-byte old file fits under it.
    file.writeString(u"S", u"K", QString(4096, u'x'));

    rlimit oldLimit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit smallLimit = oldLimit;
    smallLimit.rlim_cur = 1024;
    // Going over the size limit raises SIGXFSZ, which by default ends the process; when ignored,
    // the write fails with an error instead. The signal is ignored before the limit is lowered, so
    // no write can reach the limit while the signal is still fatal.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &smallLimit), 0);
    // This resets the limit and then the signal when the slot returns, whichever check ends it.
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldSignal);
    });

    QVERIFY_THROWS_EXCEPTION(ProfileWriteError, file.save());

    QCOMPARE(readBytes(filePath()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.ini")});
#else
    QSKIP("Needs a file size limit (POSIX)");
#endif
}

void TestProfileFile::unreadableFileIsNotOverwritten()
{
    const QByteArray before = "[S]\nK=precious\n";
    writeBytes(filePath(), before);
    // Only write permission is left, so the file could be replaced but not read.
    QVERIFY(QFile::setPermissions(filePath(), QFile::WriteOwner));
    const auto restore = qScopeGuard([this] {
        QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
    });
    QFile probe(filePath());
    // If the file can still be opened for reading, the unreadable case cannot be made and the test
    // is skipped.
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("This user can read a file without read permission (root)");

    ProfileFile file(filePath());
    // An unreadable file reads as if the key were missing. Save must still throw rather than
    // replace "precious" with a file holding only the new line.
    QCOMPARE(file.readString(u"S", u"K", kDefault), kDefault);
    file.writeString(u"S", u"K", u"new");
    QVERIFY_THROWS_EXCEPTION(ProfileWriteError, file.save());

    // Read permission must come back before the bytes can be checked; the guard repeats this on
    // exit.
    QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readBytes(filePath()), before);
}

// Something that exists under the name but cannot be opened (here a socket,
// which nobody can open, root included) is never replaced.
void TestProfileFile::entryThatCannotBeOpenedIsNotReplaced()
{
#ifdef Q_OS_UNIX
    const QByteArray socketPath = QFile::encodeName(filePath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating zero must fit in sun_path. The zero comes from
    // value-initialising the address, so the copy does not add one.
    QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    const int socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(socketHandle >= 0);
    const auto closeSocket = qScopeGuard([socketHandle] { ::close(socketHandle); });
    // bind creates a socket entry under the settings file's name inside the folder.
    QCOMPARE(::bind(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    ProfileFile file(filePath());
    QCOMPARE(file.readString(u"S", u"K", kDefault), kDefault);
    file.writeString(u"S", u"K", u"new");
    QVERIFY_THROWS_EXCEPTION(ProfileWriteError, file.save());

    // The entry must still be the socket, not a regular file. QDir::System lists the socket, so a
    // stray file next to it would also show up.
    QVERIFY(!QFileInfo(filePath()).isFile());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::System | QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("settings.ini")});
#else
    QSKIP("Needs a Unix domain socket");
#endif
}

// ProfileFile needs no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestProfileFile)
#include "tst_profile_file.moc"
