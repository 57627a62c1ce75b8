/*
 * Creates the alert screens behind general types, so callers need not include the concrete
 * controllers.
 */
#include "AlertScreens.h"

#include "QuotationWarningViewController.h"
#include "WarningAlertViewController.h"

namespace AlertScreens {
QList<QPair<QString, Factory>> routeScreens()
{
    return {{QStringLiteral("WarningAlertViewController"),
             [](const QVariantMap &) -> QWidget * { return new WarningAlertViewController; }}};
}

ViewController *makeSymbolAlerts(const std::optional<QuotationSymbolModel> &symbol)
{
    // Built without a parent or symbol; the symbol follows construction.
    auto *screen = new QuotationWarningViewController;
    screen->symbol = symbol;
    return screen;
}
} // namespace AlertScreens
