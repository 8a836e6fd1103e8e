/*
 * Builds the update wizard dialog and runs its one check per opening. The constructor lays out a
 * white panel of right-aligned captions beside self-sizing values, plus the two buttons, then
 * FormCreate writes the program's own version and date. showEvent queues CheckUpdate once.
 * CheckUpdate has the shared WebFileInfo fetch the product page, writes the server's version and
 * date, and shows Retrieve only when the program's version is older than the one displayed.
 * Retrieving is left to WebFileInfo, and showUpdateWizard builds a fresh dialog for every opening.
 */
#include "update_wizard.h"

#include "app_frame.h"
#include "form_parts.h"
#include "message_seam.h"
#include "product_pictures.h"
#include "program_description.h"
#include "tool_icons.h"
#include "update_page.h"
#include "wait_cursor.h"
#include "web_file_info.h"
#include "window_placement.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace common {

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kRed(0xFF, 0x00, 0x00);

const QString kStatusUnknown = QStringLiteral("Status Unknown");

// A label of the white panel: with a size it is right-aligned in it,
// without one it sizes itself to its text.
QLabel* panelLabel(QWidget* panel, const QString& name, const QString& text, const QRect& rect,
                   const QColor& colour, bool bold = false)
{
    // An empty rect, as every value label passes, means left-aligned and sized to its text. A
    // caption passes a real box and is right-aligned so that all captions end at x 150 (64 + 86,
    // 98 + 52, 17 + 133 ...).
    const Qt::Alignment alignment = rect.isEmpty() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
    QLabel* label = makeLabel(panel, name, text, rect, alignment);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arialFont(11, bold));
    setTextColour(label, colour);
    // Example: a caption drawn 100 px wide in an 86 px box at x 64 moves its left edge by 86 - 100
    // = -14, spanning 50 to 150.
    if (rect.isEmpty()) {
        label->adjustSize();
    } else if (const int needed = label->sizeHint().width(); needed > rect.width()) {
        // The captions end in one column; where this screen's font draws a
        // caption wider than its box, the box grows to the left, not over
        // the value beside it, and nothing is cut.
        label->setGeometry(rect.adjusted(rect.width() - needed, 0, 0, 0));
    }
    return label;
}

// A button with its small picture left of the caption.
QPushButton* pictureButton(QWidget* parent, const QString& name, const QString& icon, const QString& caption,
                           const QRect& rect, const QString& hint)
{
    auto* button = new QPushButton(toolIcon(icon), caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    return button;
}


} // namespace

TfrmUpdate::TfrmUpdate(QWidget* parent, const ProgramDescription& program, WebFileInfo& webFileInfo)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      program_(program),
      webFileInfo_(webFileInfo)
{
    const UpdateSettings& update = program.update;
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Quintmoor Software's Update Wizard"));
    // The panel spans 6 to 405 horizontally and the buttons sit at y 194 with height 25, so
    // everything fits the fixed 411 by 220 client area.
    setFixedSize(411, 220);
    useButtonFaceAsWindowColour(this);
    setFont(arialFont(11));

    Panel1 = makeWhitePanel(this, QRect(6, 6, 399, 186));
    Image1 = makeLabel(Panel1, QStringLiteral("Image1"), QString(), QRect(238, 25, 144, 155));
    // With no picture set, Image1 stays an empty label.
    if (!update.picture.isEmpty())
        Image1->setPixmap(productPicture(update.picture, Image1->size()));

    Label7 = panelLabel(Panel1, QStringLiteral("Label7"), QStringLiteral("Current Application"), QRect(17, 14, 0, 0),
                        kBlack, true);
    Label1 = panelLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Application Name:"), QRect(64, 34, 86, 14),
                        kBlack);
    lblApplicationName = panelLabel(Panel1, QStringLiteral("lblApplicationName"), update.applicationNameText,
                                    QRect(156, 34, 0, 0), kBlue);
    Label2 = panelLabel(Panel1, QStringLiteral("Label2"), QStringLiteral("Developer:"), QRect(98, 53, 52, 14), kBlack);
    lblDeveloper = panelLabel(Panel1, QStringLiteral("lblDeveloper"), update.developerText, QRect(156, 53, 0, 0),
                              kBlue);
    Label8 = panelLabel(Panel1, QStringLiteral("Label8"), QStringLiteral("Your Current Version:"),
                        QRect(43, 72, 107, 14), kBlack);
    // These placeholder texts are only seen until FormCreate replaces them at the end of the
    // constructor.
    lblCurrentVersion = panelLabel(Panel1, QStringLiteral("lblCurrentVersion"), QStringLiteral(" Current Version"),
                                   QRect(157, 72, 0, 0), kBlue);
    Label10 = panelLabel(Panel1, QStringLiteral("Label10"), QStringLiteral("Current Compile Date:"),
                         QRect(46, 91, 104, 14), kBlack);
    lblCurrentCompileDate = panelLabel(Panel1, QStringLiteral("lblCurrentCompileDate"),
                                       QStringLiteral(" Current Compile Date"), QRect(157, 91, 0, 0), kBlue);
    lblUpdateStatus = panelLabel(Panel1, QStringLiteral("lblUpdateStatus"), QStringLiteral("Update Status:  Unknown"),
                                 QRect(17, 123, 0, 0), kBlack, true);
    Label4 = panelLabel(Panel1, QStringLiteral("Label4"), QStringLiteral("Newest Version on Server:"),
                        QRect(17, 145, 133, 14), kBlack);
    // The server values start silver as "Status Unknown". Only a successful check turns them blue;
    // after a failure they keep this text, and IsUpdateAvailable compares against it.
    lblVersion = panelLabel(Panel1, QStringLiteral("lblVersion"), kStatusUnknown, QRect(157, 145, 0, 0), kSilver);
    Label3 = panelLabel(Panel1, QStringLiteral("Label3"), QStringLiteral("New Version Compile Date:"),
                        QRect(18, 163, 132, 14), kBlack);
    lblDate = panelLabel(Panel1, QStringLiteral("lblDate"), kStatusUnknown, QRect(157, 163, 0, 0), kSilver);

    btnRetrieveUpdate = pictureButton(this, QStringLiteral("btnRetrieveUpdate"), QStringLiteral("update"),
                                      QStringLiteral(" &Retrieve Update"), QRect(140, 194, 127, 25),
                                      update.retrieveHint);
    // Stays hidden unless CheckUpdate finds a newer version.
    btnRetrieveUpdate->hide();
    btnClose = pictureButton(this, QStringLiteral("btnClose"), QStringLiteral("exit"),
                             QStringLiteral(" &Close Update Wizard"), QRect(268, 194, 137, 25),
                             QStringLiteral("Close Update Center"));
    // Gives Close the focus, so Enter closes the wizard when no update is offered.
    btnClose->setFocus();

    AppFrame& frame = AppFrame::instance();
    connect(btnRetrieveUpdate, &QPushButton::clicked, this, frame.guarded([this] { RetrieveUpdate(); }));
    connect(btnClose, &QPushButton::clicked, this, frame.guarded([this] { CloseUpdateCenter(); }));

    // Called last, because it writes into labels created above.
    FormCreate();
}

