/*
 * Supplies the main-window base that both programs derive from: the constructor sets the title,
 * font and background, and the derived window then calls the building helpers and the creation
 * steps. findProgramFolder creates the help viewer, installApplicationHandlers routes
 * application-wide errors, activation and hints to this window, and installPreviewHandler routes
 * report previews here until the destructor clears them. Handlers reached from Qt run through the
 * AppFrame guard.
 */
#include "frame_window.h"

#include "app_frame.h"
#include "form_parts.h"
#include "help_viewer.h"
#include "preview_window.h"
#include "print_setup_dialog.h"
#include "report_printer.h"
#include "url_opener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace common {

namespace {

constexpr int kStatusBarHeight = 19;

} // namespace

FrameWindow::FrameWindow(const ProgramDescription& program, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      program_(program)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(program.mainCaption);
    setFont(arialFont(11));
    setBackgroundRole(QPalette::Button);
}

FrameWindow::~FrameWindow()
{
    // The report printer outlives every window: it must not call a window that is gone.
    if (previewHandlerInstalled_)
        TQRPrinter::instance().OnPreview = nullptr;
}

QStatusBar* FrameWindow::makeStatusBar(const char* name)
{
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QLatin1String(name));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    setStatusBar(bar);
    return bar;
}

void FrameWindow::buildMenus(std::initializer_list<MenuRow> menuBar, const char* popupName,
                             std::initializer_list<MenuRow> popup)
{
    buildMenuBar(this->menuBar(), menuBar);
    popup_ = buildPopupMenu(this, popupName, popup);
}

void FrameWindow::connectLinks()
{
    AppFrame& frame = AppFrame::instance();
    // Each entry is looked up as the object name of an action that the menu tables built, so this
    // must run after buildMenus.
    for (const auto& [entry, link] : program_.links)
        connect(findChild<QAction*>(QLatin1String(entry)), &QAction::triggered, this,
                frame.guarded([link] { openLink(link); }));
}

void FrameWindow::opensAboutBox(QLabel* companyName, std::function<void()> showAbout)
{
    companyName_ = companyName;
    showAbout_ = std::move(showAbout);
    companyName->setCursor(Qt::PointingHandCursor);
    companyName->installEventFilter(this);
}

void FrameWindow::findProgramFolder()
{
    programFolder_ = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The help viewer exists only after this step, so help() must not be called before it.
    help_ = std::make_unique<HelpViewer>(programFolder_ + program_.helpFile, program_.helpWindowTitle);
}

void FrameWindow::installApplicationHandlers()
{
    AppFrame& frame = AppFrame::instance();
    // Passing this window as the owner makes AppFrame drop the handler when the window is
    // destroyed.
    frame.setExceptionHandler(this, [this](std::exception_ptr error) { AppOnException(error); });
    connect(&frame, &AppFrame::activated, this, frame.guarded([this] { ApplicationActivate(); }));
    connect(&frame, &AppFrame::hintChanged, this, [this](const QString& hint) { DisplayHint(hint); });
    frame.setHintDelay(program_.hintDelayMs);
}

void FrameWindow::ApplicationActivate()
{
    if (QWidget* active = QApplication::activeWindow())
        active->raise();
}

void FrameWindow::DisplayHint(const QString& hint)
{
    statusBar()->showMessage(longHint(hint));
}

void FrameWindow::installPreviewHandler()
{
    // The flag lets the destructor clear only a handler that this window set.
    TQRPrinter::instance().OnPreview = [this] { MyPreview(); };
    previewHandlerInstalled_ = true;
}

void FrameWindow::MyPreview()
{
    // The preview window is parented to this window, so later previews reuse it and Qt deletes it
    // along with the window.
    if (!preview_)
        preview_ = new TfrmPreview(program_.preview, this);
    preview_->ShowModal();
}

void FrameWindow::showPrinterSetup()
{
    // The report printer's own settings: the next report is laid out and printed with them.
    PrintSetupDialog dialog(TQRPrinter::instance().printer(), this);
    dialog.exec();
}

void FrameWindow::moveFocus(QWidget* control)
{
    // The focus move goes through change(), so an error parked by a handler it runs, such as the
    // exit handler of the control losing the focus, is rethrown here and ends the calling handler
    // too.
    AppFrame::instance().change([control] {
        control->setFocus(Qt::OtherFocusReason);
        // Selecting after setFocus covers a field that already had the focus: it gets no focus-in
        // event and would not select its own text.
        if (auto* field = qobject_cast<QLineEdit*>(control))
            field->selectAll();
    });
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    // A failure while closing is reported once; the program still ends,
    // since keeping the window open would not mend what failed.
    AppFrame::instance().guard([this] { FormClose(); });
    event->accept();
}

void FrameWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // popup_ is set only by buildMenus, so a derived window must call it before the first
    // right-click.
    popup_->exec(event->globalPos());
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The release still passes on to the label, and the guard reports any error from opening the
    // about box.
    if (watched == companyName_ && event->type() == QEvent::MouseButtonRelease)
        AppFrame::instance().guard(showAbout_);
    return QMainWindow::eventFilter(watched, event);
}

} // namespace common
