/*
 * Exercises the about box as a Qt Test suite: each slot builds a fresh TAboutBox, or shows one
 * modally through common::execNewCentredOnScreen, and checks its window flags, control geometry
 * and parenting, drawn colours, texts, keyboard handling and the home-page link. init installs a
 * RecordingOpener as the URL opener and cleanup removes it, so every link activation lands in its
 * opened list instead of reaching the desktop. runShowAbout queues a zero-delay timer before
 * entering the modal loop. The timer fires inside that loop, snapshots the box into a Session,
 * lets the test drive it, clicks OK and closes any about box still visible. Data-driven slots pair
 * a _data method with the test method of the same name.
 */
#include "about_box.h"
#include "link_label.h"
#include "url_opener.h"
#include "window_placement.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

using gildcrest::TAboutBox;

namespace {

using Keys = QList<QKeyCombination>;

// Stands in for the desktop: records what would be opened.
class RecordingOpener final : public common::UrlOpener {
public:
    // Records the URL and reports success, so the code under test always sees the open succeed.
    bool open(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    // Counts beep calls; the link test expects this to stay at zero.
    void beep() override { ++beeps; }

    QList<QUrl> opened;
    int beeps = 0;
};

const QUrl kHomePage(QStringLiteral("https://www.quintmoor.example/"));
// Compared exactly by the tests, so the leading space is part of the expected title.
const QString kCaption = QStringLiteral(" About Gildcrest, 1.0.03");

// Finds a named child at any depth. qFatal aborts the whole run rather than failing one test, so a
// renamed control is caught at once. T defaults to QWidget for callers that need only geometry.
template <class T = QWidget>
T* control(QWidget& box, const char* name)
{
    T* found = box.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The darkest pixel of `area`: the colour a text there is drawn in.
QColor inkIn(const QImage& image, const QRect& area)
{
    // Starting from white means an area with no darker pixel yields white. The darkest pixel is
    // taken because anti-aliased edges are lighter than a glyph's core; pure blue has lightness
    // 127, so its core pixels win over paler edge pixels.
    QColor darkest = Qt::white;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel.lightness() < darkest.lightness())
                darkest = pixel;
    return darkest;
}

bool near(const QColor& a, const QColor& b)
{
    // Each channel must lie within 24 of the target: a drawn (140,140,140) is near grey
    // (128,128,128), since 12 <= 24, while (160,160,160) is not.
    return qAbs(a.red() - b.red()) <= 24 && qAbs(a.green() - b.green()) <= 24 && qAbs(a.blue() - b.blue()) <= 24;
}

QString text(QWidget& box, const char* name)
{
    // Goes through control, so a missing or non-QLabel child aborts the run.
    return control<QLabel>(box, name)->text();
}

// What a test saw of the about box while ShowAbout held it open.
struct Session {
    // QPointer becomes null once the box is destroyed, which lets a test check that each box is
    // gone after it closes.
    QPointer<TAboutBox> box;
    bool modal = false;
    QPoint position;
    // Where a frame of the box's size would sit if centred on the box's screen, in the same global
    // coordinates as position.
    QPoint centredOnScreen;
    QString caption;
    QStringList texts; // version, compile date, notice, rights
    // True when the box was already hidden right after the OK click returned.
    bool closedByOk = false;
};

// Runs ShowAbout over `mainWindow`; `drive` works the open box, then OK is
// clicked. Whatever happens, every about box is closed from the event loop,
// so the run never waits on a window nobody closes.
Session runShowAbout(QWidget& mainWindow, const std::function<void(TAboutBox&)>& drive = {})
{
    Session session;
    // The lambda captures session by reference, so if it fired after return it would write to a
    // destroyed local. Binding the timer to scope cancels it when scope dies.
    const QObject scope; // a timer still pending on return must never fire
    QTimer::singleShot(0, &scope, [&] {
        // Only a running modal loop makes the box the active modal widget. If it is not a
        // TAboutBox, the snapshot is skipped and session.box stays null, so the checks fail
        // instead of hanging.
        session.box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (session.box) {
            TAboutBox& box = *session.box;
            session.modal = box.isModal();
            session.position = box.frameGeometry().topLeft();
            const QRect screen = box.screen()->geometry();
            // centredOnScreen takes only sizes, so its result is an offset within the screen;
            // adding the screen's top-left makes it comparable to frameGeometry.
            session.centredOnScreen =
                screen.topLeft() + common::centredOnScreen(screen.size(), box.frameGeometry().size());
            session.caption = box.windowTitle();
            // Read before drive runs, so these are the texts set when the box was shown.
            for (const char* name : {"lblVersion", "lblCompileDate", "lblCopyright", "lblRights"})
                session.texts << text(box, name);
            if (drive)
                drive(box);
            QTest::mouseClick(control<QPushButton>(box, "btnClose"), Qt::LeftButton);
            // Read immediately after the click, so it is true only if OK hid the box
            // synchronously.
            session.closedByOk = !box.isVisible();
        }
        // Runs whether or not the snapshot happened: any visible about box is closed, so the exec
        // below returns.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<TAboutBox*>(window); box && box->isVisible())
                box->close();
    });
    // Blocks here until the box closes; the queued timer runs inside this call's event loop.
    common::execNewCentredOnScreen<TAboutBox>(&mainWindow);
    return session;
}

} // namespace

class GildcrestAboutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void everyTextFitsItsLabel();
    void renderedColours();
    void textsAreSetOnEveryShowing();
    void pictureCaptionsAndHints();
    void keyboard_data();
    void keyboard();
    void linkOpensTheHomePageOnPressAndTheBoxStaysOpen();
    void showAboutTwiceFromAMovedMainWindow();

private:
    // One opener per test object, reset by init before every test function and data row.
    RecordingOpener desktop;
};

