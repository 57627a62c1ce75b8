#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QWidget;

// Whether the user is editing a field, for the keyboard that stands in for the phone's: editing starts with a tap
// into the field (a press, or a focus given by a click, a key or a screen that opens with the field focused) and
// ends when the focus leaves for another widget or is cleared. The window's own focus moves are neither: going
// away and coming back leaves a field being edited so, keyboard and all, and a field the window focuses by itself
// as it comes forward (its first field) gets no keyboard.
class FieldEditing : public QObject
{
    Q_OBJECT
public:
    // keyboard(true) for each tap, keyboard(false) when editing ends.
    FieldEditing(QWidget *field, std::function<void(bool up)> keyboard, QObject *parent);

    bool isEditing() const { return m_editing; }
    // The focus the window gives such a field is cleared again, so that it looks as it did before the window left.
    void setGivesBackWindowFocus(bool gives) { m_givesBack = gives; }
    // The field's events, from its owner's event filter; none is taken.
    void handle(QEvent *event);

private:
    void setEditing(bool editing);

    QPointer<QWidget> m_field;
    std::function<void(bool)> m_keyboard;
    bool m_editing = false;
    bool m_givesBack = false;
};
