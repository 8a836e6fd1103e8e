/*
 * Checks the helpers behind an update check: parsing the META lines of a product page into
 * ProductPageInfo under a given set of tag names, reading month-name dates, comparing version
 * strings, and deriving a download file name, a saved file's extension and a grouped byte count.
 * The operator== and toString below live in namespace common. This lets QCOMPARE find them for
 * ProductPageInfo by argument-dependent lookup and print both sides field by field when they
 * differ. Two UpdateTags sets show how one page reads under different tag names.
 */
#include "faults.h"
#include "update_page.h"

#include <QTest>

#include <limits>

using common::ProductPageInfo;
using common::UpdateTags;

namespace common {

// All ten fields are compared, so a row fails if any field it does not expect is filled.
bool operator==(const ProductPageInfo& a, const ProductPageInfo& b)
{
    return a.ProductVersion == b.ProductVersion && a.ProductDateStr == b.ProductDateStr
        && a.DownloadURL == b.DownloadURL && a.ProductReadMe == b.ProductReadMe && a.RunParams == b.RunParams
        && a.ProductName == b.ProductName && a.ProductAuthor == b.ProductAuthor
        && a.ProductAuthorEMail == b.ProductAuthorEMail && a.Redirect == b.Redirect && a.Sha256 == b.Sha256;
}

// QTest calls this for failure messages and frees the returned buffer. Fields are joined with '|'
// in the order named in the prefix.
char* toString(const ProductPageInfo& info)
{
    const QStringList fields{info.ProductVersion, info.ProductDateStr, info.DownloadURL, info.ProductReadMe,
                             info.RunParams,      info.ProductName,    info.ProductAuthor, info.ProductAuthorEMail,
                             info.Redirect,       info.Sha256};
    return QTest::toString(QStringLiteral("{version|date|url|readme|runparams|name|author|email|redirect|sha256: ")
                           + fields.join(QLatin1Char('|')) + QLatin1Char('}'));
}

} // namespace common

// These declarations let QTest columns hold the two types.
Q_DECLARE_METATYPE(common::ProductPageInfo)
Q_DECLARE_METATYPE(common::UpdateTags)

namespace {

// This tag set reads the redirect, author and e-mail lines under names equal to those fields.
UpdateTags gildcrestTags()
{
    UpdateTags tags;
    tags.redirect = QStringLiteral("redirect");
    tags.author = QStringLiteral("author");
    tags.authorEmail = QStringLiteral("email");
    return tags;
}

// fernwick reads no redirect and no e-mail, and its author is the "name" line.
UpdateTags fernwickTags()
{
    UpdateTags tags;
    tags.author = QStringLiteral("name");
    return tags;
}

// Builds one META line with the marker and CONTENT= in the capitals the parser expects; the
// arguments are read as Latin-1.
QString meta(const char* name, const char* value)
{
    return QStringLiteral("<META HTTP-EQUIV=\"%1\" CONTENT=\"%2\">").arg(QLatin1String(name), QLatin1String(value));
}

// A page info with only the version set, the expected result of most one-field rows.
ProductPageInfo versionOnly(const char* version)
{
    ProductPageInfo info;
    info.ProductVersion = QLatin1String(version);
    return info;
}

} // namespace

class UpdatePageTest : public QObject {
    Q_OBJECT

private slots:
    void parsesPage_data();
    void parsesPage();
    void monthNameDate_data();
    void monthNameDate();
    void unreadableDateThrows_data();
    void unreadableDateThrows();
    void updateAvailable_data();
    void updateAvailable();
    void downloadFileName_data();
    void downloadFileName();
    void filterExtension_data();
    void filterExtension();
    void groupedByteCount_data();
    void groupedByteCount();
};

