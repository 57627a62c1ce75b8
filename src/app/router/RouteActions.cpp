/*
 * Turns a parsed link into what the app does for it. perform picks the branch by route type, and
 * each branch ends in one of two ways: it returns a new screen that is not yet shown, or it acts
 * through the router host and returns nullptr. So nullptr also covers a link that lacks a
 * parameter or is not allowed. Branches that need a user ask the login gate before they create or
 * open anything, and those that push for themselves look up the front screen first. Warnings and
 * toasts additionally require that the link came from the app's own code.
 */
#include "RouteActions.h"

#include "RouteScreens.h"
#include "Router.h"
#include "RouterHost.h"
#include "network/LinkQuery.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "tool/router/LinkPolicy.h"

#include <QJsonDocument>

namespace {

// The position in this list is the tab index given to the host, so "trade" selects 2 and "mine"
// selects 4. The order has to match the tab bar's.
const QStringList tabNames{QStringLiteral("home"), QStringLiteral("quotation"), QStringLiteral("trade"),
                           QStringLiteral("community"), QStringLiteral("mine")};

void gatedPage(OrvantelPage page)
{
    if (Router::passLoginGate())
        Router::host().openPage(page);
}

// The link's parameters again as a query, each one escaped.
QString queryOf(const QMap<QString, QString> &parameters)
{
    // The map is sorted by key, so the pairs come out in key order and not in the order of the
    // link: a "tab" parameter follows a "period" one.
    QStringList pairs;
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        pairs << LinkQuery::pair(it.key(), it.value());
    return pairs.join(u'&');
}

QString quodetailQuery(const QString &symbolCode)
{
    return LinkQuery::pair(QStringLiteral("symbolCode"), symbolCode);
}

} // namespace

std::function<AttributedString(const QJsonObject &)> &RouteActions::warningNoticeText()
{
    // The function is returned by reference, so another module can assign its own wording; this
    // default serves until then. It joins the parts that are non-empty strings: direction "up", an
    // empty compareOperator and price "1.2" give "up 1.2". A price sent as a JSON number is left
    // out, since it is not a string.
    static std::function<AttributedString(const QJsonObject &)> text = [](const QJsonObject &alert) {
        QStringList parts;
        for (const char *key : {"direction", "compareOperator", "price"}) {
            const QJsonValue value = alert.value(QLatin1String(key));
            if (value.isString() && !value.toString().isEmpty())
                parts.append(value.toString());
        }
        return AttributedString(parts.join(u' '));
    };
    return text;
}

