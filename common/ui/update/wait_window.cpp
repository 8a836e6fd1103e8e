/*
 * Builds a small fixed, centred "Please Wait" dialog showing one line of text, with the wait
 * cursor over it.
 */
#include "wait_window.h"

#include "update_windows_font.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace common {

WaitWindow::WaitWindow(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Please Wait"));
    setFont(updateWindowsFont());
    setFixedSize(240, 100);
    // Sets the cursor only over this window, not for the whole application.
    setCursor(Qt::WaitCursor);
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, 27, 232, 23);
    // Centred on the primary screen at construction; with no primary screen it stays where Qt
    // places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(centredOnScreen(screen->geometry().size(), size()));
}

} // namespace common