void UpdatePageTest::parsesPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<UpdateTags>("tags");
    QTest::addColumn<ProductPageInfo>("expected");

    // Every tag sits on its own line, and the lines are joined with CR LF.
    const QString everyTag = QStringList{
        QStringLiteral("<HTML><HEAD><TITLE>Gildcrest</TITLE>"),
        meta("version", "1.0.04"),
        meta("date", "August 1, 2000"),
        meta("url", "http://example.test/files/gc104.exe"),
        meta("readme", "http://example.test/files/readme.txt"),
        meta("runparams", "/S /D=here"),
        meta("redirect", "http://example.test/other.htm"),
        meta("name", "Gildcrest"),
        meta("author", "Quintmoor Software, LLC"),
        meta("email", "support@example.test"),
        meta("sha256", "ab12"),
        QStringLiteral("</HEAD><BODY>A newer version.</BODY></HTML>"),
    }.join(QStringLiteral("\r\n"));
    ProductPageInfo all;
    all.ProductVersion = QStringLiteral("1.0.04");
    all.ProductDateStr = QStringLiteral("August 1, 2000");
    all.DownloadURL = QStringLiteral("http://example.test/files/gc104.exe");
    all.ProductReadMe = QStringLiteral("http://example.test/files/readme.txt");
    all.RunParams = QStringLiteral("/S /D=here");
    all.Redirect = QStringLiteral("http://example.test/other.htm");
    all.ProductName = QStringLiteral("Gildcrest");
    all.ProductAuthor = QStringLiteral("Quintmoor Software, LLC");
    all.ProductAuthorEMail = QStringLiteral("support@example.test");
    all.Sha256 = QStringLiteral("ab12");
    QTest::newRow("every tag, CR LF") << everyTag << gildcrestTags() << all;

    ProductPageInfo fernwick;
    fernwick.ProductVersion = QStringLiteral("1.0.04");
    fernwick.ProductDateStr = QStringLiteral("August 1, 2000");
    fernwick.DownloadURL = QStringLiteral("http://example.test/files/gc104.exe");
    fernwick.ProductReadMe = QStringLiteral("http://example.test/files/readme.txt");
    fernwick.RunParams = QStringLiteral("/S /D=here");
    fernwick.Sha256 = QStringLiteral("ab12");
    // The "name" line fills both; the "author" line is no tag of fernwick's.
    fernwick.ProductName = QStringLiteral("Gildcrest");
    fernwick.ProductAuthor = QStringLiteral("Gildcrest");
    QTest::newRow("fernwick: name is also the author, no redirect, no e-mail")
        << everyTag << fernwickTags() << fernwick;

    // %1 is the separator that each of the next three rows places between the two tags.
    const QString twoLines = meta("version", "1.0.04") + QStringLiteral("%1") + meta("date", "May 2, 2001");
    ProductPageInfo both = versionOnly("1.0.04");
    both.ProductDateStr = QStringLiteral("May 2, 2001");
    QTest::newRow("LF") << twoLines.arg(QLatin1Char('\n')) << gildcrestTags() << both;
    QTest::newRow("CR") << twoLines.arg(QLatin1Char('\r')) << gildcrestTags() << both;
    // With a blank instead of a line break, both tags share one line. Only the first tag on a line
    // is read, so the date stays empty.
    QTest::newRow("on one line only the first counts")
        << twoLines.arg(QLatin1Char(' ')) << gildcrestTags() << versionOnly("1.0.04");

    // Only the HTTP-EQUIV marker ignores case. The tag name and CONTENT= must match exactly, and a
    // blank between '=' and the name's quote stops the match.
    QTest::newRow("marker in any letter case")
        << QStringLiteral("<meta Http-Equiv=\"version\" CONTENT=\"2.0\">") << gildcrestTags() << versionOnly("2.0");
    QTest::newRow("name in another letter case")
        << meta("Version", "2.0") << gildcrestTags() << ProductPageInfo();
    QTest::newRow("content= in small letters")
        << QStringLiteral("<META HTTP-EQUIV=\"version\" content=\"2.0\">") << gildcrestTags() << ProductPageInfo();
    QTest::newRow("blank before the name's quote")
        << QStringLiteral("<META HTTP-EQUIV= \"version\" CONTENT=\"2.0\">") << gildcrestTags() << ProductPageInfo();
    // When a tag appears on several lines, the last complete one wins, even with an empty value.
    // Lines lacking CONTENT= or the value's closing quote change nothing.
    QTest::newRow("last line wins")
        << meta("version", "1.0.04") + QLatin1Char('\n') + meta("version", "1.0.05") << gildcrestTags()
        << versionOnly("1.0.05");
    QTest::newRow("an empty value is a value")
        << meta("version", "1.0.04") + QLatin1Char('\n') + meta("version", "") << gildcrestTags()
        << versionOnly("");
    QTest::newRow("a later line without CONTENT= keeps the earlier value")
        << meta("version", "1.0.04") + QStringLiteral("\n<META HTTP-EQUIV=\"version\">") << gildcrestTags()
        << versionOnly("1.0.04");
    QTest::newRow("a later value without its closing quote keeps the earlier value")
        << meta("version", "1.0.04") + QStringLiteral("\n<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.05")
        << gildcrestTags() << versionOnly("1.0.04");
    // A line cut short at any point fills no field.
    QTest::newRow("CONTENT= at the end of the line")
        << QStringLiteral("<META HTTP-EQUIV=\"version\" CONTENT=") << gildcrestTags() << ProductPageInfo();
    QTest::newRow("name without its closing quote")
        << QStringLiteral("<META HTTP-EQUIV=\"version CONTENT=1.0") << gildcrestTags() << ProductPageInfo();
    QTest::newRow("marker at the end of the page")
        << QStringLiteral("<META HTTP-EQUIV") << gildcrestTags() << ProductPageInfo();
    // With the second tag set, which leaves redirect and e-mail unset, a META line with an empty
    // name must fill nothing.
    QTest::newRow("an empty name fills no tag the program does not read")
        << meta("", "http://example.test/elsewhere.htm") << fernwickTags() << ProductPageInfo();
    QTest::newRow("empty page") << QString() << gildcrestTags() << ProductPageInfo();
}

