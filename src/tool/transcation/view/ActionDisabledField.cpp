/*
 * Keeps the caret at the end of the field by handling mouse and shortcut events itself instead of
 * passing them to QLineEdit. Other keys still reach the base class, so ordinary typing works.
 */
#include "tool/transcation/view/ActionDisabledField.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

ActionDisabledField::ActionDisabledField(QWidget *parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ActionDisabledField::keyPressEvent(QKeyEvent *event)
{
    for (const auto action : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll}) {
        if (event->matches(action)) {
            // Accepted although nothing is done, so that the shortcut does not travel on to the
            // parent widget.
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

void ActionDisabledField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        // Moves the caret to the end without marking text. The base handler is not called, as it
        // would place the caret under the pointer.
        end(false);
    }
    event->accept();
}

void ActionDisabledField::mouseMoveEvent(QMouseEvent *event)
{
    event->accept(); // no drag selection
}

void ActionDisabledField::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept(); // no word selection
}
