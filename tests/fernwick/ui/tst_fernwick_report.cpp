/*
 * Drives fernwick's main window through its inputs and print commands and checks the report page
 * it produces. Each test builds a fresh window with openWindowWith, which clicks btnForward and
 * types cash, debt interest and investment return, leaving each field by Tab. print() swaps
 * TQRPrinter's OnPreview for a handler that writes the generated pages to a PDF in folder_, so the
 * PDF can be read back as positioned words. init deletes the settings files, sends messages to
 * messages_ and replaces printPages so no print reaches a printer. Tests that need the real
 * preview dialog poll for it with a 20 ms timer and press keys on it.
 */
#include "app_frame.h"
#include "main_window.h"
#include "page_output.h"
#include "pdf_words.h"
#include "picture_field.h"
#include "report_elements.h"
#include "report_printer.h"
#include "test_support.h"
#include "window_test_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <stdexcept>

using common::GeneratedPages;
using common::PictureField;
using common::TQRPrinter;
using fernwick::TfrmMain;
using namespace testsupport;

namespace {

// What one preview was handed, read back from the PDF it was written to.
struct PrintedReport {
    // PageCount() at the moment OnPreview ran, before any page was read back from the PDF.
    int pageCount = 0;
    QSizeF pageSize;
    QString title;
    QString previewCaption;
    QString progressCaption;
    QList<PageWords> pages;

    // Callers rely on at least one page having been read; front() on an empty list is not checked
    // here.
    const PageWords& page() const { return pages.front(); }
};

// Width of one blank of non-bold Arial at pixelHeight, in report units; callers multiply by
// kPointsPerUnit to compare with PDF word boxes.
double blankWidth(int pixelHeight)
{
    return QFontMetricsF(common::ReportFont{QStringLiteral("Arial"), pixelHeight, false}.toQFont())
        .horizontalAdvance(QLatin1Char(' '));
}

// The words of `text`, blanks however many, as pdftotext finds them.
QString words(const QString& text)
{
    // Collapses each run of whitespace to one blank and trims the ends, so kNote1's "NOTE:  While"
    // is searched as "NOTE: While".
    return text.simplified();
}

// Absolute difference strictly below kPointTolerance, used for every position check in points.
bool near(double actual, double expected)
{
    return qAbs(actual - expected) < kPointTolerance;
}

// The row of `year` in the table: the year and the words beside it, left to right.
QString rowOf(const PageWords& page, int year)
{
    const QString label = QString::number(year);
    // The year label is the word equal to the number whose left edge lies within the first 100
    // units, so the same digits further right do not count as the year.
    const auto yearWord = std::find_if(page.begin(), page.end(), [&](const Word& word) {
        return word.text == label && word.box.left() < 100 * kPointsPerUnit;
    });
    // An absent year gives an empty row, which then fails the caller's comparison.
    if (yearWord == page.end())
        return {};
    // Within a row the year and its values are at most two units apart; rows are 24 apart.
    PageWords row;
    // A 3-unit band keeps the year and its values, which sit at most two units apart, and excludes
    // the rows 24 units above and below; the year word itself is included.
    for (const Word& word : page)
        if (qAbs(word.box.top() - yearWord->box.top()) <= 3 * kPointsPerUnit)
            row << word;
    // Left-to-right order gives the columns as year, investment, debt and difference.
    std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const Word& word : row)
        texts << word.text;
    // For year 1 of the 1000/18/7 example this yields "1 $1,070.00 $1,180.00 ($110.00)".
    return texts.join(QLatin1Char(' '));
}

// The words on the line of `anchor`, joined by blanks.
QString lineOf(const PageWords& page, const QString& anchor)
{
    // If the anchor is not found the box is empty and the loop adds nothing, so the result is an
    // empty string.
    const QRectF at = phraseBox(page, anchor);
    QStringList line;
    // Words whose top is within one point of the anchor's top, kept in the page's own order
    // without sorting; the anchor's words are included, so the value is the last word.
    for (const Word& word : page)
        if (!at.isEmpty() && qAbs(word.box.top() - at.top()) < 1)
            line << word.text;
    return line.join(QLatin1Char(' '));
}