void GildcrestAboutTest::init()
{
    // Clears opened and beeps so that each test and each data row starts with no recorded calls.
    desktop = {};
    common::setUrlOpener(&desktop);
}

void GildcrestAboutTest::cleanup()
{
    // Uninstalls the opener so it is not left in place after the test function.
    common::setUrlOpener(nullptr);
}

void GildcrestAboutTest::window()
{
    TAboutBox box;

    QCOMPARE(box.size(), QSize(332, 324));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    // The title bar must carry a title but no close button, system menu, minimise or maximise
    // button.
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(box.font().family(), QStringLiteral("Arial"));
    QCOMPARE(box.font().pixelSize(), 11);
}

void GildcrestAboutTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // in the parent; no size: sized to its text

    // Each row name is also the objectName looked up by controls.
    const auto row = [](const char* name, const QRect& rect) { QTest::newRow(name) << QString::fromLatin1(name) << rect; };
    row("Panel1", {5, 5, 323, 290});
    row("Image1", {11, 8, 300, 162});
    // A zero size marks a label that sizes itself to its text; only its position is fixed.
    row("Label2", {22, 131, 0, 0});
    row("lblVersion", {72, 131, 0, 0});
    row("Label3", {22, 145, 0, 0});
    row("lblCompileDate", {94, 145, 0, 0});
    row("lblCopyright", {22, 159, 0, 0});
    row("lblRights", {22, 173, 0, 0});
    row("Label4", {33, 197, 256, 56});
    row("Label1", {25, 262, 145, 14});
    row("UrlLabel1", {180, 262, 119, 14});
    row("btnClose", {108, 298, 115, 25});
}

void GildcrestAboutTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);

    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* widget = box.findChild<QWidget*>(name);
    QVERIFY(widget);

    // QRect::isEmpty is true for the zero-size rows. Those must match their position and their
    // label's sizeHint, while the other rows must match their full geometry.
    if (rect.isEmpty()) {
        QCOMPARE(widget->pos(), rect.topLeft());
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(widget->size(), label->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), rect);
    }
    // Everything but the panel and the button stands on the white panel.
    const bool onPanel = name != QLatin1String("Panel1") && name != QLatin1String("btnClose");
    // Children of the panel report Panel1 as their parent; the panel and the button sit directly
    // on the box.
    QCOMPARE(widget->parentWidget()->objectName(), onPanel ? QStringLiteral("Panel1") : box.objectName());
}

void GildcrestAboutTest::everyTextFitsItsLabel()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    auto* panel = control<QFrame>(box, "Panel1");
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    const QList<QLabel*> labels = panel->findChildren<QLabel*>();
    // Ten labels counting the picture label, which is skipped below because it has no text.
    QCOMPARE(labels.size(), 10);
    // Among Qt siblings, later children paint above earlier ones, so an index after the picture
    // means the label is drawn over it.
    const qsizetype picture = panel->children().indexOf(control(box, "Image1"));
    for (QLabel* label : labels) {
        const QString name = label->objectName();
        QVERIFY2(panel->rect().contains(label->geometry()), qPrintable(name));
        if (label->text().isEmpty())
            continue; // the picture
        const QRect inside = label->contentsRect();
        if (label->wordWrap()) {
            // Wrapped text must need no more height than the label's contents rect gives at its
            // width.
            QVERIFY2(label->heightForWidth(inside.width()) <= inside.height(), qPrintable(name));
        } else {
            // Single-line text must fit both the advance width and the line height.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= inside.width(), qPrintable(name));
            QVERIFY2(label->fontMetrics().height() <= inside.height(), qPrintable(name));
        }
        // The texts stand on the lower part of the picture: drawn over it.
        QVERIFY2(panel->children().indexOf(label) > picture, qPrintable(name));
    }
}

