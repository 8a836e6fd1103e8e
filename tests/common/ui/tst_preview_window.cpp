/*
 * Drives the print-preview window through the report printer's preview call, with clicks and key
 * presses as a user would make them. init builds a window with the Gildcrest layout, makes the
 * printer's printPages fail if anything prints, and routes messages to a recorder; cleanup puts
 * these hooks back. withPreview installs an OnPreview callback that shows the window, runs a test
 * body and closes the window, then previews a generated report. Each generated page carries one
 * black square at its own place, so shownPage can read the replayed page back from the viewport's
 * pixels.
 */
#include "app_frame.h"
#include "preview_window.h"
#include "report_printer.h"
#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

using common::GeneratedPages;
using common::PreviewLayout;
using common::TfrmPreview;
using common::TQRPrinter;
using common::ZoomMode;

namespace {

// Default page size in report units; at zoom 100 the page is expected to cover exactly this many
// pixels (816 by 1056).
constexpr QSizeF kLetter(816, 1056);

// Where page n's mark is, in report units: one square per page along the
// top, so that a look at the screen tells which page is replayed.
QRectF markOfPage(int n)
{
    // Squares are 20 units wide with 20 units between them: page 1 spans x 20 to 40, page 2 spans
    // 60 to 80, and page 3 spans 100 to 120, whose centre is (110, 30).
    return {20.0 + 40 * (n - 1), 20.0, 20.0, 20.0};
}

// Each page is a QPicture holding only its own mark, so a page replayed in the wrong place or the
// wrong page shows up in the pixels.
GeneratedPages report(int count, QSizeF size = kLetter)
{
    // The page list starts empty and is filled in page order below.
    GeneratedPages pages{QStringLiteral("Test report"), size, {}};
    for (int n = 1; n <= count; ++n) {
        QPicture page;
        QPainter painter(&page);
        painter.fillRect(markOfPage(n), Qt::black);
        // The painter is ended before the picture is copied into the list, so the recording is
        // finished when it is copied.
        painter.end();
        pages.pages.push_back(page);
    }
    return pages;
}

// The values given here are checked back as button geometry and caption in programsDiffer; this
// layout has a printer Setup button.
PreviewLayout gildcrestLayout()
{
    return {.caption = QStringLiteral("Print Preview - Gildcrest, 1.0.03"), .designClientHeight = 29,
            .prevLeft = 99, .nextLeft = 133, .pageButtonWidth = 33,
            .zoomOutLeft = 177, .zoom100Left = 259, .zoomInLeft = 341, .zoomButtonWidth = 81,
            .printerSetup = true};
}

// No Setup button in this layout, so no bbSetup child exists.
PreviewLayout fernwickLayout()
{
    return {.caption = QStringLiteral("Print Preview - Fernwick, 1.0.00"), .designClientHeight = 30,
            .prevLeft = 115, .nextLeft = 155, .pageButtonWidth = 39,
            .zoomOutLeft = 241, .zoom100Left = 326, .zoomInLeft = 411, .zoomButtonWidth = 84,
            .printerSetup = false};
}

// Returns null when no tool button has this object name; perform checks for that.
QToolButton* button(const TfrmPreview& window, const QString& name)
{
    return window.findChild<QToolButton*>(name);
}

// The page label is looked up by its object name and read without a null check.
QString pageLabel(const TfrmPreview& window)
{
    return window.findChild<QLabel*>(QStringLiteral("Label1"))->text();
}

// Scales report units by the zoom percentage and adds the page's top-left corner on the viewport.
// At zoom 150 the centre (30, 30) of page 1's mark lands 45 pixels right and 45 pixels down from
// the page's corner.
QPoint onViewport(const common::PageView& view, QPointF units)
{
    return view.pageOnViewport().topLeft() + (units * view.zoom() / 100.0).toPoint();
}

// The page whose mark the view shows; 0 when it shows no mark or several.
int shownPage(const common::PageView& view, int count)
{
    // Grabs what the viewport has actually rendered, not what the model says.
    const QImage shot = view.viewport()->grab().toImage();
    int shown = 0;
    for (int n = 1; n <= count; ++n) {
        // With three pages and page 2 shown, only the point at the centre of the 60 to 80 square
        // is black; a second black centre means more than one page was drawn, so 0 is returned.
        if (shot.pixelColor(onViewport(view, markOfPage(n).center())) == Qt::black) {
            if (shown)
                return 0;
            shown = n;
        }
    }
    return shown;
}

// A step of the user's: a click on a button named "bb...", else a key.
void perform(TfrmPreview& window, const QString& step)
{
    // Steps beginning with "bb" are button object names; anything else is parsed as a key name.
    if (step.startsWith(QLatin1String("bb"))) {
        QToolButton* target = button(window, step);
        // A failed QVERIFY2 returns only from this helper, but the failure is still recorded
        // against the running test.
        QVERIFY2(target, qPrintable(step));
        QTest::mouseClick(target, Qt::LeftButton);
        return;
    }
    // Portable names such as "Ctrl+PgDown" or "Num+Right" are parsed; only the first key of the
    // sequence is used, and an unreadable name gives Key_unknown.
    const QKeyCombination key = QKeySequence::fromString(step)[0];
    QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(step));
    QTest::keyClick(&window, key.key(), key.keyboardModifiers());
    // An accelerator presses its button and clicks it a moment later.
    const QList<QToolButton*> buttons = window.findChildren<QToolButton*>();
    // QTRY_VERIFY polls until no button is held down, so the next step or check sees the effect of
    // the accelerator's delayed click.
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(), [](QToolButton* b) { return b->isDown(); }));
}

} // namespace