// The two footer note lines with their double blanks after "NOTE:" and "situation."; searches pass
// them through words() first.
const QString kNote1 = QStringLiteral("NOTE:  While effort was made to ensure the accuracy of these calculations, "
                                      "there is NO WARRANTY, expressed or implied, for the accuracy or the");
const QString kNote2 = QStringLiteral("applicability of this information to your particular financial situation.  "
                                      "Please consult your own qualified advisor before making any financial "
                                      "decisions.");

} // namespace

class FernwickReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextOfThePage();
    void workedExample();
    void ratesPrintWithThreeDecimals_data();
    void ratesPrintWithThreeDecimals();
    void allZeroResultsPrintAsZero();
    void followsTheRegionalSettings();
    void printingAgainShowsOnlyTheNewValuesAndTime();
    void editedInputIsRecalculatedBeforePrinting_data();
    void editedInputIsRecalculatedBeforePrinting();
    void positionsOnThePage();
    void commandsOpenThePreview_data();
    void commandsOpenThePreview();
    void printingFromThePreviewPrintsThePage();
    void failedPreviewIsReportedOnce();

private:
    void openWindowWith(const QString& cash, const QString& interest, const QString& investmentReturn);
    // Searches the whole window by object name; a missing control aborts the whole run with qFatal
    // instead of returning null.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        T* found = window_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    PictureField* field(const QString& name) const { return control<PictureField>(name); }
    // Focuses and selects the field so the keys replace its text, but leaves the focus there, so
    // the value is not recalculated until the field is left or a print starts.
    void typeInto(const QString& name, const QString& keys);
    // Chooses Print by clicking the tool button and reads back the page it previews.
    PrintedReport print();
    // Closes the preview by Alt+C once it shows, recording what it showed.
    void closePreviewWhenShown();

    // Holds every PDF this run writes; its validity is checked once in initTestCase.
    QTemporaryDir folder_;
    // Both places a Fernwick.ini may be found, removed before and after each test.
    QStringList settingsFiles_;
    MessageRecorder messages_;
    std::unique_ptr<TfrmMain> window_;
    // Each GeneratedPages handed to printPages by the replacement set in init; it stays empty
    // unless Print is chosen inside a preview.
    QList<GeneratedPages> printed_;
    // One "title | page label" entry for each preview that previewCloser_ closed.
    QStringList previewsSeen_;
    QTimer previewCloser_;
    // Numbers the PDFs across the whole run, so two prints within one test write results-1.pdf and
    // results-2.pdf and never overwrite each other.
    int prints_ = 0;
};

void FernwickReportTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    // Fails at once when pdftotext is not installed, since wordsOf reads the PDFs back.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils is missing");
    // Never the user's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
    // Test mode is switched on first, so writableLocation already gives the test location, not the
    // user's.
    settingsFiles_ = {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Fernwick.ini")),
                      QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                          .filePath(QStringLiteral("Fernwick.ini"))};

    previewCloser_.setInterval(20);
    // Connected once for the run; each closePreviewWhenShown call only restarts the timer.
    connect(&previewCloser_, &QTimer::timeout, this, [this] {
        // Before the preview opens there is no modal dialog or it is still hidden, so the timer
        // keeps polling.
        auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible())
            return;
        // Stops before the key press, so one start records and closes exactly one preview.
        previewCloser_.stop();
        // Records, for example, "Print Preview - Fernwick, 1.0.00 | Page 1 of 1", the window title
        // and the page label.
        previewsSeen_ << preview->windowTitle() + QStringLiteral(" | ")
                             + preview->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        QTest::keyClick(preview, Qt::Key_C, Qt::AltModifier);
    });
}

void FernwickReportTest::init()
{
    for (const QString& path : settingsFiles_)
        QFile::remove(path);
    common::AppFrame::instance().setMessageSeam(&messages_);
    messages_.texts.clear();
    printed_.clear();
    // Emptied per test, since the printPages replacement that follows appends to printed_ and the
    // closer appends to previewsSeen_.
    previewsSeen_.clear();
    // No test of these prints on a real printer.
    TQRPrinter::instance().printPages = [this](const GeneratedPages& pages) { printed_ << pages; };
}

