#pragma once

#include <QAccessible>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// What a screen reader is given for one control.
struct Spoken {
    QAccessible::Role role;
    QString name;
    QString value;
    QAccessible::State state;
};

inline Spoken spoken(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {QAccessible::NoRole, {}, {}, {}};
    return {face->role(), face->text(QAccessible::Name), face->text(QAccessible::Value), face->state()};
}

// The shown controls a user can operate under the window's accessible tree
// that have no name, or whose name another of them has too: a screen reader
// could not tell the user what they are. Each is listed as "role name".
inline QStringList unnamedOrRepeatedControls(QWidget* window)
{
    static const QList<QAccessible::Role> operable = {
        QAccessible::Button,   QAccessible::RadioButton, QAccessible::CheckBox, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox, QAccessible::Table,   QAccessible::Link,
    };
    QHash<QString, int> seen;
    QStringList operated;
    const auto walk = [&](const auto& self, QAccessibleInterface* face) -> void {
        if (!face || face->state().invisible)
            return;
        if (operable.contains(face->role())) {
            const QString name = face->text(QAccessible::Name).trimmed();
            ++seen[name];
            operated << QStringLiteral("%1 %2").arg(int(face->role())).arg(name);
        }
        for (int k = 0; k < face->childCount(); ++k)
            self(self, face->child(k));
    };
    walk(walk, QAccessible::queryAccessibleInterface(window));

    QStringList faulty;
    for (const QString& entry : operated) {
        const QString name = entry.section(QLatin1Char(' '), 1);
        if (name.isEmpty() || seen.value(name) > 1)
            faulty << entry;
    }
    return faulty;
}

} // namespace testsupport