// Every private slot runs with a fresh window from init, and cleanup restores the printer and
// application hooks afterwards.
class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagingByButtonsAndKeys_data();
    void pagingByButtonsAndKeys();
    void zoomButtons_data();
    void zoomButtons();
    void closingPutsTheWindowBackOnPageOneAndShowingAtActualSize();
    void arrowKeysScrollByFiftyWithinTheRange_data();
    void arrowKeysScrollByFiftyWithinTheRange();
    void enterEscapeAndTabLeaveTheWindowAsItIs();
    void buttonsNeverTakeTheFocus();
    void printingClosesTheWindowAfterAWaitCursor();
    void failedPrintKeepsTheWindowOnItsPage();
    void programsDiffer_data();
    void programsDiffer();
    void withoutATaskBarTheWindowIsMaximisedOnEveryActivation();
    void setupShowsThePrintDialogOnTheReportPrinter();
    void modalShowingReturnsWhenTheWindowCloses();
    void pageIsReplayedWhiteOnGreyAtTheZoom();

private:
    // Shows the window on a freshly generated report, non-modally, runs
    // `body` and closes the window, as the preview handler would.
    void withPreview(int pageCount, const std::function<void()>& body, QSizeF size = kLetter);

    // Recreated by init for each test and destroyed by cleanup; programsDiffer replaces it with
    // its own.
    std::unique_ptr<TfrmPreview> window_;
    // The printer's own print function, saved so cleanup can put it back after tests swap in
    // stubs.
    std::function<void(const GeneratedPages&)> realPrintPages_;
    // Installed as the application's message seam; the printing test checks that nothing was
    // recorded.
    testsupport::MessageRecorder messages_;
};

void PreviewWindowTest::init()
{
    // A window with no parent; a test that needs the other layout replaces it.
    window_ = std::make_unique<TfrmPreview>(gildcrestLayout(), nullptr);
    realPrintPages_ = TQRPrinter::instance().printPages;
    // Any print in a test that did not install its own stub fails that test.
    TQRPrinter::instance().printPages = [](const GeneratedPages&) { QFAIL("nothing prints in this test"); };
    common::AppFrame::instance().setMessageSeam(&messages_);
    // The recorder is a class member that lives across tests, so texts left by an earlier test are
    // cleared here.
    messages_.texts.clear();
}

