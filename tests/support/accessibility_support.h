#pragma once

#include <QAccessible>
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

// The names of the shown controls a user can operate under the window's
// accessible tree, in the tree's order.
inline QStringList operableControlNames(QWidget* window)
{
    static const QList<QAccessible::Role> operable = {
        QAccessible::Button,   QAccessible::RadioButton, QAccessible::CheckBox, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox, QAccessible::Table,   QAccessible::Link,
    };
    QStringList names;
    const auto walk = [&](const auto& self, QAccessibleInterface* face) -> void {
        if (!face || face->state().invisible)
            return;
        if (operable.contains(face->role()))
            names << face->text(QAccessible::Name).trimmed();
        for (int k = 0; k < face->childCount(); ++k)
            self(self, face->child(k));
    };
    walk(walk, QAccessible::queryAccessibleInterface(window));
    return names;
}

// The names a screen reader could not tell apart: empty ones, and each
// name more than one control has.
inline QStringList emptyOrRepeatedNames(const QStringList& names)
{
    QStringList faulty;
    for (const QString& name : names)
        if ((name.isEmpty() || names.count(name) > 1) && !faulty.contains(name))
            faulty << name;
    return faulty;
}

} // namespace testsupport
