#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;

// The sign-in screens the router and the login gate create by class name.
namespace LoginScreens {
using Factory = std::function<QWidget *(const QVariantMap &fields)>;
QList<QPair<QString, Factory>> routeScreens();
} // namespace LoginScreens