void TfrmUpdate::FormCreate()
{
    setSizedText(lblCurrentVersion, program_.version);
    setSizedText(lblCurrentCompileDate, program_.compileDate);
}

void TfrmUpdate::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Once per opening, as soon as the window is on the screen; queued, so
    // that the check's own wait window opens over a wizard already drawn.
    if (checkStarted_)
        return;
    // The flag is set before queueing, so a repeated show event on the same dialog cannot queue a
    // second check.
    checkStarted_ = true;
    // With `this` as context, the queued call is dropped if the dialog is destroyed before it
    // runs.
    QTimer::singleShot(0, this, AppFrame::instance().guarded([this] { CheckUpdate(); }));
}

void TfrmUpdate::CheckUpdate()
{
    // Keeps the hourglass through the fetch. It is restored early on failure so the message box
    // gets a normal pointer.
    WaitCursor hourglass;
    // Returns true at once if an earlier opening already fetched, so reopening the wizard only
    // redisplays the stored results.
    if (!webFileInfo_.FetchInfo()) {
        hourglass.restore();
        AppFrame::instance().messages().plain(this, program_.title,
                                              QStringLiteral("Get Info failed due to:\r\n") + webFileInfo_.LastError());
        return;
    }
    setTextColour(lblUpdateStatus, kRed);
    setSizedText(lblUpdateStatus, QStringLiteral("Update Information"));
    setTextColour(lblDate, kBlue);
    setSizedText(lblDate, webFileInfo_.ProductDateStr());
    setTextColour(lblVersion, kBlue);
    setSizedText(lblVersion, webFileInfo_.ProductVersion());
    // Relies on lblVersion having just been set, because the comparison reads that label's text.
    if (IsUpdateAvailable())
        btnRetrieveUpdate->show();
    else
        setSizedText(lblUpdateStatus, QStringLiteral("No Updated Version Available"));
}

bool TfrmUpdate::IsUpdateAvailable() const
{
    // Compares against the displayed text, which after a successful fetch equals
    // webFileInfo_.ProductVersion().
    return isUpdateAvailable(program_.version, lblVersion->text());
}

void TfrmUpdate::RetrieveUpdate()
{
    // False when no fetch has succeeded; RetrieveAndInstall itself also checks this and whether
    // the version is newer.
    if (webFileInfo_.Active())
        webFileInfo_.RetrieveAndInstall();
}

void TfrmUpdate::CloseUpdateCenter()
{
    close();
}

void showUpdateWizard(QWidget* owner, const ProgramDescription& program, WebFileInfo& webFileInfo)
{
    // A stack object, destroyed when the modal run returns, so checkStarted_ and every label start
    // afresh at the next opening.
    TfrmUpdate wizard(owner, program, webFileInfo);
    execCentredOnScreen(owner, wizard);
}

} // namespace common
