#include "field_entry.h"

#include "app_frame.h"
#include "fitted_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace common {

namespace {

// QLineEdit keeps this many pixels between its contents' edges and its
// text line, and one more pixel of that line for the caret after the text.
constexpr int kLineEditInnerMargin = 2;
constexpr int kCaretAfterText = 1;

} // namespace

bool isKeypadDecimalKey(const QKeyEvent* event)
{
    return event->modifiers().testFlag(Qt::KeypadModifier)
           && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
}

bool focusInSelectsWholeText(Qt::FocusReason reason, bool enteredBefore, ClickEntry click)
{
    const bool returning = (reason == Qt::ActiveWindowFocusReason && enteredBefore) || reason == Qt::PopupFocusReason;
    if (returning)
        return false;
    return reason != Qt::MouseFocusReason || click == ClickEntry::SelectsWholeText;
}

EntryField::EntryField(ClickEntry click, QWidget* parent) : QLineEdit(parent), click_(click)
{
    connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

bool EntryField::isBeingEdited() const
{
    return hasFocus() && !isReadOnly();
}

QRect EntryField::textBox() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    // Room for glyphs that reach beyond their advance, as QLineEdit keeps it.
    const QFontMetrics metrics = fontMetrics();
    const int leftOverhang = std::max(0, -metrics.minLeftBearing());
    const int rightOverhang = std::max(0, -metrics.minRightBearing());
    return contents.adjusted(kLineEditInnerMargin + leftOverhang, 0,
                             -(kLineEditInnerMargin + kCaretAfterText + rightOverhang), 0);
}

bool EntryField::textFitsField() const
{
    // The same test by which QLineEdit decides to scroll its text.
    return qRound(QFontMetricsF(font()).horizontalAdvance(text())) <= textBox().width();
}

QFont EntryField::shownFont() const
{
    return textFitsField() ? font() : fontToFit(font(), text(), textBox().width());
}

void EntryField::typeText(const QString& text)
{
    insert(text);
}

void EntryField::refuse()
{
    emit inputRejected();
}

bool EntryField::takesInsertion(const QString& inserted, int at, int replacedLength) const
{
    QString candidate = text();
    candidate.replace(at, replacedLength, inserted);
    int caret = at + int(inserted.size());
    return !validator() || validator()->validate(candidate, caret) != QValidator::Invalid;
}

void EntryField::replaceWholeText(const QString& text)
{
    // An edit as typing is, so that it raises the change event and can be undone.
    selectAll();
    insert(text);
}

void EntryField::pasteNumber()
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text();
    if (clip.isEmpty()) {
        refuse();
        return;
    }
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const int replaced = hasSelectedText() ? int(selectedText().size()) : 0;
    if (takesInsertion(clip, at, replaced)) {
        paste();
    } else if (const std::optional<QString> whole = pastedText(clip)) {
        replaceWholeText(*whole);
    } else {
        refuse();
    }
}

bool EntryField::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !textFitsField()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this, rect());
        return true;
    }
    return QLineEdit::event(event);
}

void EntryField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (focusInSelectsWholeText(event->reason(), enteredBefore_, click_))
        selectAll();
    enteredBefore_ = true;
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            pasteNumber();
            event->accept();
            return;
        }
        if (isKeypadDecimalKey(event)) {
            typeText(AppFrame::instance().locale().decimalSeparator);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste is QLineEdit's own, which would refuse a number in
    // money form; it pastes by the field's rules instead. QLineEdit wires
    // it by name, so it is found by that connection.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, &EntryField::pasteNumber);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EntryField::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    // A move within the field, or a drop QLineEdit refuses anyway, is its own.
    if (isReadOnly() || dropped.isEmpty() || event->source() == this
        || takesInsertion(dropped, cursorPositionAt(event->position().toPoint()), 0)) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The drop caret that dragging over the field showed goes.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    if (const std::optional<QString> whole = pastedText(dropped)) {
        event->acceptProposedAction();
        replaceWholeText(*whole);
    } else {
        event->ignore();
        refuse();
    }
}

void EntryField::paintEvent(QPaintEvent* event)
{
    // QLineEdit scrolls a text wider than the field so that the caret shows:
    // an amount would lose its first digits, or its minus sign, and look
    // like another. Unless the user is editing it, it is drawn smaller.
    if (isBeingEdited() || textFitsField()) {
        QLineEdit::paintEvent(event);
        return;
    }
    paintFittedText();
}

void EntryField::paintFittedText()
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect box = textBox();
    const QString content = text();
    const QFont fitted = shownFont();
    const QFontMetricsF metrics(fitted);
    const qreal textWidth = metrics.horizontalAdvance(content);
    // Below the smallest readable size a text still too wide is narrowed
    // as well: cut it never is.
    const qreal narrowing = textWidth > box.width() ? box.width() / textWidth : 1.0;
    const qreal drawnWidth = textWidth * narrowing;

    // Laid out as QLineEdit lays out a text that fits: aligned as the
    // field is, vertically centred on the text line.
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    qreal left = box.x();
    if (alignment & Qt::AlignRight)
        left = box.x() + box.width() - drawnWidth;
    else if (alignment & Qt::AlignHCenter)
        left = box.x() + (box.width() - drawnWidth) / 2;
    const int top = box.y() + (box.height() - QFontMetrics(fitted).height() + 1) / 2;

    painter.setFont(fitted);
    painter.setPen(palette().color(QPalette::Text));
    painter.translate(left, top + metrics.ascent());
    painter.scale(narrowing, 1.0);
    painter.drawText(QPointF(0, 0), content);
}

} // namespace common