void PreviewWindowTest::cleanup()
{
    // The window goes first, before the printer hooks it may use are restored.
    window_.reset();
    TQRPrinter::instance().printPages = realPrintPages_;
    // OnPreview captures the test body by reference, so it is cleared here so that it cannot
    // outlive the test.
    TQRPrinter::instance().OnPreview = nullptr;
    common::AppFrame::instance().setMessageSeam(nullptr);
    // Every test must end with no override cursor, which catches a wait cursor that was set but
    // not restored.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void PreviewWindowTest::withPreview(int pageCount, const std::function<void()>& body, QSizeF size)
{
    TQRPrinter::instance().OnPreview = [&] {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        body();
        // The body may already have closed the window itself, for example through bbClose or
        // bbPrint.
        if (window_->isVisible())
            window_->close();
    };
    // The window receives the report only through the printer's preview call, as the real program
    // does.
    TQRPrinter::instance().preview(report(pageCount, size));
}

void PreviewWindowTest::pagingByButtonsAndKeys_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("prevEnabled");
    QTest::addColumn<bool>("nextEnabled");

    // A one-page report has both page buttons disabled from the start.
    QTest::newRow("one page, opened") << 1 << QStringList{} << 1 << false << false;
    // On one page, no page key moves anywhere or enables a page button.
    QTest::newRow("one page, every page key")
        << 1 << QStringList{"PgDown", "PgUp", "Home", "End", "Ctrl+PgDown", "Ctrl+PgUp"} << 1 << false << false;
    QTest::newRow("three pages, opened") << 3 << QStringList{} << 1 << false << true;
    QTest::newRow("Next") << 3 << QStringList{"bbNext"} << 2 << true << true;
    QTest::newRow("Next, Next") << 3 << QStringList{"bbNext", "bbNext"} << 3 << true << false;
    QTest::newRow("Next, Next, Prev") << 3 << QStringList{"bbNext", "bbNext", "bbPrev"} << 2 << true << true;
    QTest::newRow("Next, Prev") << 3 << QStringList{"bbNext", "bbPrev"} << 1 << false << true;
    QTest::newRow("Next, Next, Home") << 3 << QStringList{"bbNext", "bbNext", "Home"} << 1 << false << true;
    QTest::newRow("Next, Next, Home, End") << 3 << QStringList{"bbNext", "bbNext", "Home", "End"} << 3 << true << false;
    // Shift and Alt do not change what End does.
    QTest::newRow("Home and End with modifiers") << 3 << QStringList{"Shift+Alt+End"} << 3 << true << false;
    QTest::newRow("Shift+Home") << 3 << QStringList{"End", "Shift+Home"} << 1 << false << true;
    // Ctrl alone with Page Down jumps to the last page; the rows that follow show that adding
    // Shift or Alt makes it a one-page step instead.
    QTest::newRow("Ctrl+Page Down goes to the last page") << 3 << QStringList{"Ctrl+PgDown"} << 3 << true << false;
    QTest::newRow("Ctrl+Page Down on the keypad") << 3 << QStringList{"Ctrl+Num+PgDown"} << 3 << true << false;
    QTest::newRow("Shift+Page Down is one page") << 3 << QStringList{"Shift+PgDown"} << 2 << true << true;
    QTest::newRow("Ctrl+Shift+Page Down is one page") << 3 << QStringList{"Ctrl+Shift+PgDown"} << 2 << true << true;
    QTest::newRow("Ctrl+Alt+Page Down is one page") << 3 << QStringList{"Ctrl+Alt+PgDown"} << 2 << true << true;
    QTest::newRow("Page Down, Page Down") << 3 << QStringList{"PgDown", "PgDown"} << 3 << true << false;
    // A third Page Down on three pages stays on page 3.
    QTest::newRow("Page Down past the end") << 3 << QStringList{"PgDown", "PgDown", "PgDown"} << 3 << true << false;
    QTest::newRow("Ctrl+Page Down on the last page")
        << 3 << QStringList{"End", "Ctrl+PgDown"} << 3 << true << false;
    QTest::newRow("Page Up") << 3 << QStringList{"End", "PgUp"} << 2 << true << true;
    QTest::newRow("Ctrl+Page Up goes to the first page") << 3 << QStringList{"End", "Ctrl+PgUp"} << 1 << false << true;
    QTest::newRow("Shift+Ctrl+Page Up is one page") << 3 << QStringList{"End", "Ctrl+Shift+PgUp"} << 2 << true << true;
    QTest::newRow("Page Up on the first page") << 3 << QStringList{"PgUp", "Ctrl+PgUp", "Home"} << 1 << false << true;
    // Alt alone leaves Page Down a one-page step.
    QTest::newRow("Alt+Page Down") << 3 << QStringList{"Alt+PgDown"} << 2 << true << true;
}