// A screen returned from here still has to be shown. The routes that push, open a page or show a
// popup themselves return nullptr, so that nothing is shown twice.
QWidget *RouteActions::perform(RouterType type, const RouteContext &context)
{
    if (const QString tag = RouterTypes::logTag(type); !tag.isEmpty())
        LOG(LogLevel::Info, tag);

    // There is no default branch, so compilers can point out a route type added without a case.
    switch (type) {
    case RouterType::tab:
        return tab(context);
    case RouterType::web:
        return web(context);
    case RouterType::login:
    case RouterType::register_:
        return account(type);
    case RouterType::setting:
        return RouteScreens::shared().create(QStringLiteral("SettingViewController"));
    case RouterType::language:
        return RouteScreens::shared().create(QStringLiteral("LanguageSettingViewController"));
    case RouterType::aboutus:
        return RouteScreens::shared().create(QStringLiteral("AboutUsViewController"));
    case RouterType::service:
        return RouteScreens::shared().create(QStringLiteral("ServiceListViewController"));
    case RouterType::color:
        return RouteScreens::shared().create(QStringLiteral("QuotationSettingColorViewController"));
    case RouterType::livingList:
        return RouteScreens::shared().create(QStringLiteral("LiveListViewController"));
    case RouterType::feedback:
        gatedPage(OrvantelPage::feedBackPage);
        return nullptr;
    // The four message routes open the same page without a query, so the page is not told which of
    // them was used.
    case RouterType::msgcenter:
    case RouterType::msglist:
    case RouterType::msgnotice:
    case RouterType::msgdetail:
        gatedPage(OrvantelPage::msg);
        return nullptr;
    case RouterType::statistics:
        gatedPage(OrvantelPage::tradeStatisticPage);
        return nullptr;
    case RouterType::redpackage:
        gatedPage(OrvantelPage::redpackage);
        return nullptr;
    case RouterType::msgBonus:
        gatedPage(OrvantelPage::bonusRecordPage);
        return nullptr;
    case RouterType::invite:
        gatedPage(OrvantelPage::inviteHomePage);
        return nullptr;
    // This page route does not ask for a login here, unlike the other embedded pages above.
    case RouterType::rank:
        // Every ranking is the page module's; the link's query (its tab, its period) goes on to the page.
        Router::host().openPageWithQuery(OrvantelPage::rankingPage, queryOf(context.url.parameters()));
        return nullptr;
    case RouterType::userinfo:
        gatedPush(QStringLiteral("UserInfoViewController"));
        return nullptr;
    case RouterType::setpwd:
        gatedPush(QStringLiteral("EditPwdViewController"));
        return nullptr;
    case RouterType::mt5:
        gatedPush(QStringLiteral("MetaTrader5ViewController"));
        return nullptr;
    // The same screen as for setpwd; the mt5 field tells it which password is meant.
    case RouterType::mt5pwd:
        gatedPush(QStringLiteral("EditPwdViewController"), {{QStringLiteral("mt5"), true}});
        return nullptr;
    case RouterType::quoadd:
        gatedPush(QStringLiteral("QuotationAddWatchViewController"));
        return nullptr;
    case RouterType::history:
        gatedPush(QStringLiteral("CapitalRecordViewController"));
        return nullptr;
    case RouterType::warningPage:
        gatedPush(QStringLiteral("WarningAlertViewController"));
        return nullptr;
    case RouterType::floating:
        gatedPush(QStringLiteral("FloatingWindowViewController"));
        return nullptr;
    case RouterType::task:
        gatedPush(QStringLiteral("TaskViewController"));
        return nullptr;
    case RouterType::pointsMall:
        gatedPush(QStringLiteral("IntegralMallViewController"));
        return nullptr;
    case RouterType::myGeniusOrder:
        gatedPush(QStringLiteral("GeniusMyOrderViewController"));
        return nullptr;
    case RouterType::quodetail:
        return withParameter(context, QStringLiteral("QuotationDetailViewController"), QStringLiteral("symbolCode"));
    case RouterType::follow:
        return withParameter(context, QStringLiteral("FollowDetailViewController"), QStringLiteral("followOrderId"));
    case RouterType::living:
        return withParameter(context, QStringLiteral("LiveViewController"), QStringLiteral("recordId"));
    // Both types lead to the same recharge flow, which the router runs itself.
    case RouterType::recharge:
    case RouterType::advert:
        if (Router::passLoginGate())
            Router::shared().recharge();
        return nullptr;
    case RouterType::withdrawal:
        if (Router::passLoginGate())
            Router::shared().withdrawal();
        return nullptr;
    case RouterType::card:
    case RouterType::reaudit:
    case RouterType::wiaudit:
    case RouterType::open:
        return nullptr;
    case RouterType::warning:
        warning(context);
        return nullptr;
    case RouterType::signin:
        signin();
        return nullptr;
    case RouterType::voutrade:
        if (Router::passLoginGate()) {
            // The sheet is a popup, so it goes to the popup queue and is not returned as a screen.
            // The host owns it from there.
            if (QWidget *sheet = RouteScreens::shared().create(QStringLiteral("VoucherSheetView")))
                Router::host().showPopupView(sheet, 1);
        }
        return nullptr;
    case RouterType::toast:
        toast(context);
        return nullptr;
    case RouterType::geniusInfo:
        geniusInfo(context);
        return nullptr;
    }
    return nullptr;
}

