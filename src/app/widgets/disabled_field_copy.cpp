/*
 * An event filter on the frame turns a right click over a disabled line edit into a one-item copy
 * menu.
 */
#include "app/widgets/disabled_field_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

DisabledFieldCopy::DisabledFieldCopy(QWidget* frame) : QObject(frame), m_frame(frame)
{
    frame->installEventFilter(this);
}

bool DisabledFieldCopy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_frame || event->type() != QEvent::ContextMenu)
        return false;
    const auto* request = static_cast<QContextMenuEvent*>(event);
    // Only direct children have their geometry() in the frame's coordinates, the ones
    // request->pos() uses.
    for (QLineEdit* field : m_frame->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (field->isEnabled() || !field->geometry().contains(request->pos()))
            continue;
        QMenu menu;
        menu.addAction(QStringLiteral("Copier"), field,
                       [field] { QApplication::clipboard()->setText(field->text()); });
        // exec() returns once the menu closes, so the menu can live on the stack.
        menu.exec(request->globalPos());
        return true;
    }
    return false;
}
