#pragma once

#include "field_entry.h"

namespace common {

// An entry or result field that holds a number with a fixed count of
// decimals (0 to 9). Only digits, one decimal separator and at most the
// field's count of decimals can be typed (and a leading minus where
// negatives are allowed); anything else is refused with a beep. A number
// pasted in the locale's number or money form enters its value in the
// field's form (see EntryField). A negative value the program writes into a
// field without negatives keeps its minus while the user edits the rest.
// The value is read by parsing the text.
//
// Entered by the keyboard or by the program the whole text is selected; a
// click places the caret. A text too wide for the field is drawn smaller
// while the field is not being edited (a result field never is), with the
// whole text as its tool tip.
class NumericEdit : public EntryField {
    Q_OBJECT

public:
    explicit NumericEdit(int decimals, QWidget* parent = nullptr);

    int decimals() const { return decimals_; }
    // Rewrites the text with the new count of decimals, without a change event.
    void setDecimals(int decimals);

    bool acceptsNegative() const { return acceptsNegative_; }
    void setAcceptsNegative(bool accepts);

    // An empty field is 0. Throws ConversionError for a text that is not a
    // number and ArithmeticFault for one beyond the range of a double.
    double value() const;
    // Replaces the text only when it differs; the change event that follows
    // may run nested handlers, whose error is rethrown here.
    void setValue(double value);

    // The read-only result look: yellow, never reached with the Tab key.
    void makeResultField();

signals:
    // Any change of the text, typed, pasted or set by the program.
    void changed();

protected:
    std::optional<QString> pastedText(QStringView clip) const override;

private:
    class TextValidator;

    void showProgramText(const QString& text);
    bool takesLeadingMinus() const;

    int decimals_;
    bool acceptsNegative_ = false;
    bool programWroteMinus_ = false;
};

} // namespace common