void FernwickReportTest::cleanup()
{
    // Stops a timer a failing test left running, so it cannot close a dialog of the next test.
    previewCloser_.stop();
    // A failed test may leave a menu or the preview open.
    while (QWidget* open = QApplication::activePopupWidget())
        open->close();
    if (QWidget* open = QApplication::activeModalWidget())
        open->close();
    // Destroyed without closing: the inputs typed here are not saved.
    window_.reset();
    // Removes whatever settings this test's window wrote.
    for (const QString& path : settingsFiles_)
        QFile::remove(path);
    // Any message not expected fails the test; tests that expect one clear texts themselves.
    QVERIFY(messages_.texts.isEmpty());
}

void FernwickReportTest::typeInto(const QString& name, const QString& keys)
{
    PictureField* target = field(name);
    // Tab focus reason, as when the user tabs into the field.
    target->setFocus(Qt::TabFocusReason);
    target->selectAll();
    QTest::keyClicks(target, keys);
}

void FernwickReportTest::openWindowWith(const QString& cash, const QString& interest, const QString& investmentReturn)
{
    // A new window each call; assigning it destroys any window an earlier call made.
    window_ = std::make_unique<TfrmMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Moves to the page holding the input fields before typing.
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnForward")), Qt::LeftButton);
    typeInto(QStringLiteral("edtCash"), cash);
    // Leaving each field by Tab is what recalculates the results before the next input.
    QTest::keyClick(field(QStringLiteral("edtCash")), Qt::Key_Tab);
    typeInto(QStringLiteral("edtDebtInterest"), interest);
    QTest::keyClick(field(QStringLiteral("edtDebtInterest")), Qt::Key_Tab);
    typeInto(QStringLiteral("edtInvestmentReturn"), investmentReturn);
    QTest::keyClick(field(QStringLiteral("edtInvestmentReturn")), Qt::Key_Tab);
}

PrintedReport FernwickReportTest::print()
{
    TQRPrinter& printer = TQRPrinter::instance();
    // Kept to be restored after the click, so later prints show the real preview again.
    const auto windowsPreview = printer.OnPreview;
    PrintedReport report;
    // Pre-increment numbers the first print 1.
    const QString pdf = folder_.filePath(QStringLiteral("results-%1.pdf").arg(++prints_));
    // The handler captures locals by reference, so it must run within the click and be replaced
    // before print() returns, as the following steps do.
    printer.OnPreview = [&] {
        report.pageCount = printer.PageCount();
        report.pageSize = printer.pageSize();
        report.title = printer.title();
        report.previewCaption = printer.PreviewCaption;
        report.progressCaption = printer.ProgressCaption;
        // Pages are numbered from 1 to PageCount(), each copied into the set written below; no
        // preview dialog is shown.
        GeneratedPages pages{printer.title(), printer.pageSize(), {}};
        for (int number = 1; number <= printer.PageCount(); ++number)
            pages.pages.push_back(printer.page(number));
        common::writePagesToPdf(pages, pdf);
    };
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnPrint")), Qt::LeftButton);
    printer.OnPreview = windowsPreview;
    // wordsOf reads the PDF the handler wrote; report.pages stays empty if OnPreview never ran.
    report.pages = wordsOf(pdf);
    return report;
}

void FernwickReportTest::closePreviewWhenShown()
{
    previewCloser_.start();
}

