/*
 * Supplies the Home tab with its ways out and with the sections that other areas own. Two sets are
 * installed one after the other: hooks for links, settings and the server's time zone, then
 * sections for vouchers, profit posts, the ranking popup and the next-step guide. Home handles the
 * section views as plain widgets, so each function that receives one casts it back to its real
 * type and ignores a view of another kind.
 */
#include "HomeWiring.h"

#include "class/community/model/ProfitPostModel.h"
#include "class/community/popup/ProfitRankingPopup.h"
#include "class/community/view/HomeProfitPostView.h"
#include "class/home/controller/HomePopupSequence.h"
#include "class/home/controller/HomeScreens.h"
#include "class/home/controller/HomeViewController.h"
#include "class/home/controller/news/NewsViewController.h"
#include "class/invite/manager/IntroducerManager.h"
#include "class/invite/view/HomeIntroducerPathView.h"
#include "class/reward/popup/VoucherPopup.h"
#include "class/user/controller/UserScreens.h"
#include "network/JsonModel.h"
#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

#include <QJsonArray>

#include "platform/AppConfig.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "router/RouterHost.h"
#include <QPointer>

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
    hooks.openNotificationSettings = &UserScreens::openNotificationSettings;
    const QByteArray zone =
        AppConfig::shared().value(QStringLiteral("server/timeZone"), QStringLiteral("UTC")).toString().toUtf8();
    // An unknown zone name from the configuration gives an invalid QTimeZone, and UTC is used in
    // its place; a missing setting already defaults to "UTC".
    hooks.serverZone = QTimeZone(zone).isValid() ? QTimeZone(zone) : QTimeZone::utc();
    HomeScreens::install(std::move(hooks));
    // Armed only once the hooks are installed, so that the launch sequence finds them.
    HomePopupSequence::armForLaunch();

    // Starts from the sections already installed and changes only the ones set here; a fresh
    // object would wipe entries that another area had put in.
    HomeScreens::Sections sections = HomeScreens::sections();
    sections.requestVoucherPopup = &VoucherPopup::requestIndexVouchersOnce;
    // The profit posts' ticker and the profit-ranking reward popup of the Community area.
    sections.makeProfitPostView = [](QWidget *parent) -> QWidget * { return new HomeProfitPostView(parent); };
    sections.setProfitPosts = [](QWidget *view, const QJsonArray &posts) {
        auto *ticker = qobject_cast<HomeProfitPostView *>(view);
        if (!ticker)
            return;
        QList<ProfitPostModel> models;
        for (const QJsonValue &post : posts) {
            // An entry that is not an object or does not parse is skipped and the rest keep their
            // order: of five posts with one plain string and one unreadable object, three reach
            // the ticker.
            if (const auto model =
                    post.isObject() ? JsonModel::fromJson<ProfitPostModel>(post.toObject()) : std::nullopt)
                models.append(*model);
        }
        ticker->setProfitPosts(models);
    };
    sections.adjustProfitPosts = [](QWidget *view) {
        if (auto *ticker = qobject_cast<HomeProfitPostView *>(view))
            ticker->adjustWhenAppear();
    };
    sections.requestProfitRankingPopup = [] {
        ProfitRankingPopup::request([](std::optional<ProfitRankingPopupModel> record) {
            // A session whose user record has not come yet keys its flag with "UNLOGIN".
            const auto user = UserSession::shared().user();
            if (record)
                ProfitRankingPopup::presentOnce(*record, user ? user->id : QString());
        });
    };
    // The next-step guide: shown while the introducer holds a step; the bar follows each change of it.
    sections.introducerPresent = [] { return IntroducerManager::shared().model().has_value(); };
    sections.makeIntroducerView = [](QWidget *parent) -> QWidget * {
        auto *bar = new HomeIntroducerPathView(HomeIntroducerPathView::Variant::home, parent);
        // The guard turns null when the bar is destroyed, so a notification that still arrives
        // then is ignored.
        QPointer<HomeIntroducerPathView> guard(bar);
        NotificationCenter::addNotificationObserver(bar, CommonNotificationType::introducerChanged,
                                                    [guard](const Notification &) {
                                                        // The current model is read from the manager, not
                                                        // from the notification, so the bar gets the latest
                                                        // state even when several changes follow each other
                                                        // closely. An empty model is passed on too.
                                                        if (guard)
                                                            guard->setModel(IntroducerManager::shared().model());
                                                    });
        return bar;
    };
    HomeScreens::installSections(std::move(sections));
}

void uninstall()
{
    // Both sets are replaced by empty ones, which also drops sections that other areas had added.
    HomeScreens::install({});
    HomeScreens::installSections({});
}

QStringList missingHooks()
{
    return HomeScreens::missingHooks();
}

} // namespace HomeWiring
