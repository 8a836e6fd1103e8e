#pragma once

#include <QString>

class QWidget;

namespace common {

// Every message box of the programs goes through here, so that a test can
// read what the user would see instead of blocking on a modal dialog.
class MessageSeam {
public:
    virtual ~MessageSeam() = default;
    // The information box: information icon, caption "Information", one OK
    // button, centred on the screen; returns when it is closed.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // The update check's boxes. A "\r" in their texts breaks the line.
    // The plain message window: the caption, the text and one OK button, no icon.
    virtual void plain(QWidget* parent, const QString& caption, const QString& text);
    // A warning box with one OK button.
    virtual void warning(QWidget* parent, const QString& caption, const QString& text);
    // A question box with Yes and No; true when the user answered Yes.
    virtual bool question(QWidget* parent, const QString& caption, const QString& text);
};

// The real boxes.
MessageSeam& screenMessages();

} // namespace common
