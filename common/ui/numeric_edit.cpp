#include "numeric_edit.h"

#include "app_frame.h"
#include "pasted_number.h"
#include "text_formats.h"

#include <QValidator>

namespace common {

// Digits, one decimal separator and at most the field's decimals, with a
// leading minus where the field takes one. Refused edits beep (EntryField).
class NumericEdit::TextValidator final : public QValidator {
public:
    explicit TextValidator(NumericEdit* field) : QValidator(field), field_(*field) {}

    State validate(QString& input, int&) const override { return isAcceptable(input) ? Acceptable : Invalid; }

private:
    bool isAcceptable(const QString& input) const
    {
        const QString& separator = AppFrame::instance().locale().decimalSeparator;
        qsizetype pos = 0;
        if (field_.takesLeadingMinus() && input.startsWith(QLatin1Char('-')))
            pos = 1;
        bool seenSeparator = false;
        int decimals = 0;
        while (pos < input.size()) {
            const QChar c = input[pos];
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                if (seenSeparator)
                    ++decimals;
                ++pos;
            } else if (!seenSeparator && field_.decimals() > 0 && QStringView(input).sliced(pos).startsWith(separator)) {
                seenSeparator = true;
                pos += separator.size();
            } else {
                return false;
            }
        }
        // The field never holds more decimals than it shows: a typed digit
        // beyond them would be lost at the next rewrite of the text.
        return decimals <= field_.decimals();
    }

    const NumericEdit& field_;
};

NumericEdit::NumericEdit(int decimals, QWidget* parent)
    : EntryField(ClickEntry::PlacesCaret, parent), decimals_(decimals)
{
    setValidator(new TextValidator(this));
    showProgramText(numericFieldText(0.0, decimals_, AppFrame::instance().locale()));
    connect(this, &QLineEdit::textChanged, this, &NumericEdit::changed);
}

void NumericEdit::setDecimals(int decimals)
{
    if (decimals == decimals_)
        return;
    const double current = value();
    decimals_ = decimals;
    const QSignalBlocker silent(this);
    showProgramText(numericFieldText(current, decimals_, AppFrame::instance().locale()));
}

void NumericEdit::setAcceptsNegative(bool accepts)
{
    acceptsNegative_ = accepts;
}

double NumericEdit::value() const
{
    const QString& separator = AppFrame::instance().locale().decimalSeparator;
    const QString content = text().trimmed();
    // A field emptied while typing is zero, not an error.
    if (content.isEmpty() || content == QLatin1String("-") || content == separator
        || content == QLatin1Char('-') + separator)
        return 0.0;
    return parseNumberText(content, AppFrame::instance().locale());
}

void NumericEdit::setValue(double value)
{
    const QString newText = numericFieldText(value, decimals_, AppFrame::instance().locale());
    if (newText == text())
        return;
    AppFrame::instance().change([&] { showProgramText(newText); });
}

void NumericEdit::showProgramText(const QString& text)
{
    // Set before the text, which the validator checks on its way in.
    programWroteMinus_ = text.startsWith(QLatin1Char('-'));
    setText(text);
}

bool NumericEdit::takesLeadingMinus() const
{
    // A field without negatives can still be given one by the program, such
    // as a price worked out below zero. Were that text invalid, QLineEdit
    // would stop undoing refused edits (it undoes one only when the text
    // before it was valid) and a stray letter could get in. So until the
    // program writes again, a leading minus is taken as the program's: the
    // user may keep it or delete it (and undo, which Qt never refuses, may
    // bring it back), while the rest must still be what can be typed, so a
    // letter, a second separator or a second minus is refused.
    return acceptsNegative_ || programWroteMinus_;
}

void NumericEdit::makeResultField()
{
    setReadOnly(true);
    // A result can be a loss: its minus is the program's, not refused input.
    acceptsNegative_ = true;
    setFocusPolicy(Qt::ClickFocus);
    QPalette look = palette();
    look.setColor(QPalette::Base, Qt::yellow);
    look.setColor(QPalette::Text, Qt::black);
    setPalette(look);
}

std::optional<QString> NumericEdit::pastedText(QStringView clip) const
{
    // The minus of a pasted number is the user's, so only a field with
    // negatives takes one.
    const LocaleRecord& locale = AppFrame::instance().locale();
    const std::optional<double> number = pastedNumber(clip, locale, decimals_);
    if (!number || (*number < 0 && !acceptsNegative_))
        return std::nullopt;
    return numericFieldText(*number, decimals_, locale);
}

} // namespace common
