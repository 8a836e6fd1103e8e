#pragma once

// Pasting into a field the ways a user can: Ctrl+V, Shift+Insert, the
// context menu's Paste, or a drop.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace testsupport {

// How the user pastes.
enum class PasteBy { CtrlV, ShiftInsert, ContextMenu, Drop };

// Puts `text` on the clipboard and pastes it into `field` the way `how`
// says; a drop lands at `dropAt`.
inline void pasteInto(QLineEdit* field, PasteBy how, const QString& text, QPoint dropAt)
{
    QApplication::clipboard()->setText(text);
    switch (how) {
    case PasteBy::CtrlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteBy::ShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteBy::ContextMenu: {
        const QPoint at(field->width() / 2, field->height() / 2);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &request);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste")))
                paste = action;
        QVERIFY(paste);
        menu->close();
        paste->trigger();
        break;
    }
    case PasteBy::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at = dropAt;
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &drop);
        break;
    }
    }
}

} // namespace testsupport