void PreviewWindowTest::pagingByButtonsAndKeys()
{
    QFETCH(int, pages);
    QFETCH(QStringList, steps);
    QFETCH(int, page);
    QFETCH(bool, prevEnabled);
    QFETCH(bool, nextEnabled);

    withPreview(pages, [&] {
        for (const QString& step : steps)
            perform(*window_, step);
        // Page number, label, button states and the pixels on screen must all agree on the page.
        QCOMPARE(window_->PageNumber(), page);
        QCOMPARE(pageLabel(*window_), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
        QCOMPARE(button(*window_, "bbPrev")->isEnabled(), prevEnabled);
        QCOMPARE(button(*window_, "bbNext")->isEnabled(), nextEnabled);
        QCOMPARE(shownPage(window_->QRPreview1(), pages), page);
    });
}

void PreviewWindowTest::zoomButtons_data()
{
    QTest::addColumn<QStringList>("clicks");
    // Names the one zoom button expected to be disabled: the button for the zoom mode now in
    // force.
    QTest::addColumn<QString>("disabled");

    QTest::newRow("opened") << QStringList{} << "bbZoom100";
    QTest::newRow("Zoom Out") << QStringList{"bbZoomOut"} << "bbZoomOut";
    QTest::newRow("Zoom In") << QStringList{"bbZoomIn"} << "bbZoomIn";
    QTest::newRow("Zoom Out, 100%") << QStringList{"bbZoomOut", "bbZoom100"} << "bbZoom100";
    QTest::newRow("Zoom In, Zoom Out") << QStringList{"bbZoomIn", "bbZoomOut"} << "bbZoomOut";
    QTest::newRow("Zoom Out, Zoom In") << QStringList{"bbZoomOut", "bbZoomIn"} << "bbZoomIn";
    QTest::newRow("accelerators Alt+O, Alt+I") << QStringList{"Alt+O", "Alt+I"} << "bbZoomIn";
    QTest::newRow("accelerator Alt+1") << QStringList{"bbZoomIn", "Alt+1"} << "bbZoom100";
    // The second Alt+O goes to a disabled Zoom Out button and changes nothing.
    QTest::newRow("a disabled button's accelerator does nothing") << QStringList{"Alt+O", "Alt+O"} << "bbZoomOut";
}

void PreviewWindowTest::zoomButtons()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, disabled);

    withPreview(3, [&] {
        // Accelerators need the window to be active so that they reach it.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The test moves to page 2 first so it can check that zooming keeps that page.
        perform(*window_, QStringLiteral("bbNext"));
        for (const QString& click : clicks)
            perform(*window_, click);

        // Exactly the expected button is disabled; the other two are enabled.
        for (const char* name : {"bbZoomOut", "bbZoom100", "bbZoomIn"})
            QCOMPARE(button(*window_, name)->isEnabled(), disabled != QLatin1String(name));
        const common::PageView& view = window_->QRPreview1();
        // The checks wait until each scroll bar has settled after the zoom change: hidden, or with
        // a real range.
        QTRY_VERIFY(!view.horizontalScrollBar()->isVisible() || view.horizontalScrollBar()->maximum() > 0);
        QTRY_VERIFY(!view.verticalScrollBar()->isVisible() || view.verticalScrollBar()->maximum() > 0);
        const QRect page = view.pageOnViewport();
        const QSize area = view.viewport()->size();
        if (disabled == QLatin1String("bbZoom100")) {
            QCOMPARE(view.zoom(), 100.0);
            // At 100% one report unit is one pixel, so the page is exactly 816 by 1056 pixels.
            QCOMPARE(page.size(), kLetter.toSize());
        } else if (disabled == QLatin1String("bbZoomOut")) {
            // The scroll bars go once the page fits.
            QTRY_VERIFY(view.viewport()->rect().contains(view.pageOnViewport()));
            // It fits one way with a margin of 10 on both sides.
            QVERIFY(qAbs(page.height() - (area.height() - 20)) <= 1 || qAbs(page.width() - (area.width() - 20)) <= 1);
        } else {
            // Fit to width: a viewport 600 pixels wide gives a page 580 wide, leaving 10 on each
            // side, and the page runs taller than the viewport.
            QVERIFY(qAbs(page.width() - (area.width() - 20)) <= 1);
            QVERIFY(page.height() > area.height());
        }
        // Zooming leaves the page alone.
        QCOMPARE(window_->PageNumber(), 2);
        QCOMPARE(pageLabel(*window_), QStringLiteral("Page 2 of 3"));
        QCOMPARE(shownPage(view, 3), 2);
    });
}

