#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

namespace common {

// What sets one about box's frame apart from the other's.
struct AboutBoxLayout {
    QSize clientSize;
    QRect panel;         // the white panel that holds the texts
    QRect okButton;
    QString okCaption;
    QString okHint;
};

// The frame of both about boxes: a fixed window without a close box, in the
// button-face colour, a white panel and one OK button (Enter or Escape
// closes it too). Each program's about box fills the panel.
class AboutBoxShell : public QDialog {
    Q_OBJECT

public:
    // Closes the window.
    void BtnCloseClick();

protected:
    AboutBoxShell(QWidget* parent, const AboutBoxLayout& layout);

    QFrame* Panel1;
    QPushButton* btnClose;
};

} // namespace common
