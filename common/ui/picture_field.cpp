#include "picture_field.h"

#include "app_frame.h"
#include "exit_watch.h"
#include "faults.h"
#include "pasted_number.h"
#include "picture_entry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QValidator>

namespace common {

namespace {

// QLineEdit's cursor rectangle reaches this many pixels left of the caret.
constexpr int kCaretRectLead = 5;

// The program's regional settings (QWidget::locale() is Qt's own).
const LocaleRecord& regionalSettings()
{
    return AppFrame::instance().locale();
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isInsertKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Insert && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The character a key types, or nothing for a command key or shortcut.
QString typedText(const QKeyEvent* event)
{
    if (isKeypadDecimalKey(event))
        return regionalSettings().decimalSeparator;
    const QString text = event->text();
    if (text.isEmpty() || !text[0].isPrint()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return {};
    return text;
}

} // namespace

// What can be typed, pasted or dropped: pictureEntryState's rules. The
// program's own text (set with setValue) stands even where it breaks them,
// for a value too large for the picture; an edit of it is held to them.
class PictureKeystrokes final : public QValidator {
public:
    PictureKeystrokes(const Picture& picture, QObject* parent) : QValidator(parent), picture_(picture) {}

    const QString& programText() const { return programText_; }
    void setProgramText(const QString& text) { programText_ = text; }

    State validate(QString& input, int&) const override
    {
        if (input == programText_)
            return Acceptable;
        switch (pictureEntryState(input, picture_, regionalSettings())) {
        case EntryState::Acceptable:
            return Acceptable;
        case EntryState::Intermediate:
            return Intermediate;
        case EntryState::Invalid:
            break;
        }
        return Invalid;
    }

private:
    const Picture picture_;
    QString programText_;
};

// QLineEdit draws its caret as a line of the style's text cursor width and
// has no block caret. While a picture field shows the block, this style
// gives its line no width, and the field inverts the character that the
// next keystroke replaces. One instance serves every picture field.
class PictureFieldStyle final : public QProxyStyle {
public:
    static QStyle* instance()
    {
        static QPointer<PictureFieldStyle> style;
        if (!style) {
            style = new PictureFieldStyle;
            style->setParent(qApp);
        }
        return style;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TextCursorWidth) {
            const QObject* target = widget ? widget : option ? option->styleObject : nullptr;
            const auto* field = qobject_cast<const PictureField*>(target);
            if (field && field->showsBlockCaret())
                return 0;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // The program's own settings, such as its tool tip delay, are those of
    // the application's style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        return QApplication::style()->styleHint(hint, option, widget, returnData);
    }
};

PictureField::PictureField(QStringView pattern, QWidget* parent)
    : EntryField(ClickEntry::SelectsWholeText, parent), picture_(parsePicture(pattern)),
      keystrokes_(new PictureKeystrokes(picture_, this))
{
    setStyle(PictureFieldStyle::instance());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(keystrokes_);
    showText(pictureText(0.0, picture_, regionalSettings()));

    connect(this, &QLineEdit::textChanged, this, &PictureField::clearErrorOnceMended);
    connect(this, &QLineEdit::cursorPositionChanged, this, &PictureField::caretChanged);
    connect(this, &QLineEdit::selectionChanged, this, &PictureField::caretChanged);
    connect(&caretBlink_, &QTimer::timeout, this, [this] {
        caretOn_ = !caretOn_;
        update();
    });
    // Leaving for another control of the window; a menu or another window
    // taking the focus for a while is no exit.
    onExit(this, [this] { AppFrame::instance().guard([this] { rewriteThroughPicture(); }); });
}

double PictureField::value() const
{
    return pictureValue(text(), picture_, regionalSettings());
}

void PictureField::setValue(double value)
{
    AppFrame::instance().change([&] { showText(pictureText(value, picture_, regionalSettings())); });
}

bool PictureField::isInError() const
{
    return inError_;
}

bool PictureField::isOverwriteMode() const
{
    return overwriteMode_;
}

void PictureField::makeResultField()
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    // Read-only turns the pointer into an arrow; the text can still be
    // selected with the mouse, so it stays an I-beam like the other fields.
    setCursor(Qt::IBeamCursor);
    resultField_ = true;
    applyLook();
}

void PictureField::showText(const QString& text)
{
    keystrokes_->setProgramText(text);
    if (text != this->text())
        setText(text);
}

void PictureField::rewriteThroughPicture()
{
    if (isReadOnly() || text() == keystrokes_->programText())
        return;
    try {
        showText(pictureText(value(), picture_, regionalSettings()));
    } catch (const ConversionError&) {
        setInError(true);
    }
}

void PictureField::clearErrorOnceMended()
{
    if (inError_) {
        try {
            value();
            setInError(false);
        } catch (const ConversionError&) {
            // Still not a number: the error look stays.
        }
    }
    caretChanged();
}

void PictureField::setInError(bool inError)
{
    if (inError_ == inError)
        return;
    inError_ = inError;
    applyLook();
}

void PictureField::applyLook()
{
    // Only the roles set here are the field's own; everything else, and the
    // whole disabled look, comes from the window.
    QPalette look;
    const auto colour = [&look](const QColor& background) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            look.setColor(group, QPalette::Base, background);
            look.setColor(group, QPalette::Text, Qt::black);
        }
    };
    if (inError_)
        colour(Qt::red);
    else if (resultField_)
        colour(Qt::yellow);
    setPalette(look);
}