void PreviewWindowTest::closingPutsTheWindowBackOnPageOneAndShowingAtActualSize()
{
    // One window serves both showings, so the state left by the first showing is visible in the
    // second.
    common::PageView& view = window_->QRPreview1();
    withPreview(3, [&] {
        perform(*window_, QStringLiteral("bbZoomOut"));
        perform(*window_, QStringLiteral("bbZoomIn"));
        perform(*window_, QStringLiteral("End"));
        // At page width the page is taller than the viewport, so Down scrolls and the vertical
        // value becomes non-zero.
        perform(*window_, QStringLiteral("Down"));
        QVERIFY(view.verticalScrollBar()->value() > 0);
        perform(*window_, QStringLiteral("bbClose"));

        QVERIFY(!window_->isVisible());
        // Closing resets the page to 1 and both scroll positions to 0 at once.
        QCOMPARE(window_->PageNumber(), 1);
        QVERIFY(!button(*window_, "bbPrev")->isEnabled());
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QCOMPARE(view.horizontalScrollBar()->value(), 0);
        // The zoom stays until the next showing.
        QCOMPARE(view.zoomMode(), ZoomMode::PageWidth);
    });
    // The second showing starts again at 100% on page 1.
    withPreview(3, [&] {
        QCOMPARE(window_->PageNumber(), 1);
        QCOMPARE(pageLabel(*window_), QStringLiteral("Page 1 of 3"));
        QVERIFY(!button(*window_, "bbPrev")->isEnabled());
        QVERIFY(button(*window_, "bbNext")->isEnabled());
        QCOMPARE(view.zoom(), 100.0);
        QVERIFY(!button(*window_, "bbZoom100")->isEnabled());
        QVERIFY(button(*window_, "bbZoomOut")->isEnabled());
        QVERIFY(button(*window_, "bbZoomIn")->isEnabled());
        QCOMPARE(shownPage(view, 3), 1);
    });
}

void PreviewWindowTest::arrowKeysScrollByFiftyWithinTheRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end"); // -1: the end of the range

    // One press moves the scroll position by 50.
    QTest::newRow("Right") << "Right" << 1 << QPoint(0, 0) << QPoint(50, 0);
    QTest::newRow("Ctrl+Right") << "Ctrl+Right" << 1 << QPoint(0, 0) << QPoint(50, 0);
    QTest::newRow("Left") << "Left" << 1 << QPoint(120, 30) << QPoint(70, 30);
    // 20 minus 50 is clamped to 0.
    QTest::newRow("Shift+Left short of 0") << "Shift+Left" << 1 << QPoint(20, 0) << QPoint(0, 0);
    QTest::newRow("Left at 0") << "Left" << 3 << QPoint(0, 0) << QPoint(0, 0);
    // Two presses move the position from 0 to 100.
    QTest::newRow("Down") << "Down" << 2 << QPoint(10, 0) << QPoint(10, 100);
    QTest::newRow("Alt+Up") << "Alt+Up" << 1 << QPoint(0, 130) << QPoint(0, 80);
    QTest::newRow("Up at 0") << "Up" << 1 << QPoint(0, 0) << QPoint(0, 0);
    // 100 presses would move 5000, beyond any range, so the position ends at the maximum.
    QTest::newRow("Right held at the end") << "Right" << 100 << QPoint(0, 0) << QPoint(-1, 0);
    QTest::newRow("Down held at the end") << "Down" << 100 << QPoint(0, 0) << QPoint(0, -1);
    QTest::newRow("Right on the keypad") << "Num+Right" << 1 << QPoint(0, 0) << QPoint(50, 0);
}

