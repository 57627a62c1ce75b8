#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;
class ViewController;

// The price-alert screens as the composition root installs them.
namespace AlertScreens {
using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// The route screens: the alert symbol picker.
QList<QPair<QString, Factory>> routeScreens();
// The alerts of one symbol (no symbol: an empty page that sends nothing).
ViewController *makeSymbolAlerts(const std::optional<QuotationSymbolModel> &symbol);
} // namespace AlertScreens
