#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

// The screens and popups that routes open, by class name. Each feature registers a factory for its screens; a
// factory gets the fields the route sets (e.g. {"symbolCode": "EURUSD"}) and returns the new screen. A route
// whose screen has no factory yet logs it and shows nothing.
class RouteScreens
{
public:
    using Factory = std::function<QWidget *(const QVariantMap &fields)>;

    static RouteScreens &shared();

    void setFactory(const QString &className, Factory factory);
    bool hasFactory(const QString &className) const;
    // nullptr (and a log line) without a factory.
    QWidget *create(const QString &className, const QVariantMap &fields = {}) const;
    void clear();

    // The class a screen stands for: the name it was created under, else its meta-object's class name.
    static QString className(const QObject *screen);
    // Login, registration and binding screens carry a return point.
    static bool isLoginOrRegister(const QObject *screen);
    static QWidget *fromVc(const QObject *screen);
    static void setFromVc(QObject *screen, QWidget *returnPoint);

private:
    QHash<QString, Factory> m_factories;
};
