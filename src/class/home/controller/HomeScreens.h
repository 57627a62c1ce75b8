#pragma once

#include "tool/router/RouterType.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

// What the Home tab needs from the composition root.
namespace HomeScreens {

struct Hooks
{
    // A server link (banner, notice, menu, article) through the router's link decision.
    std::function<void(const QString &link)> openURL;
    // A route of the table with its query.
    std::function<void(RouterType type, const std::optional<QString> &query)> openType;
    // An app link opened as it stands (task and message buttons).
    std::function<void(const QString &link)> openAppURL;
    // The system's opener for an address the update button was allowed to open.
    std::function<void(const QUrl &url)> openExternalURL;
    // The system settings of the app's notifications.
    std::function<void()> openNotificationSettings;
    // The zone the server draws its ranking periods in.
    QTimeZone serverZone = QTimeZone::utc();
};
const Hooks &hooks();
void install(Hooks hooks);

// Sections of the Home header and popups that other areas own. An empty factory leaves its section out.
struct Sections
{
    // The profit-post carousel: made once per screen, then handed the posts of every load.
    std::function<QWidget *(QWidget *parent)> makeProfitPostView;
    std::function<void(QWidget *view, const QJsonArray &posts)> setProfitPosts;
    // Brings the carousel back in line when the screen reappears.
    std::function<void(QWidget *view)> adjustProfitPosts;
    // The next-step guide bar: whether a guide is there now, and its view (made once per screen).
    std::function<bool()> introducerPresent;
    std::function<QWidget *(QWidget *parent)> makeIntroducerView;
    // The popups of the launch sequence that other areas show.
    std::function<void()> requestProfitRankingPopup;
    std::function<void()> requestVoucherPopup;
};
const Sections &sections();
void installSections(Sections sections);

// Hooks nobody installed, for the launch's log.
QStringList missingHooks();

} // namespace HomeScreens
