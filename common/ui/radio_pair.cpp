/*
 * Joins two radio buttons so that an arrow key moves the check to the other one and Tab reaches
 * only the checked one. The helper object is a child of the first button, so it lives as long as
 * that button does. It filters key presses on both buttons and refreshes their focus policies on
 * every toggle.
 */
#include "radio_pair.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

namespace common {

namespace {

class RadioPair final : public QObject {
public:
    RadioPair(QRadioButton* first, QRadioButton* second) : QObject(first), first_(first), second_(second)
    {
        for (QRadioButton* button : {first, second}) {
            button->installEventFilter(this);
            connect(button, &QRadioButton::toggled, this, [this] { letTabReachCheckedButton(); });
        }
        letTabReachCheckedButton();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only plain arrow presses are handled; any other event goes on to the button unchanged.
        if (event->type() != QEvent::KeyPress || !isArrowKey(static_cast<QKeyEvent*>(event)))
            return false;
        auto* from = static_cast<QRadioButton*>(watched);
        QRadioButton* to = from == first_ ? second_ : first_;
        if (!to->isChecked())
            to->click();
        // The focus follows only if the switch's handler left it on the button that got the key.
        if (from->hasFocus())
            to->setFocus(Qt::TabFocusReason);
        // Returning true consumes the key, so Qt's own arrow handling never moves the focus.
        return true;
    }

private:
    static bool isArrowKey(const QKeyEvent* event)
    {
        const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right
                           || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        // Keypad arrows carry KeypadModifier, and masking it lets them count; an arrow with Shift,
        // Ctrl or Alt passes through.
        return arrow && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    void letTabReachCheckedButton()
    {
        for (QRadioButton* button : {first_, second_})
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QRadioButton* first_;
    QRadioButton* second_;
};

} // namespace

void makeRadioPair(QRadioButton* first, QRadioButton* second)
{
    // No pointer is kept, because the first button owns the object as its parent.
    new RadioPair(first, second);
}

} // namespace common
