#pragma once

#include <QLineEdit>
#include <QStringView>

#include <optional>

class QKeyEvent;

namespace common {

// The rules that both entry widgets, NumericEdit and PictureField, share:
// how a field is entered, what the keypad's decimal key types, how a paste
// or a drop goes in, how a refusal sounds, and how a text too wide for the
// field is shown.

// The keypad's decimal key types the locale's decimal separator, as on a
// calculator, whichever character the keyboard layout gives it.
bool isKeypadDecimalKey(const QKeyEvent* event);

// What entering a field with a mouse click does.
enum class ClickEntry { PlacesCaret, SelectsWholeText };

// Whether a field that receives the focus for `reason` selects its whole
// text, so that typing replaces the value: entered by the keyboard, by the
// program or with the window's first activation it does; a mouse click does
// as `click` says; coming back to the window (once the field was entered)
// or from a popup menu is no entry and keeps the selection as it was.
bool focusInSelectsWholeText(Qt::FocusReason reason, bool enteredBefore, ClickEntry click);

// A line edit with those rules. Every refused keystroke, paste or drop
// raises inputRejected, which beeps.
//
// Pasting (Ctrl+V, Shift+Insert, the context menu's Paste) and dropping go
// in as typing when the plain insertion at the caret (or the drop point)
// gives a valid text. Otherwise, when the text is a whole number in the
// locale's number or money form ("$1,234.50", "(1,234.50)", " 12.5 "), it
// replaces the field's whole text with the number in the field's own form
// (pastedText); anything else is refused and changes nothing. Either way
// the change is an edit like typing: it raises textChanged and can be undone.
//
// A text wider than the field is drawn in a smaller font until it fits
// (fontToFit) whenever the field is not being edited, so that no amount is
// ever shown cut; its tool tip then shows it at full size. A text that fits
// has no such tool tip. The accessible value is the whole text in any case.
class EntryField : public QLineEdit {
    Q_OBJECT

public:
    // Typing goes into an editable field that has the focus; a result field
    // is never being edited.
    bool isBeingEdited() const;
    // Whether the whole text fits the field at the field's font.
    bool textFitsField() const;
    // The font the text is drawn in while the field is not being edited:
    // the field's own, or a smaller one that the text fits.
    QFont shownFont() const;

public slots:
    // Pastes the clipboard by the rules above.
    void pasteNumber();

protected:
    EntryField(ClickEntry click, QWidget* parent);

    // The field's whole text for a pasted or dropped `clip` whose plain
    // insertion would not be valid: the number it holds in the field's own
    // form, or nothing where it holds none or one the field cannot take.
    virtual std::optional<QString> pastedText(QStringView clip) const = 0;
    // Types `text` at the caret as a keystroke does (the keypad's decimal key).
    virtual void typeText(const QString& text);

    // Refuses an edit with the beep that every refusal gives.
    void refuse();

    // The line in which QLineEdit lays out its text.
    QRect textBox() const;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool takesInsertion(const QString& inserted, int at, int replacedLength) const;
    void replaceWholeText(const QString& text);
    void paintFittedText();

    ClickEntry click_;
    bool enteredBefore_ = false;
};

} // namespace common