QWidget *RouteActions::tab(const RouteContext &context)
{
    QVariantMap logged;
    // The parameters are copied into a variant map because the log takes a QVariant.
    for (auto it = context.url.parameters().cbegin(); it != context.url.parameters().cend(); ++it)
        logged.insert(it.key(), it.value());
    LOG(LogLevel::Info, QVariant(logged));

    const auto name = context.url.parameter(QStringLiteral("tab"));
    if (!name)
        return nullptr;
    // An unknown name gives -1 and ends here, before any tab or stack is touched.
    const int index = static_cast<int>(tabNames.indexOf(*name));
    if (index < 0)
        return nullptr;
    RouterHost &host = Router::host();
    // The front screen is read once, before the tab changes, and the steps below keep working from
    // it.
    QWidget *front = host.topViewController();
    if (!front || !host.selectTab(front, index))
        return nullptr;
    host.popToRoot(front);

    const auto type = context.url.parameter(QStringLiteral("type"));
    if (!type)
        return nullptr;
    // The segment names depend on the class of that screen, and the position in the list is the
    // segment index. For TradeViewController "pending" gives 1, while "news" is not in its list,
    // gives -1 and selects nothing. A screen of another class has an empty list, so its type is
    // ignored.
    const QString screenClass = RouteScreens::className(front);
    QStringList segments;
    if (screenClass == QLatin1String("CommunityViewController"))
        segments = {QStringLiteral("living"), QStringLiteral("analysis"), QStringLiteral("news")};
    else if (screenClass == QLatin1String("TradeViewController"))
        segments = {QStringLiteral("hold"), QStringLiteral("pending"), QStringLiteral("history")};
    const int position = static_cast<int>(segments.indexOf(*type));
    if (position >= 0)
        host.selectSegment(front, position);
    return nullptr;
}

QWidget *RouteActions::web(const RouteContext &context)
{
    const auto text = context.url.parameter(QStringLiteral("url"));
    if (!text || text->isEmpty())
        return nullptr;
    // The policy decides where the address may go, and the address it returns is the one used from
    // here on, not the text of the link.
    const LinkPolicy::Decision decision = LinkPolicy::webAddress(*text);
    switch (decision.action) {
    case LinkPolicy::Action::inAppPage:
        return RouteScreens::shared().create(
            QStringLiteral("WebViewController"),
            {{QStringLiteral("url"), decision.url}, {QStringLiteral("title"), QString()}});
    case LinkPolicy::Action::systemBrowser:
        Router::host().openExternalURL(decision.url);
        return nullptr;
    // An app route inside a web link is turned down like a refused address, so this parameter
    // cannot be used to start another route. The log gets the policy's loggable form and not the
    // raw text.
    case LinkPolicy::Action::appRoute:
    case LinkPolicy::Action::refused:
        LOG(LogLevel::Warning, QStringLiteral("web address refused"), LinkPolicy::loggable(*text));
        return nullptr;
    }
    return nullptr;
}

// Called for the login and register types. A user who is already logged in gets nullptr, so
// neither form opens over a running session.
QWidget *RouteActions::account(RouterType type)
{
    if (Router::isLoggedIn())
        return nullptr;
    QWidget *screen = RouteScreens::shared().create(
        type == RouterType::login ? QStringLiteral("LoginViewController") : QStringLiteral("RegisterViewController"));
    // The new form is told which screen was in front when the link opened; create may give
    // nothing, so this is checked first.
    if (screen)
        RouteScreens::setFromVc(screen, Router::host().topViewController());
    return screen;
}

QWidget *RouteActions::withParameter(const RouteContext &context, const QString &className, const QString &name)
{
    // Any non-empty value, as decoded from the link: the screen sends it on escaped and the server judges it.
    const auto value = context.url.parameter(name);
    if (!value || value->isEmpty())
        return nullptr;
    // The parameter's name is also the name of the screen's field: symbolCode=EURUSD in the link
    // becomes the field symbolCode with the value EURUSD.
    return RouteScreens::shared().create(className, {{name, *value}});
}

void RouteActions::gatedPush(const QString &className, const QVariantMap &fields)
{
    // The gate comes first, so without a login no screen is created. The front screen is checked
    // next, because a screen created with nowhere to push it would have no owner.
    if (!Router::passLoginGate())
        return;
    QWidget *front = Router::host().topViewController();
    if (!front)
        return;
    if (QWidget *screen = RouteScreens::shared().create(className, fields))
        Router::pushWithReturnPoint(front, screen);
}

