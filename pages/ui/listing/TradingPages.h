#pragma once

#include <QVariantMap>

class QWidget;

namespace lumen {

class ModuleContext;

// The trading and ranking pages by route name: profit posts, ranking, trade data, following, the trade data
// record and the trade statistics; nothing for another route.
QWidget *makeTradingPage(const QString &routeName, ModuleContext *context, const QVariantMap &parameters);

} // namespace lumen