void FernwickReportTest::everyTextOfThePage()
{
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    const PrintedReport report = print();
    QCOMPARE(report.pageCount, 1);
    QCOMPARE(report.pages.size(), 1);
    // 816 by 1056 units, the size QCOMPARE expects for the report's paper.
    QCOMPARE(report.pageSize, QSizeF(816, 1056)); // letter, the paper of the United States settings
    QCOMPARE(report.title, QStringLiteral("Fernwick Results"));
    QCOMPARE(report.previewCaption, QStringLiteral("Fernwick"));
    QCOMPARE(report.progressCaption, QStringLiteral("Preview of Fernwick Results"));

    const QStringList texts = {
        QStringLiteral("Fernwick?"),
        QStringLiteral("Compliments of Quintmoor Software"),
        QStringLiteral("Visit www.quintmoor.example for financial calculators!"),
        QStringLiteral("Cash You Have Available to Pay or Invest:"),
        QStringLiteral("Annual Interest Rate on Your Debt:"),
        QStringLiteral("Expected Annual Return of Your Investment:"),
        QStringLiteral("At the end"),
        QStringLiteral("of YEAR:"),
        QStringLiteral("Your Investment Will"),
        QStringLiteral("Have Grown To:"),
        QStringLiteral("While the Debt You Could Have"),
        QStringLiteral("Paid Off Will Have Grown To:"),
        QStringLiteral("For a Difference of:"),
        QStringLiteral("Fernwick, 1.0.00"),
        QStringLiteral("Printed at"),
        kNote1,
        kNote2,
    };
    const PageWords& page = report.page();
    // Each label must be found as one phrase, blanks collapsed by words().
    for (const QString& text : texts)
        QVERIFY2(!phraseBox(page, words(text)).isEmpty(), qPrintable(text));
    // Each year number appears exactly once, so no other word on the page is exactly "1" to "10".
    for (int year = 1; year <= 10; ++year)
        QCOMPARE(occurrences(page, QString::number(year)), 1);
    // The address stands alone at the right of the footer as well as in the heading.
    QCOMPARE(occurrences(page, QStringLiteral("www.quintmoor.example")), 2);
    // The picture mask of a currency field must never reach the page as text.
    QCOMPARE(occurrences(page, QStringLiteral("$##,###,###.##")), 0);

    // The notes keep their double blanks: the gap is two blanks wide.
    const double doubleBlank = 2 * blankWidth(11) * kPointsPerUnit;
    // The gap from the end of "NOTE:" to "While" must be two blanks of 11-pixel Arial, converted
    // to points.
    const QRectF note = phraseBox(page, QStringLiteral("NOTE:"));
    const QRectF after = phraseBox(page, QStringLiteral("While effort"));
    QVERIFY2(near(after.left() - note.right(), doubleBlank), qPrintable(QString::number(after.left() - note.right())));
    const QRectF situation = phraseBox(page, QStringLiteral("situation."));
    const QRectF please = phraseBox(page, QStringLiteral("Please consult"));
    QVERIFY(near(please.left() - situation.right(), doubleBlank));
}

void FernwickReportTest::workedExample()
{
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    // Year 1: 1000 × 1.07 = 1070.00 and 1000 × 1.18 = 1180.00, so the difference 1070 − 1180 =
    // −110 prints as ($110.00); year 10: 1000 × 1.07^10 = 1967.15 and 1000 × 1.18^10 = 5233.84.
    const PageWords page = print().page();
    QCOMPARE(lineOf(page, QStringLiteral("Cash You Have")),
             QStringLiteral("Cash You Have Available to Pay or Invest: $1,000.00"));
    QCOMPARE(lineOf(page, QStringLiteral("Annual Interest Rate")),
             QStringLiteral("Annual Interest Rate on Your Debt: 18.000%"));
    QCOMPARE(lineOf(page, QStringLiteral("Expected Annual Return")),
             QStringLiteral("Expected Annual Return of Your Investment: 7.000%"));
    // Each year's row: the year, then the investment, the debt and the
    // difference of that same year. Every difference is negative here.
    const QStringList rows = {
        "1 $1,070.00 $1,180.00 ($110.00)",     "2 $1,144.90 $1,392.40 ($247.50)",
        "3 $1,225.04 $1,643.03 ($417.99)",     "4 $1,310.80 $1,938.78 ($627.98)",
        "5 $1,402.55 $2,287.76 ($885.21)",     "6 $1,500.73 $2,699.55 ($1,198.82)",
        "7 $1,605.78 $3,185.47 ($1,579.69)",   "8 $1,718.19 $3,758.86 ($2,040.67)",
        "9 $1,838.46 $4,435.45 ($2,596.99)",   "10 $1,967.15 $5,233.84 ($3,266.68)",
    };
    for (int year = 1; year <= 10; ++year)
        QCOMPARE(rowOf(page, year), rows[year - 1]);
}