void PreviewWindowTest::arrowKeysScrollByFiftyWithinTheRange()
{
    QFETCH(QString, key);
    QFETCH(int, presses);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);

    // A page well larger than any window, so that both ranges are long.
    withPreview(1, [&] {
        QScrollBar* across = window_->QRPreview1().horizontalScrollBar();
        QScrollBar* down = window_->QRPreview1().verticalScrollBar();
        // Each range must be longer than 500, so that the single-press rows stay inside it.
        QVERIFY(across->maximum() > 500 && down->maximum() > 500);
        across->setValue(start.x());
        down->setValue(start.y());
        for (int i = 0; i < presses; ++i)
            perform(*window_, key);
        QCOMPARE(across->value(), end.x() < 0 ? across->maximum() : end.x());
        QCOMPARE(down->value(), end.y() < 0 ? down->maximum() : end.y());
        // Arrow keys only scroll; they never turn the page.
        QCOMPARE(window_->PageNumber(), 1);
    }, QSizeF(3000, 4000));
}

void PreviewWindowTest::enterEscapeAndTabLeaveTheWindowAsItIs()
{
    withPreview(3, [&] {
        perform(*window_, QStringLiteral("bbNext"));
        // None of these keys closes the window, turns the page or changes the zoom.
        for (const char* key : {"Esc", "Return", "Enter", "Tab", "Shift+Tab", "Space"})
            perform(*window_, QString::fromLatin1(key));
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->PageNumber(), 2);
        QVERIFY(button(*window_, "bbZoomOut")->isEnabled());
        QVERIFY(!button(*window_, "bbZoom100")->isEnabled());
    });
}

void PreviewWindowTest::buttonsNeverTakeTheFocus()
{
    withPreview(3, [&] {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // After each click the focus must not sit on a tool button.
        for (const char* name : {"bbNext", "bbPrev", "bbZoomOut", "bbZoomIn", "bbZoom100"}) {
            perform(*window_, QString::fromLatin1(name));
            QVERIFY2(!qobject_cast<QToolButton*>(QApplication::focusWidget()), name);
        }
        // Ten Tabs never move the focus onto a button.
        for (int i = 0; i < 10; ++i) {
            perform(*window_, QStringLiteral("Tab"));
            QVERIFY(!qobject_cast<QToolButton*>(QApplication::focusWidget()));
        }
        // So the page keys still reach the window.
        perform(*window_, QStringLiteral("End"));
        QCOMPARE(window_->PageNumber(), 3);
    });
}

void PreviewWindowTest::printingClosesTheWindowAfterAWaitCursor()
{
    // The print stub below fills these counters.
    int jobs = 0;
    int pagesPrinted = 0;
    std::optional<Qt::CursorShape> cursorWhilePrinting;
    TQRPrinter::instance().printPages = [&](const GeneratedPages& pages) {
        ++jobs;
        pagesPrinted = int(pages.pages.size());
        // Records the cursor shape seen while the pages are being printed.
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            cursorWhilePrinting = cursor->shape();
    };
    withPreview(3, [&] {
        perform(*window_, QStringLiteral("bbNext"));
        perform(*window_, QStringLiteral("bbPrint"));
        // A successful print closes the window and puts it back on page 1.
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->PageNumber(), 1);
    });
    QCOMPARE(jobs, 1);
    QCOMPARE(pagesPrinted, 3);
    // The wait cursor was shown during printing and removed afterwards.
    QCOMPARE(cursorWhilePrinting, std::optional(Qt::WaitCursor));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(messages_.texts.isEmpty());
}

void PreviewWindowTest::failedPrintKeepsTheWindowOnItsPage()
{
    // Each print attempt throws, to test the failure path.
    TQRPrinter::instance().printPages = [](const GeneratedPages&) { throw std::runtime_error("queue refused"); };
    QObject mainWindow;
    QStringList errors;
    // Exceptions from the print are collected through the handler registered on this object.
    common::AppFrame::instance().setExceptionHandler(&mainWindow, [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors << QString::fromUtf8(e.what());
        }
    });
    withPreview(3, [&] {
        perform(*window_, QStringLiteral("bbNext"));
        perform(*window_, QStringLiteral("bbPrint"));
        // After a failed print the window stays open on its page and the wait cursor is gone.
        QVERIFY(window_->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(window_->PageNumber(), 2);
        QCOMPARE(pageLabel(*window_), QStringLiteral("Page 2 of 3"));
        QCOMPARE(errors, QStringList{"queue refused"});
        // The user may try again.
        perform(*window_, QStringLiteral("bbPrint"));
        // A second attempt reports a second error and still keeps the window open.
        QCOMPARE(errors.size(), 2);
        QVERIFY(window_->isVisible());
    });
}

