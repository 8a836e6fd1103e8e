/*
 * Builds and runs the print preview dialog over the pages held by the report printer. The
 * constructor lays out a raised tool panel of auto-raised buttons at the layout's design
 * positions, with a PageView below it. resizeEvent keeps the panel docked across the top and the
 * view filling the rest. Qt events reach the Form* handlers through AppFrame's guard: showing
 * resets the zoom to actual size and the page to 1, activation fits the window to the screen and
 * right-aligns the command buttons, keys page or scroll, and done resets page and scroll before
 * closing. setPageNumber and setZoomMode keep the label and the buttons' enabled state in step
 * with the display.
 */
#include "preview_window.h"

#include "app_frame.h"
#include "form_parts.h"
#include "preview_pictures.h"
#include "preview_placement.h"
#include "report/report_printer.h"
#include "wait_cursor.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace common {

namespace {

constexpr int kDesignWidth = 630;
constexpr int kPanelHeight = 30;
constexpr int kButtonTop = 3;
constexpr int kButtonHeight = 25;
constexpr int kCommandButtonWidth = 66;
constexpr int kScrollStep = 50;
// Where the set-up, print and close buttons are until the first activation
// right-aligns them.
constexpr int kSetupDesignLeft = 429;
constexpr int kPrintDesignLeft = 496;
constexpr int kCloseDesignLeft = 563;

QString pageLabelText(int page, int count)
{
    // The constructor shows "Page 1 of 1" until FormShow sets the real count.
    return QStringLiteral("Page %1 of %2").arg(page).arg(count);
}


} // namespace

TfrmPreview::TfrmPreview(PreviewLayout layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      layout_(std::move(layout))
{
    setObjectName(QStringLiteral("frmPreview"));
    setFont(arialFont(11));
    useButtonFaceAsWindowColour(this);
    // Only the starting size: FormActivate places and sizes the window against the screen on each
    // activation.
    resize(kDesignWidth, layout_.designClientHeight);

    panel_ = makeRaisedPanel(this, QStringLiteral("Panel1"), QRect(0, 0, kDesignWidth, kPanelHeight));
    pageLabel_ = makeLabel(panel_, QStringLiteral("Label1"), pageLabelText(1, 1), QRect(15, 8, 59, 14),
                           Qt::AlignLeft | Qt::AlignVCenter);
    pageLabel_->setFont(arialFont(11, true));

    bbPrev_ = addButton("bbPrev", layout_.prevLeft, layout_.pageButtonWidth, {}, QStringLiteral("Display previous page"),
                        PreviewPicture::PreviousPage, &TfrmPreview::bbPrevClick);
    // The preview opens on page 1, so there is nothing before it.
    bbPrev_->setEnabled(false);
    bbNext_ = addButton("bbNext", layout_.nextLeft, layout_.pageButtonWidth, {}, QStringLiteral("Display next page"),
                        PreviewPicture::NextPage, &TfrmPreview::bbNextClick);
    bbZoomOut_ = addButton("bbZoomOut", layout_.zoomOutLeft, layout_.zoomButtonWidth, QStringLiteral(" Zoom &Out"),
                           QStringLiteral("Displays full page in window"), PreviewPicture::WholePage,
                           &TfrmPreview::bbZoomOutClick);
    bbZoom100_ = addButton("bbZoom100", layout_.zoom100Left, layout_.zoomButtonWidth, QStringLiteral(" &100%"),
                           QStringLiteral("Displays page at actual size"), PreviewPicture::ActualSize,
                           &TfrmPreview::bbZoom100Click);
    bbZoomIn_ = addButton("bbZoomIn", layout_.zoomInLeft, layout_.zoomButtonWidth, QStringLiteral(" Zoom &In"),
                          QStringLiteral("Fits width of page into window"), PreviewPicture::PageWidth,
                          &TfrmPreview::bbZoomInClick);
    // Without the set-up option bbSetup_ stays nullptr, and FormActivate checks it before moving
    // it.
    if (layout_.printerSetup)
        bbSetup_ = addButton("bbSetup", kSetupDesignLeft, kCommandButtonWidth, QStringLiteral(" &Setup"),
                             QStringLiteral(" Printer Setup ..."), PreviewPicture::PrinterSetup,
                             &TfrmPreview::bbSetupClick);
    bbPrint_ = addButton("bbPrint", kPrintDesignLeft, kCommandButtonWidth, QStringLiteral(" &Print"),
                         QStringLiteral("Print the document"), PreviewPicture::Print, &TfrmPreview::bbPrintClick);
    bbClose_ = addButton("bbClose", kCloseDesignLeft, kCommandButtonWidth, QStringLiteral(" &Close"),
                         QStringLiteral("Close Print Preview"), PreviewPicture::Close, &TfrmPreview::bbCloseClick);
    // Matches the ActualSize zoom that FormShow sets, since the button for the mode on display is
    // disabled.
    bbZoom100_->setEnabled(false);

    preview_ = new PageView(this);
    preview_->setObjectName(QStringLiteral("QRPreview1"));
}

QToolButton* TfrmPreview::addButton(const char* name, int left, int width, const QString& caption,
                                    const QString& hint, PreviewPicture picture, void (TfrmPreview::*click)())
{
    auto* button = new QToolButton(panel_);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, kButtonTop, width, kButtonHeight);
    button->setIcon(previewPicture(picture));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    // The buttons never take the focus, so clicking one leaves the keyboard where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAccessibleName(spokenHint(hint));
    if (!caption.isEmpty()) {
        // The caption doubles as the accelerator: "&" marks its letter.
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // The member pointer is called on this window, wrapped by AppFrame's guarded so the click
    // handler runs through the same guard as the window's events.
    connect(button, &QToolButton::clicked, this, AppFrame::instance().guarded([this, click] { (this->*click)(); }));
    return button;
}

void TfrmPreview::ShowModal()
{
    const QRect screenArea = screen()->geometry();
    // move places the frame's top-left corner, so the offset is worked out from the frame size,
    // title bar included, and added to the screen's origin.
    move(screenArea.topLeft() + centredOnScreen(screenArea.size(), frameGeometry().size()));
    // Blocks until done ends the dialog.
    exec();
}

bool TfrmPreview::event(QEvent* event)
{
    // Runs on every activation, not just the first, so the placement and the button positions are
    // redone each time; the event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate)
        AppFrame::instance().guard([this] { FormActivate(); });
    return QDialog::event(event);
}

void TfrmPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised; only
    // the program's own show resets the zoom and page through FormShow.
    if (!event->spontaneous())
        AppFrame::instance().guard([this] { FormShow(); });
}

void TfrmPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The tool bar is docked at the top, the page fills the rest.
    panel_->setGeometry(0, 0, width(), kPanelHeight);
    // A window shorter than the panel gives the view a height of 0 rather than a negative one.
    preview_->setGeometry(0, kPanelHeight, width(), std::max(0, height() - kPanelHeight));
}

void TfrmPreview::keyPressEvent(QKeyEvent* event)
{
    // FormKeyDown sees every key first; the paging keys it handles then fall to the default case
    // below.
    AppFrame::instance().guard([this, event] { FormKeyDown(event->key(), event->modifiers()); });
    switch (event->key()) {
    case Qt::Key_Left:
        scrollBy(-kScrollStep, 0);
        break;
    case Qt::Key_Right:
        scrollBy(kScrollStep, 0);
        break;
    case Qt::Key_Up:
        scrollBy(0, -kScrollStep);
        break;
    case Qt::Key_Down:
        scrollBy(0, kScrollStep);
        break;
    default:
        // No default or cancel button: Enter and Esc do nothing, and no
        // other key is the window's.
        event->ignore();
    }
}

void TfrmPreview::done(int result)
{
    // Runs while the window still exists: FormClose puts page 1 back on display and the scroll
    // bars at 0 before the pages are released.
    AppFrame::instance().guard([this] { FormClose(); });
    // The pages go when the preview handler returns.
    preview_->setPage(nullptr, {});
    QDialog::done(result);
}

void TfrmPreview::FormShow()
{
    setWindowTitle(layout_.caption);
    setZoomMode(ZoomMode::ActualSize);
    // A new report: page 1 of it, whatever was on display before.
    pageNumber_ = 0;
    setPageNumber(1);
}

void TfrmPreview::FormActivate()
{
    const QScreen* desktop = screen();
    const QRect whole = desktop->geometry();
    const QRect available = desktop->availableGeometry();
    // The distance from the frame's top to the client area's top: the title bar plus the top
    // border.
    const int captionHeight = geometry().top() - frameGeometry().top();
    // previewBounds gives an outer rectangle relative to the screen's origin, or nothing, in which
    // case the window is maximised.
    const std::optional<QRect> bounds =
        previewBounds(taskBarOf(whole, available), fullScreenMetricsOf(available, captionHeight));
    int outerWidth = available.width();
    if (bounds) {
        // A maximised window would ignore the move and resize below, so that state is cleared
        // first.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        const QSize frame = frameGeometry().size() - size();
        const QRect placed = bounds->translated(whole.topLeft());
        move(placed.topLeft());
        // The bounds are the outer size; resize takes the client size, so a 1000 x 700 bound with
        // a 16 x 39 frame gives a 984 x 661 client area.
        resize(placed.size() - frame);
        outerWidth = placed.width();
    } else {
        // Without a window manager to carry it out, maximising alone would
        // leave the window at its design size, a strip of buttons: it is
        // given the screen's usable part first.
        if (!(windowState() & Qt::WindowMaximized)) {
            const QRect inner = geometry();
            const QRect outer = frameGeometry();
            setGeometry(available.marginsRemoved(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                                          outer.right() - inner.right(),
                                                          outer.bottom() - inner.bottom())));
        }
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // The command buttons count from the right edge of the window: Close is 0, Print 1, Set-up 2.
    bbClose_->move(commandButtonLeft(outerWidth, 0), kButtonTop);
    bbPrint_->move(commandButtonLeft(outerWidth, 1), kButtonTop);
    if (bbSetup_)
        bbSetup_->move(commandButtonLeft(outerWidth, 2), kButtonTop);
}

