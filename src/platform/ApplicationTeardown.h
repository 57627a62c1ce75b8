#pragma once

class QObject;

// Qt deletes the application object's children only after the application has gone (QCoreApplication::instance()
// is already null). An object with a thread of its own, such as a network manager and its HTTP thread, can still
// deliver an event then, which crashes at exit. Objects handed here are deleted first, newest first, while the
// application still stands.
void deleteBeforeApplicationEnds(QObject *object);