void UpdatePageTest::parsesPage()
{
    QFETCH(QString, page);
    QFETCH(UpdateTags, tags);
    QFETCH(ProductPageInfo, expected);

    QCOMPARE(common::parseProductPage(page, tags), expected);
}

// Month names match in full or by their first three letters, in any letter case, and the day may
// have a leading zero.
void UpdatePageTest::monthNameDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("gildcrest's date") << QStringLiteral("July 25, 2000") << QDate(2000, 7, 25);
    QTest::newRow("one-digit day") << QStringLiteral("February 8, 2000") << QDate(2000, 2, 8);
    QTest::newRow("first month") << QStringLiteral("January 31, 2001") << QDate(2001, 1, 31);
    QTest::newRow("last month, short name") << QStringLiteral("Dec 31, 1999") << QDate(1999, 12, 31);
    QTest::newRow("small letters") << QStringLiteral("march 01, 2002") << QDate(2002, 3, 1);
    QTest::newRow("leap day") << QStringLiteral("February 29, 2000") << QDate(2000, 2, 29);
}

void UpdatePageTest::monthNameDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);

    QCOMPARE(common::monthNameDate(text), date);
}

// The text must be month, blank, day, comma, blank and four-digit year, with nothing after, and
// must name a real date; anything else throws ConversionError. February 29 passes only in a leap
// year, and "Ju" is too short to name a month.
void UpdatePageTest::unreadableDateThrows_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("too short for a month") << QStringLiteral("Ju");
    QTest::newRow("no month") << QStringLiteral("Jly 25, 2000");
    QTest::newRow("day before month") << QStringLiteral("25 July, 2000");
    QTest::newRow("no comma") << QStringLiteral("July 25 2000");
    QTest::newRow("comma at the start") << QStringLiteral("Jul, 2000");
    QTest::newRow("day not a number") << QStringLiteral("July xx, 2000");
    QTest::newRow("day 0") << QStringLiteral("July 0, 2000");
    QTest::newRow("day past the month's end") << QStringLiteral("April 31, 2000");
    QTest::newRow("no leap day") << QStringLiteral("February 29, 2001");
    QTest::newRow("two-digit year") << QStringLiteral("July 25, 00");
    QTest::newRow("blank after the year") << QStringLiteral("July 25, 2000 ");
}

void UpdatePageTest::unreadableDateThrows()
{
    QFETCH(QString, text);

    QVERIFY_THROWS_EXCEPTION(common::ConversionError, common::monthNameDate(text));
}

