#pragma once

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <utility>

// Forwards calls to a weakly held target; a call made after the target is gone, or one the target does not
// answer, is dropped.
class QDLProxy
{
public:
    explicit QDLProxy(QObject *target = nullptr)
        : m_target(target)
    {}

    QObject *target() const { return m_target.data(); }
    void setTarget(QObject *target) { m_target = target; }

    // Invokes the named slot or invokable (arguments as Q_ARG) on the target.
    template <typename... Args> bool forward(const char *method, Args... args) const
    {
        QObject *t = m_target.data();
        if (!t || !answers(t, method))
            return false;
        return QMetaObject::invokeMethod(t, method, Qt::DirectConnection, args...);
    }

    // Calls fn(target) when the target is alive and of type T.
    template <typename T, typename Fn> bool call(Fn &&fn) const
    {
        if (auto *t = qobject_cast<T *>(m_target.data())) {
            std::forward<Fn>(fn)(t);
            return true;
        }
        return false;
    }

    static bool answers(const QObject *target, const char *method)
    {
        const QMetaObject *meta = target->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            if (meta->method(i).name() == method)
                return true;
        }
        return false;
    }

private:
    QPointer<QObject> m_target;
};
