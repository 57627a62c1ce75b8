#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

// The real-account form and the MetaTrader 5 page, by the class names the router opens.
namespace KycScreens {
using Factory = std::function<QWidget *(const QVariantMap &fields)>;
QList<QPair<QString, Factory>> routeScreens();
} // namespace KycScreens
