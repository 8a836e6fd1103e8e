/*
 * Tests for the TfrmDisclaim dialog: its fixed size, window flags and font, each note on the white
 * panel, the OK tool button, four ways of closing it, and the pixels it draws. QTest runs each
 * _data slot before its matching test (notes, closing) and runs the test once per row.
 * showDisclaimer arms a zero-delay timer and then enters the modal run of
 * common::execNewCentredOnScreen. The timer fires inside that nested loop, records what it sees of
 * the active modal window and closes it. The Showing it returns holds the window through a
 * QPointer, so a test can tell whether the window was destroyed after closing.
 */
#include "disclaimer.h"
#include "window_placement.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

using fernwick::TfrmDisclaim;

namespace {

// Searches every level below window for a child of this type and name. On a miss it only warns and
// returns null, so the calling test has to check the result itself.
template <class Control>
Control* control(QWidget& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Captured while the dialog is still open, because once it has closed the window may already be
// deleted.
struct Showing {
    // Becomes null once the dialog is deleted, which is how the centring test checks that each
    // opening builds a new window.
    QPointer<TfrmDisclaim> window;
    bool modal = false;
    QPoint position;
    // Frame size including decorations, the same size the expected centred position is computed
    // from.
    QSize outerSize;
};

// Runs ShowDisclaimer over `mainWindow`; whatever is open is closed from
// the event loop, so the run never waits on a window nobody closes.
Showing showDisclaimer(QWidget& mainWindow, const std::function<void(TfrmDisclaim&)>& close)
{
    Showing showing;
    const QObject scope; // a timer still pending on return must never fire
    // The lambda captures showing and close by reference, and tying it to scope is what keeps
    // those references valid. With a delay of 0 it runs at the first event loop pass, which is the
    // modal loop started below.
    QTimer::singleShot(0, &scope, [&] {
        // Null unless execNewCentredOnScreen has put up a TfrmDisclaim as the modal widget; in
        // that case the fields keep their defaults and the modal check fails.
        showing.window = qobject_cast<TfrmDisclaim*>(QApplication::activeModalWidget());
        if (showing.window) {
            showing.modal = showing.window->isModal();
            showing.position = showing.window->pos();
            showing.outerSize = showing.window->frameGeometry().size();
            close(*showing.window);
        }
        // Closes any disclaimer still visible, including one the close callback failed to close,
        // so the modal call below returns instead of blocking the test.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmDisclaim*>(window) && window->isVisible())
                window->close();
    });
    // Returns only once the dialog has closed, and the timer armed above is what closes it.
    common::execNewCentredOnScreen<fernwick::TfrmDisclaim>(&mainWindow);
    return showing;
}

} // namespace

// Each test builds its own TfrmDisclaim or main window, so no state carries over from one slot to
// the next.
class DisclaimerTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsFixedWithATitleAndNoTitleBarButtons();
    void notes_data();
    void notes();
    void whitePanelAndOkButton();
    void closing_data();
    void closing();
    void showDisclaimerOpensANewWindowCentredOnTheScreenEachTime();
    void notesAreDrawnInTheirColoursOnWhite();
};

void DisclaimerTest::windowIsFixedWithATitleAndNoTitleBarButtons()
{
    TfrmDisclaim window;

    QCOMPARE(window.objectName(), QStringLiteral("frmDisclaim"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Disclaimer"));
    // Minimum and maximum both equal the size, so the user cannot resize the window.
    QCOMPARE(window.size(), QSize(224, 159));
    QCOMPARE(window.minimumSize(), QSize(224, 159));
    QCOMPARE(window.maximumSize(), QSize(224, 159));
    const Qt::WindowFlags flags = window.windowFlags();
    // CustomizeWindowHint turns off the platform's default decorations, so the only ones left are
    // those asked for, here just the title.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                        Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                        Qt::WindowContextHelpButtonHint})
        QVERIFY(!flags.testFlag(button));
    // The area outside the white panel, the strip below it that holds OK, is painted in the button
    // colour.
    QCOMPARE(window.backgroundRole(), QPalette::Button);
    QCOMPARE(window.font().family(), QStringLiteral("Arial"));
    QCOMPARE(window.font().pixelSize(), 11);
}

void DisclaimerTest::notes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");

    // Geometry is in Panel1 coordinates. Only Label10 is red and bold; the other two notes are
    // plain black.
    QTest::newRow("Label3") << "Label3" << QRect(11, 8, 198, 28) << QColor(Qt::black) << false
                            << "NOTE:  While effort was made to ensure the accuracy of these calculations,";
    QTest::newRow("Label10") << "Label10" << QRect(8, 38, 200, 56) << QColor(Qt::red) << true
                             << "there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability "
                                "of this information to your particular financial question.";
    QTest::newRow("Label12") << "Label12" << QRect(7, 95, 205, 28) << QColor(Qt::black) << false
                             << "Please consult your own financial advisor before making any financial decision.";
}

void DisclaimerTest::notes()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    QFETCH(QString, text);

    TfrmDisclaim window;
    auto* label = control<QLabel>(window, name);
    QVERIFY(label);

    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(label->geometry(), rect);
    QCOMPARE(label->text(), text);
    // As plain text the note is shown literally and is never read as rich-text markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
    // Transparent, so the panel's white shows behind the text.
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    QCOMPARE(label->font().pixelSize(), 11);
    // The whole note fits its rectangle at its width.
    QVERIFY2(label->heightForWidth(rect.width()) <= rect.height(),
             qPrintable(QString::number(label->heightForWidth(rect.width()))));
}