void TfrmPreview::FormClose()
{
    // Ends the preview on page 1 at the top-left, the state the next showing would set anyway.
    setPageNumber(1);
    preview_->horizontalScrollBar()->setValue(0);
    preview_->verticalScrollBar()->setValue(0);
}

void TfrmPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The count is read for each key, so Ctrl+PgDn and End jump to the report's current last page.
    const int count = TQRPrinter::instance().PageCount();
    // Control must be the only modifier (the keypad flag is ignored, so the keypad PgDn counts)
    // and no mouse button may be held. On page 3 of 5, Ctrl+PgDn or End shows page 5 and PgDn
    // shows page 4; on page 5 the next button is disabled, so neither rule applies.
    const bool ctrlAlone = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier &&
                           QGuiApplication::mouseButtons() == Qt::NoButton;
    // The first rule that matches and whose button is enabled applies.
    if (((key == Qt::Key_PageDown && ctrlAlone) || key == Qt::Key_End) && bbNext_->isEnabled())
        setPageNumber(count);
    else if (((key == Qt::Key_PageUp && ctrlAlone) || key == Qt::Key_Home) && bbPrev_->isEnabled())
        setPageNumber(1);
    else if (key == Qt::Key_PageDown && bbNext_->isEnabled())
        bbNextClick();
    else if (key == Qt::Key_PageUp && bbPrev_->isEnabled())
        bbPrevClick();
}

void TfrmPreview::scrollBy(int dx, int dy)
{
    // The scroll bars keep their positions inside their ranges.
    QScrollBar* across = preview_->horizontalScrollBar();
    QScrollBar* down = preview_->verticalScrollBar();
    across->setValue(across->value() + dx);
    down->setValue(down->value() + dy);
}

void TfrmPreview::bbPrevClick()
{
    // On page 1 this asks for page 0, which setPageNumber rejects; the button is disabled there
    // anyway.
    setPageNumber(pageNumber_ - 1);
}

void TfrmPreview::bbNextClick()
{
    setPageNumber(pageNumber_ + 1);
}

void TfrmPreview::bbZoomOutClick()
{
    setZoomMode(ZoomMode::WholePage);
}

void TfrmPreview::bbZoom100Click()
{
    setZoomMode(ZoomMode::ActualSize);
}

void TfrmPreview::bbZoomInClick()
{
    setZoomMode(ZoomMode::PageWidth);
}

void TfrmPreview::bbSetupClick()
{
    // The dialog's choice is the printer's own: the next print uses it.
    QPrintDialog dialog(&TQRPrinter::instance().printer(), this);
    dialog.exec();
}

void TfrmPreview::bbPrintClick()
{
    {
        // The wait cursor ends with the block, before the window closes; if Print throws, close is
        // not reached and the preview stays open.
        WaitCursor wait;
        TQRPrinter::instance().Print();
    }
    close();
}

void TfrmPreview::bbCloseClick()
{
    close();
}

void TfrmPreview::setPageNumber(int number)
{
    const TQRPrinter& printer = TQRPrinter::instance();
    const int count = printer.PageCount();
    // Out-of-range and repeated numbers load nothing but still refresh the label and buttons: on
    // page 5 of 5 a request for 6 leaves "Page 5 of 5" with Next disabled.
    if (number != pageNumber_ && number >= 1 && number <= count) {
        pageNumber_ = number;
        preview_->setPage(&printer.page(number), printer.pageSize());
    }
    setSizedText(pageLabel_, pageLabelText(pageNumber_, count));
    bbPrev_->setEnabled(pageNumber_ > 1);
    bbNext_->setEnabled(pageNumber_ < count);
}

void TfrmPreview::setZoomMode(ZoomMode mode)
{
    preview_->setZoomMode(mode);
    // Exactly one zoom button, the one for the mode now on display, is disabled.
    bbZoomOut_->setEnabled(mode != ZoomMode::WholePage);
    bbZoom100_->setEnabled(mode != ZoomMode::ActualSize);
    bbZoomIn_->setEnabled(mode != ZoomMode::PageWidth);
}

} // namespace common
