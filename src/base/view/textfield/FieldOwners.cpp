/*
 * Records a field's chain of widgets with the class each had when whole, and later compares the
 * two to spot a destructor already running.
 */
#include "base/view/textfield/FieldOwners.h"

#include <QWidget>

void FieldOwners::note(const QWidget *field)
{
    m_owners.clear();
    for (const QWidget *w = field; w; w = w->parentWidget()) {
        m_owners.append(Owner{const_cast<QWidget *>(w), w->metaObject()});
        if (w->isWindow())
            break;
    }
}

bool FieldOwners::anyDying() const
{
    for (const Owner &owner : m_owners) {
        if (owner.object && hasStartedDying(owner.object, owner.wholeClass))
            return true;
    }
    return false;
}

bool FieldOwners::hasStartedDying(const QObject *object, const QMetaObject *wholeClass)
{
    const QMetaObject *now = object->metaObject();
    // inherits() is also true for the class itself, so the first test keeps a whole object from
    // counting as dying.
    return now != wholeClass && wholeClass->inherits(now);
}
