/*
 * Checks the decisions taken before a user reaches the deposit or withdrawal screens. The first
 * two tests call the EntryCheck functions directly with tables of input. The others enter through
 * Router with a ShellFixture, which supplies the user, the identity status and the bonus state,
 * records requests in its fake api and writes what the host was asked to do into one event list. A
 * flow test sets that state first, opens the route, answers the recorded request by its index and
 * then compares the event list.
 */
#include "tool/router/EntryCheck.h"
#include "ShellFakes.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Id and name are fixed because the cases differ only in which contact is bound; an empty string
// stands for one that is not.
SessionUser user(const char *email, const char *mobile)
{
    return SessionUser{QStringLiteral("42"), QStringLiteral("Ann"), QLatin1String(email), QLatin1String(mobile)};
}

TEST(EntryCheck, BindingAndIdentityTable)
{
    using B = EntryCheck::Binding;
    using I = EntryCheck::Identity;
    struct Case
    {
        const char *label;
        std::optional<QString> status;
        std::optional<SessionUser> who;
        B binding;
        I identity;
    };
    // Email is checked before mobile, so a user with neither is sent to bind the email.
    // PENDING_REVIEW and APPROVED settle the identity whatever the user looks like: the pending
    // row has no user at all, the approved row has nothing bound. With the other statuses here,
    // including REJECTED and the lower-case spelling, the user's binding decides, and a fully
    // bound user gets the form.
    const Case cases[] = {
        {"no user, no kyc", std::nullopt, std::nullopt, B::noUser, I::noUser},
        {"neither bound", std::nullopt, user("", ""), B::bindEmail, I::bindEmail},
        {"mobile missing", QString(), user("a@b.c", ""), B::bindMobile, I::bindMobile},
        {"bound, no kyc", std::nullopt, user("a@b.c", "1"), B::bound, I::kycForm},
        {"pending review", QStringLiteral("PENDING_REVIEW"), std::nullopt, B::noUser, I::reviewPopup},
        {"approved", QStringLiteral("APPROVED"), user("", ""), B::bindEmail, I::approved},
        {"rejected", QStringLiteral("REJECTED"), user("a@b.c", "1"), B::bound, I::kycForm},
        {"lower case is unknown", QStringLiteral("approved"), user("a@b.c", "1"), B::bound, I::kycForm},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(EntryCheck::binding(c.who), c.binding);
        EXPECT_EQ(EntryCheck::identity(c.status, c.who), c.identity);
    }
    // An unknown deposit state is treated like no deposit, so the channels open only on a definite
    // true.
    EXPECT_EQ(EntryCheck::withdrawal(std::nullopt), EntryCheck::Withdrawal::depositFirstPopup);
    EXPECT_EQ(EntryCheck::withdrawal(false), EntryCheck::Withdrawal::depositFirstPopup);
    EXPECT_EQ(EntryCheck::withdrawal(true), EntryCheck::Withdrawal::openChannels);
}

TEST(EntryCheck, ReplyTables)
{
    const QJsonObject activity{{QStringLiteral("firstDeposit"), true}};
    struct DepositCase
    {
        const char *label;
        ShellReply reply;
        bool page;
        bool event;
    };
    // The page needs code 200 and an object as data. The server error row carries the same
    // activity as the first row, which shows that the code alone can refuse it. The event further
    // needs firstDeposit to be true.
    const DepositCase deposits[] = {
        {"activity", {200, {}, activity}, true, true},
        {"no first deposit", {200, {}, QJsonObject{{QStringLiteral("firstDeposit"), false}}}, true, false},
        {"server error", {500, QStringLiteral("busy"), activity}, false, false},
        {"list data", {200, {}, QJsonArray{}}, false, false},
        {"transport", {-1, QStringLiteral("offline"), {}}, false, false},
    };
    for (const DepositCase &c : deposits) {
        SCOPED_TRACE(c.label);
        const auto d = EntryCheck::deposit(c.reply);
        EXPECT_EQ(d.activityPage, c.page);
        EXPECT_EQ(d.firstDepositEvent, c.event);
    }

    const auto channel = [](const char *type) { return QJsonObject{{QStringLiteral("type"), QLatin1String(type)}}; };
    struct ChannelCase
    {
        const char *label;
        QJsonValue data;
        EntryCheck::Channels::Kind kind;
        QStringList types;
    };
    // Matching is case-sensitive and keeps the order of the reply, so EPAY, BANK, ZOTA becomes
    // EPAY, ZOTA. One malformed entry discards the whole reply: in the last row the valid EPAY is
    // dropped because of the 3 beside it.
    const ChannelCase channels[] = {
        {"epay, other, zota",
         QJsonArray{channel("EPAY"), channel("BANK"), channel("ZOTA")},
         EntryCheck::Channels::list,
         {"EPAY", "ZOTA"}},
        {"single epay", QJsonArray{channel("EPAY")}, EntryCheck::Channels::single, {"EPAY"}},
        {"only other", QJsonArray{channel("BANK")}, EntryCheck::Channels::nothing, {}},
        {"lower case", QJsonArray{channel("epay")}, EntryCheck::Channels::nothing, {}},
        {"not a list", QJsonObject{}, EntryCheck::Channels::nothing, {}},
        {"entry not an object", QJsonArray{channel("EPAY"), 3}, EntryCheck::Channels::nothing, {}},
    };
    for (const ChannelCase &c : channels) {
        SCOPED_TRACE(c.label);
        const auto out = EntryCheck::channels(ShellReply{200, {}, c.data});
        EXPECT_EQ(out.kind, c.kind);
        QStringList types;
        for (const QJsonValue &v : out.kept)
            types.append(v[QStringLiteral("type")].toString());
        EXPECT_EQ(types, c.types);
    }
    const auto list = EntryCheck::channels(ShellReply{200, {}, QJsonArray{channel("EPAY"), channel("ZOTA")}});
    // The first kept channel is preselected. The second may lack the key altogether, since
    // toBool() on an undefined value gives false.
    EXPECT_TRUE(list.kept[0][QStringLiteral("u_selectFlag")].toBool());
    EXPECT_FALSE(list.kept[1][QStringLiteral("u_selectFlag")].toBool());
}

