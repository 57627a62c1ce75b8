#include "ApplicationTeardown.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace {

QList<QPointer<QObject>> &doomed()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}

void deleteDoomed()
{
    QList<QPointer<QObject>> objects = std::exchange(doomed(), {});
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        delete it->data();
}

} // namespace

void deleteBeforeApplicationEnds(QObject *object)
{
    if (!object)
        return;
    // Post routines run when the application starts ending, before it lets go of its instance; they are cleared
    // after running, so a later application registers again.
    if (doomed().isEmpty())
        qAddPostRoutine(deleteDoomed);
    doomed().append(object);
}
