/*
 * Builds the frame shared by both about boxes from an AboutBoxLayout: a fixed-size dialog in the
 * button-face colour with an 11-point Arial font, a white panel, and a default OK button that
 * takes the focus and closes the dialog.
 */
#include "about_box_shell.h"

#include "app_frame.h"
#include "form_parts.h"
#include "tool_icons.h"

#include <QFrame>
#include <QPushButton>

namespace common {

AboutBoxShell::AboutBoxShell(QWidget* parent, const AboutBoxLayout& layout)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(layout.clientSize);
    useButtonFaceAsWindowColour(this);
    setFont(arialFont(11));

    Panel1 = makeWhitePanel(this, layout.panel);

    btnClose = new QPushButton(toolIcon(QStringLiteral("exit")), layout.okCaption, this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(layout.okButton);
    btnClose->setIconSize(QSize(16, 16));
    btnClose->setStatusTip(layout.okHint);
    btnClose->setAccessibleName(QStringLiteral("OK"));
    // Enter closes the box, unless the link has the focus: then it opens the link.
    btnClose->setDefault(true);
    btnClose->setFocus();
    // The click runs through the guard, so an error raised while closing is reported instead of
    // unwinding through Qt's signal delivery.
    connect(btnClose, &QPushButton::clicked, this, AppFrame::instance().guarded([this] { BtnCloseClick(); }));
}

void AboutBoxShell::BtnCloseClick()
{
    close();
}

} // namespace common
