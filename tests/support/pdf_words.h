#pragma once

// Reading back what a PDF file shows: its words with their boxes, as
// pdftotext finds them, for tests of printed pages.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace testsupport {

// A report unit is 1/96 inch, a PDF point 1/72 inch.
inline constexpr double kPointsPerUnit = 0.75;
// pdftotext's boxes are the glyphs' advance widths, to a hundredth of a point.
inline constexpr double kPointTolerance = 0.3;

struct Word {
    QString text;
    QRectF box; // in points
};
using PageWords = QList<Word>;

inline QString runPdftotext(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QList<PageWords> wordsOf(const QString& pdf)
{
    static const QRegularExpression wordPattern(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PageWords> pages;
    const QString html = runPdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QString& page : html.split(QStringLiteral("<page ")).mid(1)) {
        PageWords words;
        for (const auto& match : wordPattern.globalMatch(page)) {
            const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
            const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
            words << Word{match.captured(5), QRectF(topLeft, bottomRight)};
        }
        pages << words;
    }
    return pages;
}

// The box around the consecutive words of `phrase` on a page, empty when absent.
inline QRectF phraseBox(const PageWords& words, const QString& phrase)
{
    const QStringList parts = phrase.split(QLatin1Char(' '));
    for (qsizetype first = 0; first + parts.size() <= words.size(); ++first) {
        QRectF box;
        qsizetype matched = 0;
        while (matched < parts.size() && words[first + matched].text == parts[matched])
            box |= words[first + matched++].box;
        if (matched == parts.size())
            return box;
    }
    return {};
}

inline int occurrences(const PageWords& words, const QString& text)
{
    return int(std::count_if(words.begin(), words.end(), [&](const Word& word) { return word.text == text; }));
}

} // namespace testsupport
