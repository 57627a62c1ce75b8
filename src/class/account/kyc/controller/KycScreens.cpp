/*
 * Pairs each route name with a factory that builds a new page without a parent; neither factory
 * reads the fields passed to it.
 */
#include "KycScreens.h"

#include "MetaTrader5ViewController.h"
#include "OpenLiveUserInfoFillViewController.h"

namespace KycScreens {

QList<QPair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("OpenLiveUserInfoFillViewController"),
         [](const QVariantMap &) { return new OpenLiveUserInfoFillViewController; }},
        {QStringLiteral("MetaTrader5ViewController"),
         [](const QVariantMap &) { return new MetaTrader5ViewController; }},
    };
}

} // namespace KycScreens