// Versions are compared part by part as whole numbers, so "1.0.3" equals "1.0.03". The program's
// part count sets how many parts are compared. Extra server parts are ignored, and a shorter
// server string repeats its last part. So "1.0" against "1.0.03" compares 1 with 1, 0 with 0, then
// 0 with 3, and is not newer. A part that is not a number counts as 0; leading blanks are allowed,
// trailing ones are not.
void UpdatePageTest::updateAvailable_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("newer");

    const QString gildcrest = QStringLiteral("1.0.03");
    QTest::newRow("1.0.04") << gildcrest << QStringLiteral("1.0.04") << true;
    QTest::newRow("1.1") << gildcrest << QStringLiteral("1.1") << true;
    QTest::newRow("2") << gildcrest << QStringLiteral("2") << true;
    QTest::newRow("equal") << gildcrest << QStringLiteral("1.0.03") << false;
    QTest::newRow("1.0.3 is 1.0.03") << gildcrest << QStringLiteral("1.0.3") << false;
    QTest::newRow("a further part counts no more") << gildcrest << QStringLiteral("1.0.03.1") << false;
    QTest::newRow("fewer parts: the last is compared again") << gildcrest << QStringLiteral("1.0") << false;
    QTest::newRow("not a number counts 0") << gildcrest << QStringLiteral("1.0.x") << false;
    QTest::newRow("empty") << gildcrest << QString() << false;
    QTest::newRow("older") << gildcrest << QStringLiteral("0.9.99") << false;
    QTest::newRow("leading blanks") << gildcrest << QStringLiteral(" 1. 0. 04") << true;
    QTest::newRow("trailing blank is not a number") << gildcrest << QStringLiteral("1.0.04 ") << false;
    // The final part is too large for any machine integer but still compares above 03.
    QTest::newRow("many digits") << gildcrest << QStringLiteral("1.0.99999999999999999999999999") << true;

    const QString fernwick = QStringLiteral("1.0.00");
    QTest::newRow("fernwick 1.0.01") << fernwick << QStringLiteral("1.0.01") << true;
    QTest::newRow("fernwick 1.0") << fernwick << QStringLiteral("1.0") << false;
    QTest::newRow("the program's last part ends the comparison")
        << QStringLiteral("1.0") << QStringLiteral("1.0.1") << false;
    // Parts longer than any machine integer are still compared by value.
    QTest::newRow("huge parts, server lower")
        << QStringLiteral("99999999999999999999") << QStringLiteral("99999999999999999998") << false;
    QTest::newRow("huge parts, server higher")
        << QStringLiteral("99999999999999999999") << QStringLiteral("100000000000000000000") << true;
    // Leading zeros add nothing, so this long part is still 1, which is below 2.
    QTest::newRow("leading zeros do not make a part bigger")
        << QStringLiteral("2") << QStringLiteral("0000000000000000000000001") << false;
    // The program's -1 is below the server's 0, so the server is newer.
    QTest::newRow("a negative part is below 0") << QStringLiteral("1.-1") << QStringLiteral("1.0") << true;
}

void UpdatePageTest::updateAvailable()
{
    QFETCH(QString, program);
    QFETCH(QString, server);
    QFETCH(bool, newer);

    QCOMPARE(common::isUpdateAvailable(program, server), newer);
}

// The file name is what follows the last slash, or the whole text when there is no slash; a
// trailing slash gives an empty name.
void UpdatePageTest::downloadFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("address") << QStringLiteral("http://example.test/files/gc104.exe") << QStringLiteral("gc104.exe");
    QTest::newRow("no slash") << QStringLiteral("gc104.exe") << QStringLiteral("gc104.exe");
    QTest::newRow("ends with a slash") << QStringLiteral("http://example.test/files/") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void UpdatePageTest::downloadFileName()
{
    QFETCH(QString, url);
    QFETCH(QString, fileName);

    QCOMPARE(common::downloadFileName(url), fileName);
}

// Filter index 0 adds .EXE and index 1 adds .ZIP, in capitals; index 2 adds nothing. A file name
// that already has an extension is kept, and a dot in a folder name does not count as one.
void UpdatePageTest::filterExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("saved");

    QTest::newRow("application") << QStringLiteral("/home/u/setup") << 0 << QStringLiteral("/home/u/setup.EXE");
    QTest::newRow("zipped file") << QStringLiteral("/home/u/setup") << 1 << QStringLiteral("/home/u/setup.ZIP");
    QTest::newRow("all files") << QStringLiteral("/home/u/setup") << 2 << QStringLiteral("/home/u/setup");
    QTest::newRow("has an extension") << QStringLiteral("/home/u/setup.bin") << 0 << QStringLiteral("/home/u/setup.bin");
    QTest::newRow("dot in the folder only")
        << QStringLiteral("/home/u/v1.0/setup") << 1 << QStringLiteral("/home/u/v1.0/setup.ZIP");
}

void UpdatePageTest::filterExtension()
{
    QFETCH(QString, path);
    QFETCH(int, filterIndex);
    QFETCH(QString, saved);

    QCOMPARE(common::withFilterExtension(path, filterIndex), saved);
}

// Digits are grouped by three with commas. The lowest qint64 has no positive counterpart of the
// same type, so its row checks that the sign and all digits still come out.
void UpdatePageTest::groupedByteCount_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << qint64(0) << QStringLiteral("0");
    QTest::newRow("999") << qint64(999) << QStringLiteral("999");
    QTest::newRow("1000") << qint64(1000) << QStringLiteral("1,000");
    QTest::newRow("1234567") << qint64(1234567) << QStringLiteral("1,234,567");
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << QStringLiteral("9,223,372,036,854,775,807");
    QTest::newRow("negative") << qint64(-123456) << QStringLiteral("-123,456");
    QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << QStringLiteral("-9,223,372,036,854,775,808");
}

void UpdatePageTest::groupedByteCount()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);

    QCOMPARE(common::groupedByteCount(bytes), text);
}

// Creates a QCoreApplication without a GUI before running the slots.
QTEST_GUILESS_MAIN(UpdatePageTest)
#include "tst_update_page.moc"