void DisclaimerTest::whitePanelAndOkButton()
{
    TfrmDisclaim window;
    auto* panel = control<QFrame>(window, QStringLiteral("Panel1"));
    auto* button = control<QToolButton>(window, QStringLiteral("btnClose"));
    QVERIFY(panel && button);

    // The panel fills the top 131 of the 159 rows; the button runs from row 133 to row 157 below
    // it.
    QCOMPARE(panel->geometry(), QRect(0, 0, 224, 131));
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    // Only direct children of the panel count as bevels.
    const QList<QFrame*> bevels = panel->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    // QLabel derives from QFrame, so labels are excluded explicitly. Otherwise a raised label
    // could stand in for the bevel.
    QVERIFY(std::any_of(bevels.begin(), bevels.end(), [](const QFrame* bevel) {
        return bevel->frameShadow() == QFrame::Raised && !qobject_cast<const QLabel*>(bevel);
    }));

    QCOMPARE(button->geometry(), QRect(67, 133, 91, 25));
    // The ampersand makes Alt+O the mnemonic that the closing test's "Alt+O" row presses.
    QCOMPARE(button->text(), QStringLiteral("&OK"));
    QVERIFY(button->autoRaise());
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(button->statusTip(), QStringLiteral(" Close Disclaimer"));
    QCOMPARE(button->accessibleName(), QStringLiteral("OK"));
    // The icon and text beside it must fit in the 91-pixel width without clipping.
    QVERIFY(button->sizeHint().width() <= button->width());
}

void DisclaimerTest::closing_data()
{
    QTest::addColumn<QString>("how");

    // closing() matches these values exactly; any other value falls through to the Escape branch.
    QTest::newRow("click OK") << "click";
    QTest::newRow("Alt+O") << "Alt+O";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Escape") << "Escape";
}

void DisclaimerTest::closing()
{
    QFETCH(QString, how);

    TfrmDisclaim window;
    window.show();
    window.activateWindow();
    // Key clicks reach the window's handlers only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    if (how == "click")
        QTest::mouseClick(control<QToolButton>(window, QStringLiteral("btnClose")), Qt::LeftButton);
    else if (how == "Alt+O")
        QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    else if (how == "Enter")
        QTest::keyClick(&window, Qt::Key_Return);
    else
        QTest::keyClick(&window, Qt::Key_Escape);

    // Polls the event loop until the timeout, since the window may hide only after queued events.
    QTRY_VERIFY(!window.isVisible());
}

void DisclaimerTest::showDisclaimerOpensANewWindowCentredOnTheScreenEachTime()
{
    QWidget mainWindow;
    // Placed away from the screen's origin so that centring is measured against the screen, not
    // the main window.
    mainWindow.setGeometry(40, 30, 567, 485);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    const QRect screen = mainWindow.screen()->geometry();

    // A second opening shows that a new window is made after the first one was destroyed.
    for (int opening = 1; opening <= 2; ++opening) {
        const Showing showing = showDisclaimer(mainWindow, [](TfrmDisclaim& window) {
            QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        });
        QVERIFY2(showing.modal, qPrintable(QString::number(opening)));
        // The expected offset is added to the screen's own top-left corner, so a screen that does
        // not start at the origin is handled.
        QCOMPARE(showing.position, screen.topLeft() + common::centredOnScreen(screen.size(), showing.outerSize));
        // Destroyed once closed: the next opening is a new window.
        QVERIFY(showing.window.isNull());
    }
}

void DisclaimerTest::notesAreDrawnInTheirColoursOnWhite()
{
    TfrmDisclaim window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Panel1 sits at (0,0), so panel coordinates and grabbed-image coordinates are the same.
    const QImage picture = window.grab().toImage();

    // Between the bevel and the first note.
    QCOMPARE(picture.pixelColor(4, 5), QColor(Qt::white));

    // The lowest row of each note's red and of its black ink.
    const auto lowestInk = [&](const QRect& rect, bool red) {
        // Stays -1 if no pixel matches. The scan runs top to bottom, so the last match is the
        // lowest row.
        int lowest = -1;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Strong red with weak green and blue counts as red, and a dark value counts as
                // black. Antialiased edge pixels often fit neither test.
                const bool isRed = pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120;
                const bool isBlack = pixel.value() < 100;
                if (red ? isRed : isBlack)
                    lowest = y;
            }
        return lowest;
    };
    const QRect note(11, 8, 198, 28);
    const QRect warning(8, 38, 200, 56);
    const QRect advice(7, 95, 205, 28);
    // Ink lower than top plus one line means the text wrapped onto a second line. For the warning,
    // ink below 38 + 39 = 77 means a fourth line.
    constexpr int lineHeight = 13;
    // No red in a black note and no black in the red warning.
    QVERIFY(lowestInk(note, true) < 0);
    QVERIFY(lowestInk(note, false) > note.top() + lineHeight);
    QVERIFY(lowestInk(warning, false) < 0);
    QVERIFY(lowestInk(warning, true) > warning.top() + 3 * lineHeight);
    QVERIFY(lowestInk(advice, true) < 0);
    QVERIFY(lowestInk(advice, false) > advice.top() + lineHeight);
}

// QTEST_MAIN builds the application object the widgets need and runs every private slot.
QTEST_MAIN(DisclaimerTest)
#include "tst_disclaimer.moc"
