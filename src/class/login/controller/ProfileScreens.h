#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

// The profile and security screens that routes and other screens open, by class name.
namespace ProfileScreens {
using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// mt5Account: the trading account the app shows (empty when the user has none).
QList<QPair<QString, Factory>> routeScreens(std::function<QString()> mt5Account);
} // namespace ProfileScreens