void PictureField::focusInEvent(QFocusEvent* event)
{
    // However the field is entered, typing replaces the value. Coming back
    // from another window or from a menu is no entry: the selection and the
    // caret stay as they were.
    EntryField::focusInEvent(event);
    enteredByPress_ = event->reason() == Qt::MouseFocusReason;
    caretChanged();
}

void PictureField::focusOutEvent(QFocusEvent* event)
{
    enteredByPress_ = false;
    caretBlink_.stop();
    QLineEdit::focusOutEvent(event);
    update();
}

void PictureField::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        EntryField::keyPressEvent(event);
        return;
    }
    if (isInsertKey(event)) {
        overwriteMode_ = !overwriteMode_;
        caretChanged();
        update();
        return;
    }
    // Pasting and the keypad's decimal key are the shared rules'.
    const QString typed = typedText(event);
    if (!typed.isEmpty() && overwriteMode_) {
        type(typed);
        return;
    }
    EntryField::keyPressEvent(event);
}

void PictureField::mousePressEvent(QMouseEvent* event)
{
    // The press that entered the field keeps the whole text selected; with
    // the press unseen, QLineEdit does not drag a selection either.
    if (enteredByPress_) {
        enteredByPress_ = false;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

std::optional<QString> PictureField::pastedText(QStringView clip) const
{
    // Through the picture, and only where that fits it: a number with more
    // integer digits or decimals than it holds, or a negative amount of
    // cash, is refused as its typing would be.
    const LocaleRecord& locale = regionalSettings();
    const std::optional<double> number = pastedNumber(clip, locale, picture_.decimals);
    if (!number)
        return std::nullopt;
    const QString shown = pictureText(*number, picture_, locale);
    if (pictureEntryState(shown, picture_, locale) != EntryState::Acceptable)
        return std::nullopt;
    return shown;
}

void PictureField::typeText(const QString& text)
{
    type(text);
}

void PictureField::type(const QString& typed)
{
    if (overwriteMode_ && !hasSelectedText())
        overwriteWith(typed);
    else
        insert(typed);
}

// In overwrite mode a digit replaces the next digit after the caret, passing
// over the fill blanks, the sign, the currency symbol and the thousands
// separators (which hold no digit) but not over the decimal separator. Any
// other character steps over the same character after the caret. Where
// there is nothing to replace, the character is inserted at the caret.
void PictureField::overwriteWith(const QString& typed)
{
    const QString content = text();
    const QString& decimalSeparator = regionalSettings().decimalSeparator;
    const int caret = cursorPosition();

    if (typed.size() == 1 && isAsciiDigit(typed[0])) {
        int next = caret;
        while (next < content.size() && !isAsciiDigit(content[next])
               && !QStringView(content).sliced(next).startsWith(decimalSeparator))
            ++next;
        if (next < content.size() && content[next] == typed[0]) {
            setCursorPosition(next + 1);
            return;
        }
        if (next < content.size() && isAsciiDigit(content[next])) {
            setSelection(next, 1);
            insert(typed);
            if (text() == content) // refused: the caret goes back where it was
                setCursorPosition(caret);
            return;
        }
    } else if (QStringView(content).sliced(caret).startsWith(typed)) {
        setCursorPosition(caret + int(typed.size()));
        return;
    }
    insert(typed);
}

void PictureField::paintEvent(QPaintEvent* event)
{
    // Drawn smaller when too wide, unless the user is editing it (EntryField).
    EntryField::paintEvent(event);
    if (showsBlockCaret() && caretOn_)
        paintBlockCaret();
}

bool PictureField::showsBlockCaret() const
{
    // At the end of the text there is nothing to replace: the caret is the
    // insert mode's line, since typing there adds.
    return overwriteMode_ && hasFocus() && !isReadOnly() && !hasSelectedText() && cursorPosition() < text().size();
}

void PictureField::paintBlockCaret()
{
    const QRect caret = cursorRect();
    const int width = fontMetrics().horizontalAdvance(text().mid(cursorPosition(), 1));
    const QRect block(caret.left() + kCaretRectLead, caret.top(), width, caret.height());
    // Inverted, as a block caret is drawn: the character under it stays
    // readable on any background.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(block, Qt::black);
}

void PictureField::caretChanged()
{
    // The caret shows at once after every keystroke or move, then blinks.
    caretOn_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (overwriteMode_ && hasFocus() && flashTime >= 2)
        caretBlink_.start(flashTime / 2);
    else
        caretBlink_.stop();
    // QLineEdit repaints only the narrow strip of its own caret.
    if (overwriteMode_)
        update();
}

} // namespace common