void FernwickReportTest::ratesPrintWithThreeDecimals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("printed");
    QTest::newRow("whole") << "18" << "18.000%";
    QTest::newRow("fourth decimal rounds away") << "7.25" << "7.250%";
    // 999.9999 rounds to 1000.000 at three decimals, which then gets a group separator.
    QTest::newRow("rounds up to four digits, grouped") << "999.9999" << "1,000.000%";
    QTest::newRow("half a thousandth rounds up") << "2.0005" << "2.001%";
    QTest::newRow("zero") << "0" << "0.000%";
}

void FernwickReportTest::ratesPrintWithThreeDecimals()
{
    QFETCH(QString, typed);
    QFETCH(QString, printed);
    // The same rate goes into both rate fields, so one typed value checks both printed lines.
    openWindowWith(QStringLiteral("100"), typed, typed);
    const PageWords page = print().page();
    // The last blank-separated word of the line is the printed rate.
    QCOMPARE(lineOf(page, QStringLiteral("Annual Interest Rate")).section(QLatin1Char(' '), -1), printed);
    QCOMPARE(lineOf(page, QStringLiteral("Expected Annual Return")).section(QLatin1Char(' '), -1), printed);
}

void FernwickReportTest::allZeroResultsPrintAsZero()
{
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    // btnReset, then leaving the cash field, gives all-zero results before printing.
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnReset")), Qt::LeftButton);
    QTest::keyClick(field(QStringLiteral("edtCash")), Qt::Key_Tab); // leaving the cash field recalculates
    const PageWords page = print().page();
    // 31 is the cash plus ten years of three result columns.
    QCOMPARE(occurrences(page, QStringLiteral("$0.00")), 31); // the cash and thirty results
    QCOMPARE(occurrences(page, QStringLiteral("0.000%")), 2);
    // A zero difference is not shown in parentheses.
    QCOMPARE(occurrences(page, QStringLiteral("($0.00)")), 0);
}

void FernwickReportTest::followsTheRegionalSettings()
{
    common::AppFrame& frame = common::AppFrame::instance();
    const common::LocaleRecord before = frame.locale();
    frame.setLocale(germanLocale());
    // Restores the previous locale on every exit, also when a QVERIFY returns early.
    const auto restore = qScopeGuard([&] { frame.setLocale(before); });
    // "18,5" uses the German decimal comma.
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18,5"), QStringLiteral("7"));
    const PageWords page = print().page();
    // The blank before the euro sign is a no-break space.
    const auto spaced = [](QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); };
    QCOMPARE(spaced(lineOf(page, QStringLiteral("Cash You Have"))),
             QStringLiteral("Cash You Have Available to Pay or Invest: 1.000,00 €"));
    QCOMPARE(lineOf(page, QStringLiteral("Annual Interest Rate")).section(QLatin1Char(' '), -1), "18,500%");
    QCOMPARE(lineOf(page, QStringLiteral("Expected Annual Return")).section(QLatin1Char(' '), -1), "7,000%");
    // Year 1: 1000 × 1.07 = 1070 and 1000 × 1.185 = 1185, so the difference −115 shows with a
    // minus sign, not parentheses, in this locale.
    QCOMPARE(spaced(rowOf(page, 1)), QStringLiteral("1 1.070,00 € 1.185,00 € -115,00 €"));
}