void PreviewWindowTest::programsDiffer_data()
{
    QTest::addColumn<bool>("gildcrest");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("designHeight");
    QTest::addColumn<QList<QRect>>("pageAndZoomButtons");

    // Each rectangle is left, top 3, width and height 25, with left and width taken from the
    // layout's fields.
    QTest::newRow("gildcrest") << true << "Print Preview - Gildcrest, 1.0.03" << 29
                               << QList<QRect>{{99, 3, 33, 25}, {133, 3, 33, 25}, {177, 3, 81, 25},
                                               {259, 3, 81, 25}, {341, 3, 81, 25}};
    QTest::newRow("fernwick") << false << "Print Preview - Fernwick, 1.0.00" << 30
                              << QList<QRect>{{115, 3, 39, 25}, {155, 3, 39, 25}, {241, 3, 84, 25},
                                              {326, 3, 84, 25}, {411, 3, 84, 25}};
}

void PreviewWindowTest::programsDiffer()
{
    QFETCH(bool, gildcrest);
    QFETCH(QString, caption);
    QFETCH(int, designHeight);
    QFETCH(QList<QRect>, pageAndZoomButtons);

    // Assigning the new window destroys the one built by init.
    window_ = std::make_unique<TfrmPreview>(gildcrest ? gildcrestLayout() : fernwickLayout(), nullptr);
    // The width is fixed at 630; the height is the layout's designClientHeight.
    QCOMPARE(window_->size(), QSize(630, designHeight));
    const QStringList names{"bbPrev", "bbNext", "bbZoomOut", "bbZoom100", "bbZoomIn"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(button(*window_, names[i])->geometry(), pageAndZoomButtons[i]);
    QToolButton* setup = button(*window_, "bbSetup");
    // Only the Gildcrest layout has a Setup button.
    QCOMPARE(setup != nullptr, gildcrest);
    if (setup) {
        // Setup, Print and Close are each 66 wide, one pixel apart, at 429, 496 and 563.
        QCOMPARE(setup->geometry(), QRect(429, 3, 66, 25));
        QCOMPARE(setup->text(), QStringLiteral(" &Setup"));
    }
    QCOMPARE(button(*window_, "bbPrint")->geometry(), QRect(496, 3, 66, 25));
    QCOMPARE(button(*window_, "bbClose")->geometry(), QRect(563, 3, 66, 25));

    // The caption is checked only once the window is shown on a report.
    withPreview(1, [&] { QCOMPARE(window_->windowTitle(), caption); });
}

void PreviewWindowTest::withoutATaskBarTheWindowIsMaximisedOnEveryActivation()
{
    // The test screen has no task bar: all of it is available.
    const QRect available = window_->screen()->availableGeometry();
    // The test relies on the screen having no task bar, so its available area is the whole screen.
    QCOMPARE(available, window_->screen()->geometry());
    const auto checkRightAligned = [&](int outerWidth) {
        // Buttons keep fixed distances from the outer right edge: on a width of 1024, Close is at
        // 948, Print at 880 and Setup at 812. Setup exists because init used the Gildcrest layout.
        QCOMPARE(button(*window_, "bbClose")->x(), outerWidth - 76);
        QCOMPARE(button(*window_, "bbPrint")->x(), outerWidth - 144);
        QCOMPARE(button(*window_, "bbSetup")->x(), outerWidth - 212);
    };
    withPreview(1, [&] {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QVERIFY(window_->isMaximized());
        QTRY_COMPARE(window_->frameGeometry(), available);
        checkRightAligned(available.width());

        // Resized by its border, which ends the maximised state: the
        // buttons stay where they are...
        window_->setWindowState(Qt::WindowNoState);
        window_->resize(500, 300);
        QTRY_COMPARE(window_->width(), 500);
        // A resize alone does not move the buttons.
        checkRightAligned(available.width());

        // ...until the window becomes active again.
        QWidget other;
        // A second window takes the activation, so the preview can be activated again.
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Activation maximises the window again and lays the buttons out for the full width.
        QVERIFY(window_->isMaximized());
        QTRY_COMPARE(window_->frameGeometry(), available);
        checkRightAligned(available.width());
    });
}

void PreviewWindowTest::setupShowsThePrintDialogOnTheReportPrinter()
{
    bool dialogShown = false;
    withPreview(3, [&] {
        perform(*window_, QStringLiteral("bbNext"));
        // The zero timer fires inside the dialog's event loop once bbSetup opens it; it checks
        // that the dialog works on the printer's own QPrinter and then cancels.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                dialogShown = dialog->printer() == &TQRPrinter::instance().printer();
                dialog->reject();
            }
        });
        // A timer of last resort, so that a dialog that was not found cannot hang the test.
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        // Ten seconds before the rescue fires.
        rescue.start(10000);
        perform(*window_, QStringLiteral("bbSetup"));
        // Cancelling setup leaves the window open on its page.
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->PageNumber(), 2);
    });
    QVERIFY(dialogShown);
}

