/*
 * Builds Qt menus from a flat table of rows and connects named entries and buttons to handlers. A
 * builder first collects every name that some row gives as its `within`, so a row whose own name
 * is among them becomes a submenu rather than an action. It then walks the rows in order and looks
 * up each row's parent among the menus it has already made, so a submenu's row must come before
 * the rows inside it. The popup builder registers the popup as the root under its name.
 * `connectCommands` finds each named object by its object name.
 */
#include "menu_table.h"

#include "app_frame.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace common {

namespace {

// Rows name their parent only by text, so this keeps a name-to-menu map that `build` fills as it
// goes.
class MenuBuilder {
public:
    MenuBuilder(std::initializer_list<MenuRow> rows)
    {
        for (const MenuRow& row : rows)
            containers_.insert(QLatin1String(row.within));
    }

    void addRoot(const char* name, QMenu* menu) { menus_.insert(QLatin1String(name), menu); }

    void build(std::initializer_list<MenuRow> rows, QMenuBar* bar)
    {
        for (const MenuRow& row : rows) {
            const QString name = QLatin1String(row.name);
            QAction* made = nullptr;
            // A `within` not yet built, or "" when no menu has that name, gives nullptr; for a
            // submenu row this puts the menu on the bar.
            QMenu* within = menus_.value(QLatin1String(row.within));
            if (containers_.contains(name)) {
                QMenu* menu = within ? within->addMenu(row.caption) : bar->addMenu(row.caption);
                menu->setObjectName(name);
                // Registered at once so that the rows after it can name this submenu as their
                // `within`.
                menus_.insert(name, menu);
                made = menu->menuAction();
            } else if (row.caption == QLatin1String("-")) {
                made = within->addSeparator();
            } else {
                made = within->addAction(row.caption);
                made->setShortcut(row.shortcut);
            }
            made->setObjectName(name);
            made->setEnabled(row.enabled);
            made->setVisible(row.visible);
        }
    }

private:
    QSet<QString> containers_;
    QHash<QString, QMenu*> menus_;
};

} // namespace

void buildMenuBar(QMenuBar* bar, std::initializer_list<MenuRow> rows)
{
    // The same rows pass twice: the constructor finds the containers, then `build` creates
    // everything.
    MenuBuilder(rows).build(rows, bar);
}

QMenu* buildPopupMenu(QWidget* owner, const char* name, std::initializer_list<MenuRow> rows)
{
    auto* popup = new QMenu(owner);
    popup->setObjectName(QLatin1String(name));
    MenuBuilder builder(rows);
    builder.addRoot(name, popup);
    builder.build(rows, nullptr);
    // The menu bar owns the shortcuts; in the popup they act only while it is open.
    for (QAction* entry : popup->actions())
        entry->setShortcutContext(Qt::WidgetShortcut);
    return popup;
}

void connectCommands(QWidget* window, std::initializer_list<Command> commands)
{
    AppFrame& frame = AppFrame::instance();
    for (const auto& [name, handler] : commands) {
        const QString objectName = QLatin1String(name);
        // `findChild` searches all descendants, and an action is tried before a button of the same
        // name; a name matching neither stops the program through `qFatal`.
        if (auto* action = window->findChild<QAction*>(objectName))
            QObject::connect(action, &QAction::triggered, window, frame.guarded(handler));
        else if (auto* button = window->findChild<QAbstractButton*>(objectName))
            QObject::connect(button, &QAbstractButton::clicked, window, frame.guarded(handler));
        else
            qFatal("No menu entry or button named %s", name);
    }
}

} // namespace common