void RouteActions::warning(const RouteContext &context)
{
    // Alert notices come from our own push handling; a link from outside cannot raise one.
    if (context.origin != RouteOrigin::app)
        return;
    const auto json = context.url.parameter(QStringLiteral("jsonParam"));
    const auto flag = context.url.parameter(QStringLiteral("detailFlag"));
    // Both parameters are required, and the JSON must be an object: malformed text or an array
    // such as [1] ends the route without a popup.
    if (!json || !flag)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(json->toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject alert = document.object();
    const QString symbolCode = alert.value(QStringLiteral("symbolCode")).toString();
    // A flag that reads as 1 goes straight to the symbol's page; any other value shows the notice
    // first and leaves the choice to the user. A missing symbolCode is an empty string here, which
    // quodetail answers with no screen.
    if (RouteURL::leadingInteger(*flag) == 1) {
        Router::openType(RouterType::quodetail, quodetailQuery(symbolCode));
        return;
    }
    RoutePopup popup;
    popup.title = symbolCode;
    popup.attributedContent = warningNoticeText()(alert);
    // The plain text is taken from the styled one, so both forms of the popup's content say the
    // same.
    popup.content = popup.attributedContent->string();
    popup.actions.push_back({localized(QStringLiteral("Btn_IKnow")), RoutePopup::ActionType::cancel, {}});
    popup.actions.push_back({localized(QStringLiteral("Message_SeaDetail")), RoutePopup::ActionType::sure,
                             [symbolCode]() { Router::openType(RouterType::quodetail, quodetailQuery(symbolCode)); }});
    popup.type = 0;
    Router::host().showPopup(popup);
}

void RouteActions::signin()
{
    if (!Router::passLoginGate())
        return;
    RouterHost &host = Router::host();
    QWidget *front = host.topViewController();
    if (!front)
        return;
    const QString signInClass = QStringLiteral("SignInViewController");
    // A sign-in screen already in the stack is returned to instead of stacking a second one. The
    // search ends at the first match, and the return right after popTo also keeps the loop from
    // going on over a stack that has just changed.
    for (QWidget *screen : host.navigationStack(front)) {
        if (RouteScreens::className(screen) == signInClass) {
            host.popTo(front, screen);
            return;
        }
    }
    if (QWidget *screen = RouteScreens::shared().create(signInClass))
        Router::pushWithReturnPoint(front, screen);
}

void RouteActions::toast(const RouteContext &context)
{
    // Toasts come from our own code only; a link from outside cannot put text on screen.
    if (context.origin != RouteOrigin::app)
        return;
    const auto text = context.url.parameter(QStringLiteral("toast"));
    if (!text)
        return;
    QWidget *front = Router::host().topViewController();
    // An empty text counts as no toast, and without a front screen there is nothing to show it
    // over.
    if (!front || text->isEmpty())
        return;
    Router::host().showToast(front, *text);
}

void RouteActions::geniusInfo(const RouteContext &context)
{
    const auto geniusId = context.url.parameter(QStringLiteral("geniusId"));
    if (!geniusId || geniusId->isEmpty())
        return;
    QVariantMap fields{{QStringLiteral("geniusId"), *geniusId}};
    const auto period = context.url.parameter(QStringLiteral("masterType"));
    // The period is optional and matched exactly: "WEEK" is passed on, while "week" or another
    // value is dropped and the page still opens without it.
    if (period && (*period == QLatin1String("WEEK") || *period == QLatin1String("MONTH")))
        fields.insert(QStringLiteral("masterType"), *period);
    // The front screen is checked before the new one is created, as in gatedPush, but no login is
    // asked for here.
    QWidget *front = Router::host().topViewController();
    if (!front)
        return;
    if (QWidget *screen = RouteScreens::shared().create(QStringLiteral("GeniusInfoViewController"), fields))
        Router::pushWithReturnPoint(front, screen);
}