void FernwickReportTest::printingAgainShowsOnlyTheNewValuesAndTime()
{
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    const QDateTime firstStarted = QDateTime::currentDateTime();
    const PageWords first = print().page();
    QVERIFY(!phraseBox(first, QStringLiteral("$5,233.84")).isEmpty());

    // The second print is a second later at least, so that its time differs.
    QTRY_VERIFY(QDateTime::currentDateTime().toSecsSinceEpoch() > firstStarted.toSecsSinceEpoch() + 1);
    typeInto(QStringLiteral("edtCash"), QStringLiteral("2000"));
    typeInto(QStringLiteral("edtDebtInterest"), QStringLiteral("5"));
    typeInto(QStringLiteral("edtInvestmentReturn"), QStringLiteral("9"));
    // Only the last field is left by Tab; the other two edits rely on recalculation from earlier
    // steps or at print time.
    QTest::keyClick(field(QStringLiteral("edtInvestmentReturn")), Qt::Key_Tab);
    const QDateTime secondStarted = QDateTime::currentDateTime();
    const PageWords second = print().page();
    const QDateTime secondEnded = QDateTime::currentDateTime();

    for (const char* old : {"$1,000.00", "18.000%", "7.000%", "$1,070.00", "$5,233.84", "($3,266.68)"})
        QCOMPARE(occurrences(second, QLatin1String(old)), 0);
    QCOMPARE(lineOf(second, QStringLiteral("Cash You Have")).section(QLatin1Char(' '), -1), "$2,000.00");
    QCOMPARE(lineOf(second, QStringLiteral("Annual Interest Rate")).section(QLatin1Char(' '), -1), "5.000%");
    QCOMPARE(lineOf(second, QStringLiteral("Expected Annual Return")).section(QLatin1Char(' '), -1), "9.000%");
    // 2000 × 1.09 = 2180 and 2000 × 1.05 = 2100, so the difference +80 prints without parentheses.
    QCOMPARE(rowOf(second, 1), "1 $2,180.00 $2,100.00 $80.00");

    // The print time is the moment of each generation.
    // The blanks differ: the time may carry a narrow one before "PM".
    const auto withoutBlanks = [](QString text) {
        // Every kind of blank is removed, so a narrow space before "PM" cannot cause a mismatch.
        text.removeIf([](QChar c) { return c.isSpace(); });
        return text;
    };
    const auto printTime = [&](const PageWords& page) {
        return withoutBlanks(lineOf(page, QStringLiteral("Printed at")));
    };
    const auto timeText = [&](const QDateTime& moment) {
        // The expected time is formatted with the US locale, the one these prints use.
        return withoutBlanks(common::ReportDateTime::text({moment, usLocale()}));
    };
    QVERIFY(printTime(first) != printTime(second));
    // Generation happens between secondStarted and secondEnded, so the printed time matches the
    // text of one of them.
    QVERIFY2(printTime(second).contains(timeText(secondStarted)) || printTime(second).contains(timeText(secondEnded)),
             qPrintable(printTime(second)));
}

void FernwickReportTest::editedInputIsRecalculatedBeforePrinting_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("yearOne");
    // Cash 2000: 2000 × 1.07 = 2140, 2000 × 1.18 = 2360, difference −220.
    QTest::newRow("cash") << "edtCash" << "2000" << "1 $2,140.00 $2,360.00 ($220.00)";
    // Debt 5 %: 1000 × 1.05 = 1050 against 1070, difference +20.
    QTest::newRow("debt interest") << "edtDebtInterest" << "5" << "1 $1,070.00 $1,050.00 $20.00";
    // Return 20 %: 1000 × 1.20 = 1200 against 1180, difference +20.
    QTest::newRow("investment return") << "edtInvestmentReturn" << "20" << "1 $1,200.00 $1,180.00 $20.00";
}

void FernwickReportTest::editedInputIsRecalculatedBeforePrinting()
{
    QFETCH(QString, edited);
    QFETCH(QString, typed);
    QFETCH(QString, yearOne);
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    typeInto(edited, typed); // still in the field: not left, so not yet recalculated
    // The grid still shows the year-1 investment of the unedited inputs.
    QCOMPARE(field(QStringLiteral("edtInvestment1"))->text().trimmed(), QStringLiteral("$1,070.00"));
    const PageWords page = print().page();
    QCOMPARE(rowOf(page, 1), yearOne);
    // Printing recalculates without moving the focus out of the edited field.
    QCOMPARE(QApplication::focusWidget(), field(edited)); // the focus stays where the user left it
}

