/*
 * Connects the price-alert screens to the router, the quotation detail page and the push notices
 * by handing each of them a callback. installScreens() sets them up, and uninstall() empties the
 * detail-page hook and the two hooks of the notification-off tip.
 */
#include "AlertWiring.h"

#include "base/navigation/NavigationController.h"
#include "class/alert/controller/AlertScreens.h"
#include "class/alert/view/NotificationOffTipView.h"
#include "class/alert/view/QuotationWarningNoticeText.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/user/controller/UserScreens.h"
#include "platform/DesktopNotifier.h"
#include "router/RouteActions.h"
#include "router/RouteScreens.h"

namespace AlertWiring {

void installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : AlertScreens::routeScreens())
        screens.setFactory(name, factory);
    // The alerts page is pushed on the navigation stack of the page that asked. Without a page, or
    // with one outside a navigation controller, nothing opens.
    QuotationDetailScreens::setOpenAlerts([](ViewController *from, const std::optional<QuotationSymbolModel> &symbol) {
        if (NavigationController *nav = from ? from->navigationController() : nullptr)
            nav->pushViewController(AlertScreens::makeSymbolAlerts(symbol), true);
    });
    // Notices reach the user only through the desktop's notification service.
    NotificationOffTipView::setNotificationCheck([] { return DesktopNotifier::freedesktopServiceAvailable(); });
    NotificationOffTipView::setOpenSystemSettings(&UserScreens::openNotificationSettings);
    RouteActions::warningNoticeText() = [](const QJsonObject &alert) {
        // A payload that cannot be read as the model becomes a default one, so the caller still
        // gets a text.
        const auto payload =
            JsonModel::fromJson<QuotationWarningNotificationModel>(alert).value_or(QuotationWarningNotificationModel{});
        return noticeAttributedText(payload);
    };
}

void uninstall()
{
    QuotationDetailScreens::setOpenAlerts({});
    NotificationOffTipView::setNotificationCheck({});
    NotificationOffTipView::setOpenSystemSettings({});
}

} // namespace AlertWiring
