#include "update_page.h"

#include "faults.h"

#include <optional>

namespace common {

namespace {

const QString kMetaMarker = QStringLiteral("META HTTP-EQUIV");
const QString kContentMarker = QStringLiteral("CONTENT=");
// The name follows the marker's `="`, the value follows `CONTENT="`.
constexpr qsizetype kNameOffset = 17;
constexpr qsizetype kValueOffset = 9;

// The text from start up to the next double quote; nothing when the line
// ends first, so that a cut-off line can never pass for a value.
std::optional<QStringView> quotedFrom(QStringView line, qsizetype start)
{
    if (start > line.size())
        return std::nullopt;
    const qsizetype end = line.indexOf(QLatin1Char('"'), start);
    if (end < 0)
        return std::nullopt;
    return line.mid(start, end - start);
}

struct MetaLine {
    QStringView name;
    QStringView value;
};

std::optional<MetaLine> metaLine(QStringView line)
{
    const qsizetype meta = line.indexOf(kMetaMarker, 0, Qt::CaseInsensitive);
    if (meta < 0)
        return std::nullopt;
    const auto name = quotedFrom(line, meta + kNameOffset);
    if (!name || name->isEmpty())
        return std::nullopt;
    const qsizetype content = line.indexOf(kContentMarker, 0, Qt::CaseSensitive);
    if (content < 0)
        return std::nullopt;
    const auto value = quotedFrom(line, content + kValueOffset);
    if (!value)
        return std::nullopt;
    return MetaLine{*name, *value};
}

void fill(QString& result, const QString& tag, const MetaLine& line)
{
    // An empty tag is one the program does not read; it matches no line.
    if (!tag.isEmpty() && line.name == tag)
        result = line.value.toString();
}

// The lines of a page that may end in CR, LF or CR LF.
template <typename Visit>
void forEachLine(QStringView page, Visit visit)
{
    qsizetype start = 0;
    while (start < page.size()) {
        qsizetype end = start;
        while (end < page.size() && page[end] != QLatin1Char('\r') && page[end] != QLatin1Char('\n'))
            ++end;
        visit(page.mid(start, end - start));
        if (end < page.size() && page[end] == QLatin1Char('\r') && end + 1 < page.size()
            && page[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
}

[[noreturn]] void notADate(const QString& text)
{
    throw ConversionError("'" + text.toStdString() + "' is not a valid date");
}

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// One part of a dotted version as a whole number of any length: an optional
// sign and its digits without leading zeros, so that parts are compared by
// value however many digits a page gives.
struct WholeNumber {
    bool negative = false;
    QStringView digits; // empty for zero

    static WholeNumber read(QStringView text)
    {
        qsizetype i = 0;
        while (i < text.size() && text[i] == QLatin1Char(' '))
            ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
            negative = text[i] == QLatin1Char('-');
            ++i;
        }
        QStringView digits = text.mid(i);
        if (!allDigits(digits))
            return {}; // not a whole number: 0
        while (!digits.isEmpty() && digits.front() == QLatin1Char('0'))
            digits = digits.mid(1);
        return {negative && !digits.isEmpty(), digits};
    }

    // <0, 0 or >0 as this number is below, equal to or above other.
    int compare(const WholeNumber& other) const
    {
        if (negative != other.negative)
            return negative ? -1 : 1;
        const int magnitude = compareMagnitude(other);
        return negative ? -magnitude : magnitude;
    }

private:
    int compareMagnitude(const WholeNumber& other) const
    {
        if (digits.size() != other.digits.size())
            return digits.size() < other.digits.size() ? -1 : 1;
        return digits.compare(other.digits);
    }
};

} // namespace

ProductPageInfo parseProductPage(QStringView page, const UpdateTags& tags)
{
    ProductPageInfo info;
    forEachLine(page, [&](QStringView text) {
        const auto line = metaLine(text);
        if (!line)
            return;
        fill(info.ProductVersion, tags.version, *line);
        fill(info.ProductDateStr, tags.date, *line);
        fill(info.DownloadURL, tags.download, *line);
        fill(info.ProductReadMe, tags.readMe, *line);
        fill(info.RunParams, tags.runParams, *line);
        fill(info.Redirect, tags.redirect, *line);
        fill(info.ProductName, tags.productName, *line);
        fill(info.ProductAuthor, tags.author, *line);
        fill(info.ProductAuthorEMail, tags.authorEmail, *line);
        fill(info.Sha256, tags.sha256, *line);
    });
    return info;
}

QDate monthNameDate(const QString& text)
{
    static const QString kMonths = QStringLiteral("JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC");
    if (text.size() < 3)
        notADate(text);
    const qsizetype found = kMonths.indexOf(text.left(3).toUpper());
    if (found < 0)
        notADate(text);
    const int month = int((found + 1 + 2) / 3);

    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 2)
        notADate(text);
    QStringView day = QStringView(text).mid(comma - 2, 2);
    if (day.front() == QLatin1Char(' '))
        day = day.mid(1);
    const QStringView year = QStringView(text).right(4);
    if (!allDigits(day) || !allDigits(year))
        notADate(text);

    const QDate date(year.toInt(), month, day.toInt());
    if (!date.isValid())
        notADate(text);
    return date;
}

bool isUpdateAvailable(const QString& programVersion, const QString& serverVersion)
{
    QStringView program = programVersion;
    QStringView server = serverVersion;
    for (;;) {
        // Positions counted from 1, 0 when there is no further dot.
        const qsizetype p = program.indexOf(QLatin1Char('.')) + 1;
        const qsizetype q = server.indexOf(QLatin1Char('.')) + 1;
        const WholeNumber a = WholeNumber::read(p > 0 ? program.left(p - 1) : program);
        const WholeNumber b = WholeNumber::read(q > 0 ? server.left(q - 1) : server);
        const int order = a.compare(b);
        if (order < 0)
            return true;
        if (order > 0)
            return false;
        // A server version with fewer parts keeps its last part, which is
        // then compared with each further part of the program's version.
        program = program.mid(p);
        server = server.mid(q);
        if (p == 0)
            return false;
    }
}

QString downloadFileName(const QString& downloadUrl)
{
    return downloadUrl.mid(downloadUrl.lastIndexOf(QLatin1Char('/')) + 1);
}

QString withFilterExtension(const QString& path, int filterIndex)
{
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (fileName.contains(QLatin1Char('.')))
        return path;
    switch (filterIndex) {
    case 0:
        return path + QStringLiteral(".EXE");
    case 1:
        return path + QStringLiteral(".ZIP");
    default:
        return path;
    }
}

QString groupedByteCount(qint64 bytes)
{
    // The magnitude as unsigned, so that the lowest qint64 has one too.
    const bool negative = bytes < 0;
    const quint64 magnitude = negative ? 0 - quint64(bytes) : quint64(bytes);
    QString digits = QString::number(magnitude);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}

} // namespace common
