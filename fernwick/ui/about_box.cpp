/*
 * Builds the about box on the shared about-box shell. The fixed layout record gives the shell its
 * window, panel and OK-button geometry. The constructor then places the picture, the texts and the
 * home-page link on the shell's panel, and FormCreate fills the texts that come from the program
 * record. Every text label is made through textLabel, which turns rich text off and, when given a
 * zero size, sizes the label to its text, so the version and date labels grow to whatever they
 * hold.
 */
#include "about_box.h"

#include "app_frame.h"
#include "form_parts.h"
#include "link_label.h"
#include "maker.h"
#include "product_pictures.h"
#include "program.h"
#include "window_placement.h"

#include <QFrame>
#include <QLabel>

namespace fernwick {

namespace {

// Pixel geometry handed to the shell's constructor, which lays out the window, panel and OK button
// from it; the panel and the button sit inside the 363 by 197 client size.
const common::AboutBoxLayout kLayout{
    .clientSize = {363, 197},
    .panel = {4, 5, 356, 164},
    .okButton = {136, 171, 91, 25},
    .okCaption = QStringLiteral("&OK"),
    .okHint = QStringLiteral(" Close About ..."),
};

// A black label; without a size it sizes itself to its text.
QLabel* textLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel* label = common::makeLabel(parent, name, text, rect, alignment);
    // Plain text, so a version or notice containing markup characters is shown exactly as stored.
    label->setTextFormat(Qt::PlainText);
    common::setTextColour(label, Qt::black);
    // A rect of zero width and height, as given for Label2, lblVersion, Label6 and lblDate, is
    // empty, so those labels take the size of their text; Label13, lblCopyright, Label5 and Label1
    // keep the size given.
    if (rect.isEmpty())
        label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : AboutBoxShell(parent, kLayout)
{
    setWindowTitle(QStringLiteral("About ..."));

    // Beneath the texts, so that the end of the longest line stays readable.
    Image2 = common::makeLabel(Panel1, QStringLiteral("Image2"), QString(), QRect(204, 7, 144, 155));
    Image2->setPixmap(common::productPicture(QStringLiteral("fernwick-emblem"), Image2->size()));

    Label13 = textLabel(Panel1, QStringLiteral("Label13"), QStringLiteral("Fernwick"), QRect(15, 14, 270, 19));
    Label13->setFont(common::arialFont(16, true));
    Label2 = textLabel(Panel1, QStringLiteral("Label2"), QStringLiteral("Version:"), QRect(15, 41, 0, 0));
    lblVersion = textLabel(Panel1, QStringLiteral("lblVersion"), QString(), QRect(60, 41, 0, 0));
    Label6 = textLabel(Panel1, QStringLiteral("Label6"), QStringLiteral("Compile Date:"), QRect(15, 59, 0, 0));
    lblDate = textLabel(Panel1, QStringLiteral("lblDate"), QString(), QRect(86, 59, 0, 0));
    lblCopyright = textLabel(Panel1, QStringLiteral("lblCopyright"), QString(), QRect(15, 77, 213, 14));
    Label5 = textLabel(Panel1, QStringLiteral("Label5"), QString::fromUtf16(common::kRightsReserved),
                       QRect(15, 95, 150, 14));
    Label1 = textLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Visit Quintmoor Software's website at:"),
                       QRect(15, 121, 200, 14), Qt::AlignRight | Qt::AlignVCenter);

    OvcURL1 = new common::LinkLabel(QString::fromUtf16(common::kMakerHost), common::Link::Home, Panel1);
    OvcURL1->setObjectName(QStringLiteral("OvcURL1"));
    // Just wide enough for the whole host name.
    OvcURL1->setGeometry(56, 134, 119, 14);
    OvcURL1->setStatusTip(QStringLiteral(" Click to visit Quintmoor Software's website ..."));

    // Runs only after every label exists, since FormCreate writes into lblVersion, lblDate and
    // lblCopyright.
    FormCreate();
}

void TAboutBox::FormCreate()
{
    common::setSizedText(lblVersion, program().version);
    common::setSizedText(lblDate, program().compileDate);
    lblCopyright->setText(common::copyrightNotice());
}

} // namespace fernwick