void GildcrestAboutTest::renderedColours()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // grab renders the box into a pixmap, so colours are read without a screen capture.
    const QImage image = box.grab().toImage();

    const QColor black(Qt::black), grey(128, 128, 128), blue(Qt::blue);
    const std::pair<const char*, QColor> inks[] = {
        {"Label2", black},      {"lblVersion", black}, {"Label3", black}, {"lblCompileDate", black},
        {"lblCopyright", grey}, {"lblRights", grey},   {"Label4", black}, {"Label1", black},
        {"UrlLabel1", blue},
    };
    for (const auto& [name, ink] : inks) {
        QWidget* label = control(box, name);
        // mapTo gives the label's top-left in box coordinates, matching pixel positions in the
        // grabbed image.
        const QColor drawn = inkIn(image, QRect(label->mapTo(&box, QPoint(0, 0)), label->size()));
        QVERIFY2(near(drawn, ink), qPrintable(QStringLiteral("%1 drawn in %2").arg(name, drawn.name())));
    }
    // Panel point (316,200) lies right of Label4, which ends at x 289, and inside the 323-wide
    // panel, so only the panel's white background shows there.
    QCOMPARE(image.pixelColor(control(box, "Panel1")->mapTo(&box, QPoint(316, 200))), QColor(Qt::white));
    // (2,310) lies below the panel, which ends at y 294, and left of the button, which starts at x
    // 108: bare dialog, in the Button palette colour.
    QCOMPARE(image.pixelColor(2, 310), box.palette().color(QPalette::Button));
}

void GildcrestAboutTest::textsAreSetOnEveryShowing()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QStringList expected = {QStringLiteral("1.0.03"), QStringLiteral("July 25, 2000"),
                                  QStringLiteral("Copyright \u00a9 2000 Quintmoor Software, LLC"),
                                  QStringLiteral("All rights reserved.")};
    // Reads the four labels in the same order as expected.
    const auto shownTexts = [&box] {
        QStringList texts;
        for (const char* name : {"lblVersion", "lblCompileDate", "lblCopyright", "lblRights"})
            texts << text(box, name);
        return texts;
    };
    QCOMPARE(box.windowTitle(), kCaption);
    QCOMPARE(shownTexts(), expected);

    // Whatever the texts became while hidden, the next showing sets them again.
    box.hide();
    // Blanks the title and every lbl-prefixed label while the box is hidden; show must restore all
    // of them.
    box.setWindowTitle(QString());
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("lbl")))
            label->clear();
    box.show();
    QCOMPARE(box.windowTitle(), kCaption);
    QCOMPARE(shownTexts(), expected);
}

void GildcrestAboutTest::pictureCaptionsAndHints()
{
    TAboutBox box;

    // The picture ends above the first line of text, so that every text
    // reads on white.
    auto* image = control<QLabel>(box, "Image1");
    const QPixmap picture = image->pixmap();
    QVERIFY(!picture.isNull());
    QVERIFY(image->alignment() & Qt::AlignTop);
    // deviceIndependentSize divides out the pixmap's device pixel ratio, so the height is in
    // widget units, like y().
    QVERIFY(image->y() + picture.deviceIndependentSize().height() < control(box, "Label2")->y());

    QCOMPARE(text(box, "Label2"), QStringLiteral("Version:"));
    QCOMPARE(text(box, "Label3"), QStringLiteral("Compile Date:"));
    QCOMPARE(text(box, "Label1"), QStringLiteral("Visit Quintmoor' website at:"));
    QVERIFY(control<QLabel>(box, "Label1")->alignment() & Qt::AlignRight);
    auto* sentence = control<QLabel>(box, "Label4");
    QVERIFY(sentence->wordWrap());
    QVERIFY(sentence->alignment() & Qt::AlignHCenter);
    for (const char* about : {"Quintmoor Software, LLC", "consumers, professionals and corporations"})
        QVERIFY2(sentence->text().contains(QLatin1String(about)), about);

    auto* link = control<common::LinkLabel>(box, "UrlLabel1");
    QCOMPARE(link->text(), QStringLiteral("www.quintmoor.example"));
    QCOMPARE(link->statusTip(), QStringLiteral(" Click to visit Quintmoor Software's website ..."));

    auto* ok = control<QPushButton>(box, "btnClose");
    // The ampersand makes Alt+O the mnemonic that the keyboard test presses.
    QCOMPARE(ok->text(), QStringLiteral(" &OK"));
    QVERIFY(!ok->icon().isNull());
    QCOMPARE(ok->statusTip(), QStringLiteral("Close About Window"));
    QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
}

