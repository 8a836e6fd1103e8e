#include "message_seam.h"

#include "window_placement.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace common {

namespace {

// Before it is shown a box has no frame of its own; a shown window of the
// program has the one that the window manager will give it.
QSize expectedFrame(const QWidget* parent)
{
    const QWidget* shown = parent ? parent->window() : QApplication::activeWindow();
    return shown ? shown->frameGeometry().size() - shown->geometry().size() : QSize(0, 0);
}

// The splash stays above every window while it is on show; a message that
// start-up raises meanwhile must not hide beneath it.
bool stayOnTopWindowShown()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(), [](const QWidget* top) {
        return top->isVisible() && top->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

QPoint screenCentre(const QMessageBox& box, const QWidget* parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? centredOnScreen(screen->geometry().size(), box.size() + expectedFrame(parent)) : box.pos();
}

// A box of the update check, centred on the screen: its answer.
QMessageBox::StandardButton execBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                    const QString& text, QMessageBox::StandardButtons buttons)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, caption, shown, buttons, parent);
    if (buttons.testFlag(QMessageBox::Yes)) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    box.adjustSize();
    box.move(screenCentre(box, parent));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

class ScreenMessages final : public MessageSeam {
public:
    void information(QWidget* parent, const QString& text) override
    {
        // Our texts end their lines with a line feed and a carriage return;
        // the carriage return would show as a stray glyph in a Qt label.
        QString shown = text;
        shown.remove(QLatin1Char('\r'));
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), shown, QMessageBox::Ok, parent);
        box.setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTopWindowShown());
        box.adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            box.move(centredOnScreen(screen->geometry().size(), box.size() + expectedFrame(parent)));
        box.exec();
    }
};

} // namespace

void MessageSeam::plain(QWidget* parent, const QString& caption, const QString& text)
{
    execBox(parent, QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
}

void MessageSeam::warning(QWidget* parent, const QString& caption, const QString& text)
{
    execBox(parent, QMessageBox::Warning, caption, text, QMessageBox::Ok);
}

bool MessageSeam::question(QWidget* parent, const QString& caption, const QString& text)
{
    return execBox(parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

MessageSeam& screenMessages()
{
    static ScreenMessages messages;
    return messages;
}

} // namespace common