void FernwickReportTest::positionsOnThePage()
{
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    const PageWords page = print().page();
    // A missing phrase is reported by name and gives an empty box, so the comparison that uses it
    // fails.
    const auto at = [&page](const char* text) {
        const QRectF box = phraseBox(page, QString::fromUtf8(text));
        if (box.isEmpty())
            qWarning("not on the page: %s", text);
        return box;
    };

    // Right-aligned values end one blank before their box's right edge.
    const double blank13 = blankWidth(13);
    // Box right edges in units; for "$1,000.00" the text must end at (353 + 89 − blank13) units,
    // in points.
    const std::pair<const char*, double> rightEdges[] = {
        {"$1,000.00", 353 + 89},  {"18.000%", 391 + 51},   {"7.000%", 391 + 51},
        {"$1,070.00", 206 + 89},  {"$1,838.46", 205 + 89}, {"$5,233.84", 417 + 89},
        {"($110.00)", 628 + 89},  {"($247.50)", 627 + 89}, {"($3,266.68)", 628 + 89},
    };
    for (const auto& [text, right] : rightEdges)
        QVERIFY2(near(at(text).right(), (right - blank13) * kPointsPerUnit),
                 qPrintable(QStringLiteral("%1 ends at %2").arg(text).arg(at(text).right() / kPointsPerUnit)));
    // The address in the footer, the lower of its two.
    QRectF footerAddress;
    // Keeps the occurrence with the larger top, the lower one on the page; the default box starts
    // at top 0.
    for (const Word& word : page)
        if (word.text == QLatin1String("www.quintmoor.example") && word.box.top() > footerAddress.top())
            footerAddress = word.box;
    // The footer address ends one 11-pixel blank before 647 + 118 units.
    QVERIFY(near(footerAddress.right(), (647 + 118 - blankWidth(11)) * kPointsPerUnit));

    // Left-aligned texts start at their box's left edge.
    const std::pair<const char*, double> leftEdges[] = {
        {"Fernwick?", 30}, {"Compliments", 30}, {"Cash You Have", 81}, {"At the end", 69},
        {"10", 94},       {"NOTE:", 41},        {"Fernwick, 1.0.00", 30},
    };
    // Left edges in units, compared in points within kPointTolerance.
    for (const auto& [text, left] : leftEdges)
        QVERIFY2(near(at(text).left(), left * kPointsPerUnit), text);

    // The bands stack from the top: the title band is 181 units high, the
    // page header 396, and the 102-unit footer stands at the foot of the
    // page. A word's box starts within half a point of its label's top (the
    // font's ascent as the PDF gives it), less than the unit a band could slip.
    const double footerTop = 1056 - 102;
    // Tops in units: "Cash You Have" at 181 + 20 = 201 and "NOTE:" at 954 + 33 = 987.
    const std::pair<const char*, double> tops[] = {
        {"Fernwick?", 68},
        {"Cash You Have", 181 + 20},
        {"At the end", 181 + 105},
        {"$1,967.15", 181 + 370},
        {"NOTE:", footerTop + 33},
    };
    for (const auto& [text, top] : tops)
        QVERIFY2(qAbs(at(text).top() - top * kPointsPerUnit) < 0.5,
                 qPrintable(QStringLiteral("%1 at %2").arg(text).arg(at(text).top() / kPointsPerUnit)));
    // The version line stands 29 units above "NOTE:", at footerTop + 4.
    QVERIFY(near(at("Fernwick, 1.0.00").top() - at("NOTE:").top(), (4 - 33) * kPointsPerUnit));
    // The second note line starts 14 units below the first, at footerTop + 47.
    QVERIFY(near(at("applicability").top() - at("NOTE:").top(), (47 - 33) * kPointsPerUnit));
}

void FernwickReportTest::commandsOpenThePreview_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("tool button") << "btnPrint";
    QTest::newRow("File menu by keyboard") << "Alt+F, P";
    QTest::newRow("popup menu") << "popup";
}