void GildcrestAboutTest::keyboard_data()
{
    // keys are clicked in order; closed is whether the box should end hidden, and opened is how
    // many times the home page should have been opened.
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("opened");

    QTest::newRow("Enter chooses OK") << Keys{Qt::Key_Return} << true << 0;
    QTest::newRow("Escape closes") << Keys{Qt::Key_Escape} << true << 0;
    QTest::newRow("Alt+O chooses OK") << Keys{Qt::ALT | Qt::Key_O} << true << 0;
    QTest::newRow("Tab to the link, Enter opens it") << Keys{Qt::Key_Tab, Qt::Key_Return} << false << 1;
    QTest::newRow("Tab to the link, Space opens it") << Keys{Qt::Key_Tab, Qt::Key_Space} << false << 1;
    // The second Tab carries focus from the link back to OK, so Space presses OK.
    QTest::newRow("Tab twice returns to OK") << Keys{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << true << 0;
}

void GildcrestAboutTest::keyboard()
{
    QFETCH(Keys, keys);
    QFETCH(bool, closed);
    QFETCH(int, opened);

    TAboutBox box;
    box.show();
    // Keys are delivered to the active window, and focus is checked next, so the box must be
    // active, not merely exposed.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Focus starts on OK, so a single Tab reaches the link.
    QCOMPARE(QApplication::focusWidget(), control(box, "btnClose"));

    // Through the window, as the keyboard reaches it: mnemonics included.
    for (QKeyCombination key : keys)
        QTest::keyClick(box.windowHandle(), key.key(), key.keyboardModifiers());

    // A mnemonic clicks its button a moment later, as a user sees it pressed.
    QTRY_COMPARE(!box.isVisible(), closed);
    // QList(count, value) builds count copies: zero rows expect an empty list, one-rows expect the
    // home page once.
    QCOMPARE(desktop.opened, QList<QUrl>(opened, kHomePage));
}

void GildcrestAboutTest::linkOpensTheHomePageOnPressAndTheBoxStaysOpen()
{
    QWidget mainWindow;
    mainWindow.resize(630, 433);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    bool openOnPress = false;
    bool openAfterPress = false;
    const Session session = runShowAbout(mainWindow, [&](TAboutBox& box) {
        auto* link = control(box, "UrlLabel1");
        // Checked between press and release, so the link must open on the press itself.
        QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
        openOnPress = desktop.opened.size() == 1;
        QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().center());
        // After the release the box must still be visible and still be the active modal widget.
        openAfterPress = box.isVisible() && QApplication::activeModalWidget() == &box;
    });

    QVERIFY(session.modal);
    QVERIFY(openOnPress);
    QVERIFY(openAfterPress);
    QCOMPARE(desktop.opened, QList<QUrl>{kHomePage});
    QCOMPARE(desktop.beeps, 0);
    QVERIFY(session.closedByOk);
}

void GildcrestAboutTest::showAboutTwiceFromAMovedMainWindow()
{
    QWidget mainWindow;
    mainWindow.setGeometry(20, 30, 630, 433);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    const Session first = runShowAbout(mainWindow);
    // A null pointer here shows the first box was destroyed before the second run begins.
    QVERIFY(first.box.isNull());
    mainWindow.move(150, 110);
    // QTRY waits because the window system may apply the move asynchronously.
    QTRY_COMPARE(mainWindow.pos(), QPoint(150, 110));
    const Session second = runShowAbout(mainWindow);

    const QStringList texts = {QStringLiteral("1.0.03"), QStringLiteral("July 25, 2000"),
                               QStringLiteral("Copyright \u00a9 2000 Quintmoor Software, LLC"),
                               QStringLiteral("All rights reserved.")};
    for (const Session& session : {first, second}) {
        QVERIFY(session.modal);
        QCOMPARE(session.caption, kCaption);
        QCOMPARE(session.texts, texts);
        // Although the main window moved from (20,30) to (150,110), both boxes must sit centred on
        // their screen.
        QCOMPARE(session.position, session.centredOnScreen);
        QVERIFY(session.closedByOk);
        // A new box for every opening, destroyed once it has closed.
        QVERIFY(session.box.isNull());
    }
    // Closing both about boxes must leave the main window shown.
    QVERIFY(mainWindow.isVisible());
}

QTEST_MAIN(GildcrestAboutTest)
#include "tst_gildcrest_about.moc"