void PreviewWindowTest::modalShowingReturnsWhenTheWindowCloses()
{
    int pageSeen = 0;
    bool modal = false;
    // ShowModal does not return until the window closes, so the steps run from a zero timer inside
    // its loop.
    TQRPrinter::instance().OnPreview = [&] { window_->ShowModal(); };
    QTimer::singleShot(0, [&] {
        // The preview window must itself be the active modal widget.
        modal = QApplication::activeModalWidget() == window_.get();
        perform(*window_, QStringLiteral("bbNext"));
        pageSeen = window_->PageNumber();
        window_->close(); // as the close box does
    });
    QTimer rescue;
    // If closing does not end the modal loop, rejecting the window does, so the test cannot hang.
    connect(&rescue, &QTimer::timeout, [this] { window_->reject(); });
    rescue.start(10000);
    // Returns only after the modal showing has ended.
    TQRPrinter::instance().preview(report(3));

    QVERIFY(modal);
    QCOMPARE(pageSeen, 2);
    QVERIFY(!window_->isVisible());
    // A closed modal showing also resets the window to page 1.
    QCOMPARE(window_->PageNumber(), 1);
    QVERIFY(!button(*window_, "bbPrev")->isEnabled());
}

void PreviewWindowTest::pageIsReplayedWhiteOnGreyAtTheZoom()
{
    withPreview(1, [&] {
        const common::PageView& view = window_->QRPreview1();
        QImage shot = view.viewport()->grab().toImage();
        const QColor grey(128, 128, 128);
        // The pixel at (2, 2) lies in the margin around the page, which is grey.
        QCOMPARE(shot.pixelColor(2, 2), grey);
        // Inside the page but outside every mark the page is white.
        QCOMPARE(shot.pixelColor(onViewport(view, {10, 10})), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(onViewport(view, markOfPage(1).center())), QColor(Qt::black));
        // A one-page report has no mark at page 2's place.
        QCOMPARE(shot.pixelColor(onViewport(view, markOfPage(2).center())), QColor(Qt::white));

        // A wide window, fitted to the width: every unit spans more than
        // two pixels. The mark is replayed, not enlarged: its edges go from
        // white to black within one pixel, where an enlarged picture would
        // blur them over two or more.
        window_->resize(1800, 900);
        // Fitted to the width of this wide window, the zoom exceeds 200%.
        perform(*window_, QStringLiteral("bbZoomIn"));
        QVERIFY(view.zoom() > 200.0);
        shot = view.viewport()->grab().toImage();
        const QRectF mark = markOfPage(1);
        const int row = onViewport(view, mark.center()).y();
        // The scan runs along the mark's centre row, from 5 pixels left of the mark to 5 pixels
        // right of it.
        const int from = onViewport(view, mark.topLeft()).x() - 5;
        const int to = onViewport(view, mark.topRight()).x() + 5;
        int black = 0;
        int between = 0;
        for (int x = from; x <= to; ++x) {
            const QColor pixel = shot.pixelColor(x, row);
            if (pixel == Qt::black)
                ++black;
            else if (pixel != Qt::white)
                ++between;
        }
        // At most one blended pixel at each edge.
        QVERIFY2(between <= 2, qPrintable(QString::number(between)));
        // The black run matches the mark's width at the zoom; at 220% that is 44 pixels, give or
        // take 1.5.
        QVERIFY(qAbs(black - mark.width() * view.zoom() / 100.0) <= 1.5);
    });
}

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each; the moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(PreviewWindowTest)
#include "tst_preview_window.moc"