TEST(EntryCheck, DepositFlow)
{
    struct Case
    {
        const char *label;
        std::optional<SessionUser> who;
        std::optional<ShellReply> reply; // none: no request expected
        QStringList events;
        QStringList analytics;
    };
    const QJsonObject firstTime{{QStringLiteral("firstDeposit"), true}};
    const QJsonObject again{{QStringLiteral("firstDeposit"), false}};
    // A missing binding or user ends the flow before any request, and without a user no screen
    // opens either. Once a request is sent, busy and idle bracket it, and a failed reply still
    // leads to the plain deposit screen.
    const Case cases[] = {
        {"mobile missing", user("a@b.c", ""), std::nullopt, {"push BindMobileViewController"}, {}},
        {"neither bound", user("", ""), std::nullopt, {"push BindEmailViewController"}, {}},
        {"no user loaded", std::nullopt, std::nullopt, {}, {}},
        {"first deposit",
         user("a@b.c", "1"),
         ShellReply{200, {}, firstTime},
         {"busy", "idle", "push FirstDepositViewController info={\"firstDeposit\":true}"},
         {"first_deposit"}},
        {"activity without first deposit",
         user("a@b.c", "1"),
         ShellReply{200, {}, again},
         {"busy", "idle", "push FirstDepositViewController info={\"firstDeposit\":false}"},
         {}},
        {"server error",
         user("a@b.c", "1"),
         ShellReply{500, QStringLiteral("busy"), {}},
         {"busy", "idle", "push DepositViewController"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new fixture for each case, so events and requests start out empty.
        ShellFixture shell(true);
        shell.session->userValue = c.who;
        Router::openURL(QStringLiteral("tallyvane://qmz/account/recharge"));
        if (c.reply) {
            // Asserted, not just expected, because reply(0) below needs a recorded request to
            // answer.
            ASSERT_EQ(shell.api->paths(), QStringList{QStringLiteral("GET /activity/deposit/info")});
            shell.api->reply(0, *c.reply);
        } else {
            EXPECT_TRUE(shell.api->sent.empty());
        }
        EXPECT_EQ(shell.host->events, c.events);
        QStringList analytics;
        // The attribution events, which carry no values here.
        for (const QString &line : shell.sdkJournal->filter(QStringLiteral("attribution.event "))) {
            EXPECT_TRUE(line.endsWith(QLatin1String(" keys="))) << line.toStdString();
            // The event name is the second word: "attribution.event first_deposit keys=" gives
            // "first_deposit".
            analytics.append(line.section(u' ', 1, 1));
        }
        EXPECT_EQ(analytics, c.analytics);
    }
    // Logged out, the entry asks for the login and does nothing else at the host.
    ShellFixture loggedOut(false);
    Router::shared().recharge();
    EXPECT_EQ(loggedOut.host->events, QStringList{QStringLiteral("login")});
}

TEST(EntryCheck, WithdrawalFlow)
{
    // BANK sits between the two supported types to show that filtering closes the gap in the list
    // handed to the screen.
    const QJsonArray three{QJsonObject{{QStringLiteral("type"), QStringLiteral("EPAY")}},
                           QJsonObject{{QStringLiteral("type"), QStringLiteral("BANK")}},
                           QJsonObject{{QStringLiteral("type"), QStringLiteral("ZOTA")}}};
    const QJsonArray single{QJsonObject{{QStringLiteral("type"), QStringLiteral("EPAY")}}};
    struct Case
    {
        const char *label;
        std::optional<QString> kyc;
        std::optional<bool> finished;
        std::optional<ShellReply> reply;
        QStringList events;
    };
    // The popup lines give the title and then the button labels in order, which is also the order
    // of the popup's actions.
    const QString review = QStringLiteral("popup Tips [Got it！]");
    const QString depositFirst = QStringLiteral("popup Tips [Cancel|Deposit now]");
    // Identity comes before the deposit state: the pending row has finished set to true and still
    // gets the review popup. Channels are requested only when approved and deposited. Two kept
    // channels open the choice screen with the first one selected, a single one goes straight to
    // the withdrawal screen. Unlike a deposit, a failed request opens nothing after idle. The JSON
    // can be compared as text because QJsonObject keeps its keys sorted.
    const Case cases[] = {
        {"pending review ignores bonus", QStringLiteral("PENDING_REVIEW"), true, std::nullopt, {review}},
        {"rejected", QStringLiteral("REJECTED"), true, std::nullopt, {"push OpenLiveUserInfoFillViewController"}},
        {"no kyc, bound user", std::nullopt, true, std::nullopt, {"push OpenLiveUserInfoFillViewController"}},
        {"approved, no bonus info", QStringLiteral("APPROVED"), std::nullopt, std::nullopt, {depositFirst}},
        {"approved, not deposited", QStringLiteral("APPROVED"), false, std::nullopt, {depositFirst}},
        {"three channels",
         QStringLiteral("APPROVED"),
         true,
         ShellReply{200, {}, three},
         {"busy", "idle",
          "push WithdrawalChannelViewController "
          "orv_datas=[{\"type\":\"EPAY\",\"u_selectFlag\":true},{\"type\":\"ZOTA\"}]"}},
        {"single channel",
         QStringLiteral("APPROVED"),
         true,
         ShellReply{200, {}, single},
         {"busy", "idle", "push WithdrawalViewController channel={\"type\":\"EPAY\"}"}},
        {"failed channel request",
         QStringLiteral("APPROVED"),
         true,
         ShellReply{-1, QStringLiteral("offline"), {}},
         {"busy", "idle"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ShellFixture shell(true);
        shell.session->userValue = user("a@b.c", "1");
        const auto kyc = c.kyc;
        const auto finished = c.finished;
        shell.accounts.kyc = kyc;
        shell.bonusInfo.finished = finished;
        Router::openURL(QStringLiteral("tallyvane://qmz/account/withdrawal"));
        if (c.reply) {
            ASSERT_EQ(shell.api->paths(), QStringList{QStringLiteral("GET /pay/withdraw/common/channel")});
            shell.api->reply(0, *c.reply);
        } else {
            EXPECT_TRUE(shell.api->sent.empty());
        }
        EXPECT_EQ(shell.host->events, c.events);
    }
}

TEST(EntryCheck, DepositNowRunsTheWholeDepositEntry)
{
    ShellFixture shell(true);
    // The email is the missing contact here, so the screen pushed at the end can be traced to the
    // binding check.
    shell.session->userValue = user("", "1");
    shell.accounts.kyc = QStringLiteral("APPROVED");
    Router::shared().withdrawal();
    ASSERT_EQ(shell.host->popups.size(), 1u);
    // Action 1 is "Deposit now", after "Cancel" at 0. Running its block stands in for the tap.
    shell.host->popups[0].actions.at(1).block();
    // The binding check of the deposit entry runs first.
    EXPECT_EQ(shell.host->events.last(), QStringLiteral("push BindEmailViewController"));
}

TEST(EntryCheck, WithdrawalScreenGoesToTheScreenThatAsked)
{
    ShellFixture shell(true);
    shell.session->userValue = user("a@b.c", "1");
    shell.accounts.kyc = QStringLiteral("APPROVED");
    shell.bonusInfo.finished = true;
    Router::shared().withdrawal();
    // The asking screen goes away before the reply: nothing is pushed anywhere.
    shell.host->stack.clear();
    // A different screen takes the front place, so a reply delivered to whatever is on top would
    // show up as a push.
    shell.host->stack.push_back(FakeRouterHost::makeScreen(QStringLiteral("TradeViewController")));
    shell.api->reply(0, ShellReply{200, {}, QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("ZOTA")}}}});
    // The single ZOTA channel would otherwise open the withdrawal screen. With its asker gone the
    // reply leaves no trace, not even the idle that normally follows busy.
    EXPECT_EQ(shell.host->events, QStringList{QStringLiteral("busy")});
}

} // namespace
