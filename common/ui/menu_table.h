#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QMenu;
class QMenuBar;
class QWidget;

namespace common {

// One line of a menu table: an entry, a separator ("-") or a submenu (an
// entry whose name another row gives as its `within`).
struct MenuRow {
    const char* within; // the menu or submenu holding the entry; "" for the menu bar
    const char* name;   // the object name, separators and submenus included
    QString caption;
    QKeySequence shortcut = {};
    bool enabled = true;
    bool visible = true;
};

// Builds the rows in their order: the menus on `bar`, their entries and submenus.
void buildMenuBar(QMenuBar* bar, std::initializer_list<MenuRow> rows);

// Builds a popup menu of `owner` from rows within `name`.
QMenu* buildPopupMenu(QWidget* owner, const char* name, std::initializer_list<MenuRow> rows);

using Command = std::pair<const char*, std::function<void()>>;

// Runs each handler, through the guard, when the named menu entry or button
// of `window` is chosen.
void connectCommands(QWidget* window, std::initializer_list<Command> commands);

} // namespace common
