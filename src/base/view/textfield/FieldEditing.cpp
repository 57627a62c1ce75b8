#include "base/view/textfield/FieldEditing.h"

#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

namespace {
bool byWindow(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

FieldEditing::FieldEditing(QWidget *field, std::function<void(bool up)> keyboard, QObject *parent)
    : QObject(parent)
    , m_field(field)
    , m_keyboard(std::move(keyboard))
{}

void FieldEditing::handle(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!byWindow(event)) {
            setEditing(true);
        } else if (!m_editing && m_givesBack) {
            // Later: a click may be on its way to this very field with this focus.
            QTimer::singleShot(0, this, [this] {
                if (!m_editing && m_field && m_field->hasFocus())
                    m_field->clearFocus();
            });
        }
        break;
    case QEvent::FocusOut:
        if (!byWindow(event))
            setEditing(false);
        break;
    case QEvent::MouseButtonPress:
        // Also a click that brings the window forward, or into a field the window focused by itself.
        if (m_field && m_field->isEnabled() && (m_field->focusPolicy() & Qt::ClickFocus))
            setEditing(true);
        break;
    default:
        break;
    }
}

void FieldEditing::setEditing(bool editing)
{
    const bool changed = m_editing != editing;
    m_editing = editing;
    // Every tap asks for the keyboard, also one into the field being edited.
    if ((changed || editing) && m_keyboard)
        m_keyboard(editing);
}
