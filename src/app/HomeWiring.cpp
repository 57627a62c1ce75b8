#include "HomeWiring.h"

#include "class/home/controller/HomePopupSequence.h"
#include "class/home/controller/HomeScreens.h"
#include "class/home/controller/HomeViewController.h"
#include "class/home/controller/news/NewsViewController.h"
#include "class/reward/popup/VoucherPopup.h"
#include "platform/AppConfig.h"
#include "platform/Logging.h"
#include "router/RouteScreens.h"
#include "router/RouterHost.h"
#include "router/Router.h"

namespace HomeWiring {

void installScreens(RouteScreens &screens)
{
    screens.setFactory(QStringLiteral("HomeViewController"),
                       [](const QVariantMap &) -> QWidget * { return new HomeViewController; });
    screens.setFactory(QStringLiteral("NewsViewController"),
                       [](const QVariantMap &) -> QWidget * { return new NewsViewController; });
}

void installServices()
{
    HomeScreens::Hooks hooks;
    hooks.openURL = [](const QString &link) { Router::openURL(link); };
    hooks.openType = [](RouterType type, const std::optional<QString> &query) { Router::openType(type, query); };
    hooks.openAppURL = [](const QString &link) { Router::openURL(link); };
    hooks.openExternalURL = [](const QUrl &url) { Router::host().openExternalURL(url); };
    hooks.openNotificationSettings = [] {
        Logger::write(LogLevel::Info, {QStringLiteral("notification settings: the desktop's own")});
    };
    const QByteArray zone =
        AppConfig::shared().value(QStringLiteral("server/timeZone"), QStringLiteral("UTC")).toString().toUtf8();
    hooks.serverZone = QTimeZone(zone).isValid() ? QTimeZone(zone) : QTimeZone::utc();
    HomeScreens::install(std::move(hooks));

    HomeScreens::Sections sections = HomeScreens::sections();
    sections.requestVoucherPopup = &VoucherPopup::requestIndexVouchers;
    HomeScreens::installSections(std::move(sections));
}

void uninstall()
{
    HomeScreens::install({});
    HomeScreens::installSections({});
}

QStringList missingHooks()
{
    return HomeScreens::missingHooks();
}

} // namespace HomeWiring
