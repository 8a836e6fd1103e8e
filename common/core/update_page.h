#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace common {

// The META names a program looks for on its product page; an empty name is
// a tag the program does not read.
struct UpdateTags {
    QString version = QStringLiteral("version");
    QString date = QStringLiteral("date");
    QString download = QStringLiteral("url");
    QString readMe = QStringLiteral("readme");
    QString runParams = QStringLiteral("runparams");
    QString redirect;
    QString productName = QStringLiteral("name");
    QString author;
    QString authorEmail;
    // The SHA-256 of the download, in hexadecimal: checked before the
    // downloaded file may be started.
    QString sha256 = QStringLiteral("sha256");
};

// What one product page says; a tag that no line carries leaves its text empty.
struct ProductPageInfo {
    QString ProductVersion;
    QString ProductDateStr;
    QString DownloadURL;
    QString ProductReadMe;
    QString RunParams;
    QString ProductName;
    QString ProductAuthor;
    QString ProductAuthorEMail;
    QString Redirect;
    QString Sha256;
};

// Reads the META lines of a product page, each piece on a line of its own
// (lines end in CR, LF or CR LF), such as
//     <META HTTP-EQUIV="version" CONTENT="1.0.03">
// The marker META HTTP-EQUIV is found in any letter case, only its first
// occurrence on a line counts, and the name starts 17 characters after it
// and runs to the next double quote. The name must equal a tag exactly, in
// letter case too; every tag equal to it takes the value, which starts 9
// characters after the first CONTENT= (in capitals) and runs to the next
// double quote. The last line of a name wins.
// A line that names no tag, has no CONTENT=, or ends before a closing quote
// gives nothing: whatever an earlier line gave stays, else the text stays
// empty.
ProductPageInfo parseProductPage(QStringView page, const UpdateTags& tags);

// "July 25, 2000" as a date: the month from the first three letters, the
// day from the two characters before the first comma (" 5" will do), the
// year from the last four. Throws ConversionError for a text that gives no
// valid date that way.
QDate monthNameDate(const QString& text);

// Whether the server's version is newer than the program's, part by dotted
// part up to the program's last part; a server version with fewer parts has
// its last part compared again with each further one. A part is a whole
// number after leading blanks (any other text counts as 0), compared by
// value however many digits it has.
bool isUpdateAvailable(const QString& programVersion, const QString& serverVersion);

// The part of a download address after its last "/".
QString downloadFileName(const QString& downloadUrl);

// A saved file's name: ".EXE" or ".ZIP" added to a name without an
// extension when the save dialog's first or second filter was chosen.
QString withFilterExtension(const QString& path, int filterIndex);

// A byte count with "," between groups of three digits (1,234,567).
QString groupedByteCount(qint64 bytes);

} // namespace common