void FernwickReportTest::commandsOpenThePreview()
{
    QFETCH(QString, command);
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    // Started before the command, since the preview blocks until it is closed.
    closePreviewWhenShown();
    QTimer choosePrint;
    if (command == QLatin1String("btnPrint")) {
        QTest::mouseClick(control<QToolButton>(command), Qt::LeftButton);
    } else if (command == QLatin1String("Alt+F, P")) {
        // Alt+F opens the File menu; QTRY waits for it to be active before P chooses Print.
        QTest::keyClick(window_.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
    } else {
        // P is pressed from a timer once the context menu is the active popup, while the menu's
        // event processing runs.
        connect(&choosePrint, &QTimer::timeout, this, [&choosePrint] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                choosePrint.stop();
                QTest::keyClick(popup, Qt::Key_P);
            }
        });
        choosePrint.start(20);
        // What a right click on the grid's background sends.
        QWidget* background = control(QStringLiteral("Panel2"));
        // A point inside Panel2, given in its own coordinates and converted to global for the
        // event.
        const QPoint at(540, 270);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, background->mapToGlobal(at));
        QApplication::sendEvent(background, &rightClick);
    }
    // Each command must open exactly one preview, showing one page.
    QTRY_COMPARE(previewsSeen_, QStringList{QStringLiteral("Print Preview - Fernwick, 1.0.00 | Page 1 of 1")});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Once the preview closes the printer holds no pages.
    QCOMPARE(TQRPrinter::instance().PageCount(), 0); // the pages went with the preview
    // Closing by Alt+C prints nothing.
    QVERIFY(printed_.isEmpty());
}

void FernwickReportTest::printingFromThePreviewPrintsThePage()
{
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    QTimer printFromPreview;
    connect(&printFromPreview, &QTimer::timeout, this, [&printFromPreview] {
        if (QWidget* preview = QApplication::activeModalWidget(); preview && preview->isVisible()) {
            printFromPreview.stop();
            // Alt+P is the preview's Print.
            QTest::keyClick(preview, Qt::Key_P, Qt::AltModifier);
        }
    });
    printFromPreview.start(20);
    // Closes a preview a failing check left open, so it cannot block cleanup.
    const auto closeIfStillOpen = qScopeGuard([] {
        if (QWidget* preview = QApplication::activeModalWidget())
            preview->close();
    });
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnPrint")), Qt::LeftButton);
    // printPages must have been called exactly once, with the captured pages.
    QTRY_COMPARE(printed_.size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(printed_.front().title, QStringLiteral("Fernwick Results"));
    QCOMPARE(int(printed_.front().pages.size()), 1);
    const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
    // The captured pages are written to a PDF only to read back the year-10 difference.
    common::writePagesToPdf(printed_.front(), pdf);
    QVERIFY(!phraseBox(wordsOf(pdf).value(0), QStringLiteral("($3,266.68)")).isEmpty());
}

void FernwickReportTest::failedPreviewIsReportedOnce()
{
    openWindowWith(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    TQRPrinter& printer = TQRPrinter::instance();
    const auto windowsPreview = printer.OnPreview;
    // The throwing handler stands in for a preview that cannot be shown.
    printer.OnPreview = [] { throw std::runtime_error("the preview could not be shown"); };
    QTest::mouseClick(control<QToolButton>(QStringLiteral("btnPrint")), Qt::LeftButton);
    // Restored before any check, so a failing QCOMPARE cannot leave the throwing handler in place
    // for print() below.
    printer.OnPreview = windowsPreview;
    // Exactly one message, with the generic text, for the one failure.
    QCOMPARE(messages_.texts, QStringList{QStringLiteral("An unidentified error has occurred.")});
    // The pages of the failed preview are discarded.
    QCOMPARE(printer.PageCount(), 0);
    // Cleared so cleanup's empty-messages check passes; the print() that follows shows that
    // OnPreview works again.
    messages_.texts.clear();

    // The next print works again.
    QCOMPARE(print().pageCount, 1);
}

// Creates the QApplication and runs the private slots in their declared order, each wrapped by
// init and cleanup.
QTEST_MAIN(FernwickReportTest)
#include "tst_fernwick_report.moc"
