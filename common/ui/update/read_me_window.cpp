/*
 * Builds the Read Me dialog, four fifths of the primary screen in each direction and centred on
 * it, with a read-only, unwrapped text view and a default Ok button that accepts.
 */
#include "read_me_window.h"

#include "update_windows_font.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace common {

ReadMeWindow::ReadMeWindow(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Read Me"));
    setFont(updateWindowsFont());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, an 800×600 screen is assumed, which gives a 640×480 window.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(800, 600);
    const int width = screenSize.width() * 4 / 5;
    const int height = screenSize.height() * 4 / 5;
    setFixedSize(width, height);

    auto* textBox = new QPlainTextEdit(text, this);
    textBox->setObjectName(QStringLiteral("memReadMe"));
    textBox->setReadOnly(true);
    textBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The margins are 10 at top and left, 15 at right and 70 below for the button row. On a
    // 1920×1080 screen the window is 1536×864, the text box 1511×784, and Ok sits at x 734, y 808.
    textBox->setGeometry(10, 10, width - 25, height - 80);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setGeometry(width / 2 - 34, height - 56, 68, 22);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    move(centredOnScreen(screenSize, size()));
}

} // namespace common
