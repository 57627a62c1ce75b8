#pragma once

#include <QList>
#include <QPointer>

class QWidget;
struct QMetaObject;

// Tells a field whether the widgets its callbacks reach have started dying.
//
// A destruction causes focus-outs: a window that closes in its destructor takes the focus from the field inside,
// a focused widget clears its focus as it goes. Qt sends them from QWidget's own destructor, after the classes
// above QWidget (the cell's, the screen's) were destroyed but before QPointer lets go, so a callback guarded by
// QPointer still runs into a dead object. An object there answers metaObject() with a base of its class. A field
// notes its owners while it gains focus, when they are whole, and drops its callbacks on a focus-out that finds
// one of them dying.
class FieldOwners
{
public:
    // The field and every widget it lives in, up to its window.
    void note(const QWidget *field);
    // One of the noted widgets is inside its destructor. One that is gone altogether was left behind (the field
    // was moved), so it does not count.
    bool anyDying() const;

    // The object's destructor has begun: it answers a proper base of the class it had when whole.
    static bool hasStartedDying(const QObject *object, const QMetaObject *wholeClass);

private:
    struct Owner
    {
        QPointer<QObject> object;
        const QMetaObject *wholeClass;
    };
    QList<Owner> m_owners;
};
