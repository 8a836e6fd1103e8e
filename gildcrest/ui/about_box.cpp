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

namespace gildcrest {

namespace {

// Sizes and places of the client area, the panel and the OK button, which the shell lays out.
const common::AboutBoxLayout kLayout{
    .clientSize = {332, 324},
    .panel = {5, 5, 323, 290},
    .okButton = {108, 298, 115, 25},
    .okCaption = QStringLiteral(" &OK"),
    .okHint = QStringLiteral("Close About Window"),
};
// 222/300 and 120/162 both come to about 0.74, so the picture keeps its proportions.
constexpr QSize kPictureSize{222, 120}; // 300 x 162 in proportion
const QColor kNoticeGrey{128, 128, 128};

// A label that sizes itself to its text.
QLabel* textLabel(QWidget* parent, const QString& name, const QString& text, const QPoint& at,
                  const QColor& colour = Qt::black)
{
    // An empty size, so only the position counts; adjustSize below then sizes the label to its
    // text.
    QLabel* label = common::makeLabel(parent, name, text, QRect(at, QSize()), Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a text holding markup characters is shown as written.
    label->setTextFormat(Qt::PlainText);
    common::setTextColour(label, colour);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : AboutBoxShell(parent, kLayout)
{
    // The version and notice lines stand on the lower part of the picture's
    // place: the picture is drawn smaller, in proportion, above them.
    Image1 = common::makeLabel(Panel1, QStringLiteral("Image1"), QString(), QRect(11, 8, 300, 162),
                               Qt::AlignHCenter | Qt::AlignTop);
    Image1->setPixmap(common::productPicture(QStringLiteral("gildcrest"), kPictureSize));

    // The labels made with empty texts are filled by FormShow on each showing.
    Label2 = textLabel(Panel1, QStringLiteral("Label2"), QStringLiteral("Version:"), {22, 131});
    lblVersion = textLabel(Panel1, QStringLiteral("lblVersion"), QString(), {72, 131});
    Label3 = textLabel(Panel1, QStringLiteral("Label3"), QStringLiteral("Compile Date:"), {22, 145});
    lblCompileDate = textLabel(Panel1, QStringLiteral("lblCompileDate"), QString(), {94, 145});
    lblCopyright = textLabel(Panel1, QStringLiteral("lblCopyright"), QString(), {22, 159}, kNoticeGrey);
    lblRights = textLabel(Panel1, QStringLiteral("lblRights"), QString(), {22, 173}, kNoticeGrey);

    Label4 = common::makeLabel(Panel1, QStringLiteral("Label4"),
                               QStringLiteral("%1 makes easy-to-use financial calculators for consumers, "
                                              "professionals and corporations.")
                                   .arg(QString::fromUtf16(common::kMakerName)),
                               QRect(33, 197, 256, 56), Qt::AlignHCenter | Qt::AlignTop);
    Label4->setTextFormat(Qt::PlainText);
    // The maker's line wraps within its fixed 256 by 56 rectangle.
    Label4->setWordWrap(true);
    common::setTextColour(Label4, Qt::black);

    Label1 = common::makeLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Visit Quintmoor' website at:"),
                               QRect(25, 262, 145, 14), Qt::AlignRight | Qt::AlignVCenter);
    common::setTextColour(Label1, Qt::black);

    UrlLabel1 = new common::LinkLabel(QString::fromUtf16(common::kMakerHost), common::Link::Home, Panel1,
                                      common::LinkLabel::OpensOn::Press);
    UrlLabel1->setObjectName(QStringLiteral("UrlLabel1"));
    // Just wide enough for the whole host name.
    UrlLabel1->setGeometry(180, 262, 119, 14);
    UrlLabel1->setStatusTip(QStringLiteral(" Click to visit Quintmoor Software's website ..."));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // The base dialog's show handling runs before FormShow fills the texts.
    QDialog::showEvent(event);
    common::AppFrame::instance().guard([this] { FormShow(); });
}

void TAboutBox::FormShow()
{
    setWindowTitle(QStringLiteral(" About %1, %2").arg(program().title, program().version));
    common::setSizedText(lblVersion, program().version);
    common::setSizedText(lblCompileDate, program().compileDate);
    common::setSizedText(lblCopyright, common::copyrightNotice());
    common::setSizedText(lblRights, QString::fromUtf16(common::kRightsReserved));
}


} // namespace gildcrest
