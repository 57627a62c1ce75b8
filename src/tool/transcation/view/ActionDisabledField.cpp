#include "tool/transcation/view/ActionDisabledField.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

ActionDisabledField::ActionDisabledField(QWidget *parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ActionDisabledField::keyPressEvent(QKeyEvent *event)
{
    for (const auto action : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll}) {
        if (event->matches(action)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ActionDisabledField::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
