#include "ApiOperations.h"
#include "BookInvariants.h"
#include "BrokerLinks.h"
#include "BrokerPages.h"
#include "CashbackOperations.h"
#include "CommunityOperations.h"
#include "DepositOperations.h"
#include "DetailOperations.h"
#include "FollowOperations.h"
#include "HomeOperations.h"
#include "InviteOperations.h"
#include "KLineHistory.h"
#include "LiveOperations.h"
#include "MarketOperations.h"
#include "MeOperations.h"
#include "OfflineOrderOperations.h"
#include "OrderOperations.h"
#include "RewardOperations.h"
#include "SandboxServer.h"
#include "StompBroker.h"
#include "TaskOperations.h"
#include "TradeOperations.h"
#include "TradePagesOperations.h"
#include "class/user/model/AppLanguage.h"
#include "network/GeneralParameters.h"
#include "network/H5Url.h"
#include "network/RequestContext.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/model/VouchersInfoModel.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/AwaitAnswer.h"
#include "support/core/SandboxLogin.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimeZone>

#include <gtest/gtest.h>

// The broker's answers on the real request road, with the operations installed together as the running sandbox
// has them.
namespace {

class BrokerRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
        RequestContext::shared().setTokenProvider([this] { return token; });
        token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        BrokerLinks::shareVoucher(api, rewards, detail, orders);
        BrokerLinks::shareDeposits(api, deposits, offline, trade, rewards);
        BrokerLinks::shareAccountState(trade, cashback, invitations, rewards);
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }
    std::pair<qint64, QString> send(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer.has_value());
        return answer ? std::pair{answer->code, answer->msg} : std::pair{qint64(-1), QString()};
    }
    QJsonObject dataOf(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer && answer->code == 200);
        return answer ? answer->data.envelope.data.toObject() : QJsonObject();
    }
    QJsonValue valueOf(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        return answer ? answer->data.envelope.data : QJsonValue();
    }
    // A page of the web base, as a browser gets it.
    QString pageAt(const QString &address)
    {
        QNetworkReply *reply = pages.get(QNetworkRequest(QUrl(address)));
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return {};
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200
                   ? QString::fromUtf8(reply->readAll())
                   : QString();
    }
    // A test hook of the broker, as curl posts it: the envelope's code.
    int hook(const QString &pathAndQuery)
    {
        QNetworkReply *reply = pages.post(QNetworkRequest(QUrl(server.baseUrl() + pathAndQuery)), QByteArray());
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return -1;
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).object()[QStringLiteral("code")].toInt();
    }
    QJsonObject firstNews()
    {
        const auto answer = awaitAnswer<CommonResponse>(ORVNetwork::newsList(QStringLiteral("MARKET"), 1));
        return answer ? answer->data.envelope.data.toArray().first().toObject() : QJsonObject();
    }

    SandboxServer server;
    ApiOperations api{server};
    StompBroker broker{&server};
    MarketOperations market{server, api};
    // The same order as the sandbox program's own start.
    LiveOperations live{server, api, market, &broker};
    HomeOperations home{server};
    CommunityOperations community{server, api};
    DepositOperations deposits{server, api};
    RewardOperations rewards{server, api};
    InviteOperations invitations{server, api, rewards};
    TradeOperations trade{server, api};
    FollowOperations follow{server, api, trade};
    TradePagesOperations tradePages{server, api, community, trade};
    DetailOperations detail{server, api, market};
    OrderOperations orders{server, api, trade};
    OfflineOrderOperations offline{server, api, &deposits};
    CashbackOperations cashback{server, api, rewards};
    MeOperations me{server, api};
    QNetworkAccessManager pages;
    QString token;
    QStringList toasts;
};

TEST_F(BrokerRoadTest, EachKindOfItemIsLikedByItsOwnList)
{
    struct Case
    {
        const char *label;
        qint64 id;
        CommonSocialType type;
        qint64 code;
    } cases[] = {
        {"a news story", 1000, CommonSocialType::news, 200},
        {"a live record", LiveOperations::kLivingId, CommonSocialType::live, 200},
        {"a market analysis", 9001, CommonSocialType::analyse, 200},
        {"an analysis that does not exist", 5, CommonSocialType::analyse, 400},
    };
    for (const Case &c : cases) {
        const auto [code, msg] = send(ORVNetwork::socialSupport(c.id, true, c.type));
        EXPECT_EQ(code, c.code) << c.label << ": " << msg.toStdString();
    }
}

TEST_F(BrokerRoadTest, ANewsLikeShowsInTheListAndCanBeTakenBack)
{
    const QJsonObject before = firstNews();
    ASSERT_FALSE(before.isEmpty());
    const qint64 id = before.value(QStringLiteral("id")).toInteger();
    ASSERT_FALSE(before.value(QStringLiteral("supportFlag")).toBool());

    EXPECT_EQ(send(ORVNetwork::socialSupport(id, true, CommonSocialType::news)).first, 200);
    const QJsonObject liked = firstNews();
    EXPECT_TRUE(liked.value(QStringLiteral("supportFlag")).toBool());
    EXPECT_EQ(liked.value(QStringLiteral("support")).toInt(), before.value(QStringLiteral("support")).toInt() + 1);

    EXPECT_EQ(send(ORVNetwork::socialSupport(id, false, CommonSocialType::news)).first, 200);
    const QJsonObject taken = firstNews();
    EXPECT_FALSE(taken.value(QStringLiteral("supportFlag")).toBool());
    EXPECT_EQ(taken.value(QStringLiteral("support")), before.value(QStringLiteral("support")));
    EXPECT_TRUE(toasts.isEmpty()) << toasts.join(u'|').toStdString();
}

// The transfer bonus offer ends at one moment: asked again later, it has that much less time left.
TEST_F(BrokerRoadTest, TheTransferOfferCountsDownToOneMoment)
{
    qint64 now = 1'800'000'000'000;
    deposits.clock = [&now] { return now; };
    struct Case
    {
        qint64 later;
        const char *left;
    } cases[] = {
        {0, "7200000"},
        {65'000, "7135000"},
        {7'135'000, "0"},
        {1'000, "0"},
    };
    for (const Case &c : cases) {
        now += c.later;
        EXPECT_EQ(dataOf(ORVNetwork::transferInfo())[QStringLiteral("nextTime")].toString(), QLatin1String(c.left))
            << c.later;
    }
}

// Every summary's "totalCash" is all the cash the invitations earned, whichever page asks.
TEST_F(BrokerRoadTest, TheInvitationSummariesAgreeOnTheTotalCash)
{
    const QString total = dataOf(ORVNetwork::inviterData())[QStringLiteral("totalCash")].toString();
    const QJsonObject month = dataOf(ORVNetwork::monthInviterData());
    EXPECT_FALSE(total.isEmpty());
    EXPECT_EQ(month[QStringLiteral("totalCash")].toString().toDouble(), total.toDouble());
    EXPECT_LT(month[QStringLiteral("monthTotalCash")].toString().toDouble(), total.toDouble())
        << "earlier months earned too";
}

// The user's own entry of today's profit ranking: the ranking page and the trade data page show the same place and
// profit.
TEST_F(BrokerRoadTest, TheOwnRankingEntryIsTheSameOnEveryPage)
{
    const QJsonObject own =
        dataOf(ORVNetwork::profitRankingList(0, 1, 20))[QStringLiteral("currentUserProfitInfo")].toObject();
    const QJsonObject info = dataOf(ORVNetwork::profitRankingInfo());
    ASSERT_FALSE(own.isEmpty());
    EXPECT_EQ(info[QStringLiteral("ranking")].toVariant().toString(), own[QStringLiteral("ranking")].toString());
    EXPECT_EQ(info[QStringLiteral("profit")].toString().toDouble(),
              own[QStringLiteral("profit")].toString().toDouble());
}

// A voucher position is the voucher's: the account's floating profit and margin are its cash positions' only.
TEST_F(BrokerRoadTest, TheCapitalCountsCashPositionsOnly)
{
    TradeOperations::Book &book = trade.book(MarketOperations::demoUser());
    const double bid = trade.quote(QStringLiteral("EURUSD"))->first;
    TradeOperations::Position cash;
    cash.orderId = 1;
    cash.symbol = QStringLiteral("EURUSD");
    cash.volume = 1;
    cash.openPrice = bid - 0.001; // 100 dollars up
    TradeOperations::Position voucher = cash;
    voucher.orderId = 0;
    voucher.voucherOrderNo = QStringLiteral("VO000001");
    voucher.openPrice = bid - 0.002;
    book.positions = {cash, voucher};

    const QJsonObject capital = dataOf(ORVNetwork::mtAccountCapital(book.accountId));
    EXPECT_EQ(capital[QStringLiteral("floatProfitLoss")].toString(), QStringLiteral("100.00"));
    EXPECT_EQ(capital[QStringLiteral("equity")].toString(), QStringLiteral("10100.00"));
    EXPECT_NEAR(capital[QStringLiteral("margin")].toString().toDouble(), (bid - 0.001) * 100000 / 100, 0.01);
    EXPECT_TRUE(booksHold(trade, book));
}

// The new-user voucher is one: once a voucher order took it, neither the popup nor the voucher lists offer it, and a
// second voucher order is refused.
TEST_F(BrokerRoadTest, AVoucherTradedWithIsOfferedNoMore)
{
    ASSERT_TRUE(valueOf(ORVNetwork::indexVouchers()).isObject());
    ASSERT_FALSE(valueOf(ORVNetwork::voucherSymbolList()).toArray().isEmpty());
    const auto pre = awaitAnswer<VouchersInfoModel>(ORVNetwork::voucherInfo(QStringLiteral("XAUUSD")));
    ASSERT_TRUE(pre && pre->code == 200 && pre->data.model);
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("XAUUSD");
    EXPECT_EQ(send(ORVNetwork::openVoucherOrder(order, *pre->data.model)).first, 200);
    EXPECT_TRUE(booksHold(trade, trade.book(MarketOperations::demoUser())));

    EXPECT_TRUE(valueOf(ORVNetwork::indexVouchers()).isNull()) << "the launch popup and Home";
    EXPECT_TRUE(valueOf(ORVNetwork::voucherSymbolList()).toArray().isEmpty()) << "the Markets sheet and bar";
    EXPECT_EQ(send(ORVNetwork::voucherInfo(QStringLiteral("XAUUSD"))).first, 400);
    EXPECT_EQ(send(ORVNetwork::openVoucherOrder(order, *pre->data.model)).first, 400);
    EXPECT_EQ(dataOf(ORVNetwork::bonusInfo(true))[QStringLiteral("registerVoucherBonus")].toString(), "0")
        << "Home's and Me's guide";
}

// The rankings tell one story: yesterday's launch popup is the user's row of yesterday's list; the master popup's
// week place is the user's place in the week's master ranking; a new nickname shows in the lists and the footer.
TEST_F(BrokerRoadTest, TheRankingsAgreeWithTheirPopupsAndFollowTheNickname)
{
    const QJsonObject popup = dataOf(ORVNetwork::profitRankingPopup());
    ASSERT_TRUE(popup[QStringLiteral("inRankingList")].toBool());
    const int place = popup[QStringLiteral("ranking")].toString().toInt();
    const QJsonArray yesterday =
        dataOf(ORVNetwork::profitRankingList(1, 1, 20))[QStringLiteral("profitRankingList")].toArray();
    ASSERT_GE(yesterday.size(), place);
    const QJsonObject row = yesterday.at(place - 1).toObject();
    EXPECT_EQ(row[QStringLiteral("userId")].toString(), api.demoUserId());
    EXPECT_EQ(row[QStringLiteral("profit")].toString().toDouble(),
              popup[QStringLiteral("profit")].toString().toDouble());
    double above = 1e12;
    for (const QJsonValue &r : yesterday) {
        const double profit = r[QStringLiteral("profit")].toString().toDouble();
        EXPECT_LE(profit, above) << "best first";
        above = profit;
    }

    const int week = dataOf(ORVNetwork::geniusEject())[QStringLiteral("weekRanking")].toInt();
    const QJsonArray masters =
        dataOf(ORVNetwork::geniusRanking(CommonRankingType::week))[QStringLiteral("rankingList")].toArray();
    ASSERT_GE(week, 1);
    ASSERT_GE(masters.size(), week);
    EXPECT_EQ(masters.at(week - 1)[QStringLiteral("userId")].toString(), api.demoUserId());

    ASSERT_EQ(send(ORVNetwork::updateUserInfo(std::nullopt, QStringLiteral("Ana Lopez"), std::nullopt)).first, 200);
    const QJsonObject today = dataOf(ORVNetwork::profitRankingList(0, 1, 20));
    EXPECT_EQ(today[QStringLiteral("currentUserProfitInfo")][QStringLiteral("nickname")].toString(), "Ana Lopez");
    const QJsonArray weekAgain =
        dataOf(ORVNetwork::geniusRanking(CommonRankingType::week))[QStringLiteral("rankingList")].toArray();
    EXPECT_EQ(weekAgain.at(week - 1)[QStringLiteral("nickname")].toString(), "Ana Lopez");
}

// Without a token the markets are a guest's; a token the broker no longer knows is an expired session, as on every
// other operation behind a login, not a guest.
TEST_F(BrokerRoadTest, TheWatchListTellsAGuestFromAnExpiredSession)
{
    market.setWatchList(MarketOperations::demoUser(), {QStringLiteral("XAUUSD")});
    const auto codes = [this](qint64 expectedCode) {
        const auto answer = awaitAnswer<CommonResponse>(ORVNetwork::watchList());
        EXPECT_TRUE(answer.has_value());
        QStringList out;
        if (!answer)
            return out;
        EXPECT_EQ(answer->code, expectedCode);
        for (const QJsonValue &symbol : answer->data.envelope.data.toArray())
            out << symbol[QStringLiteral("symbolCode")].toString();
        return out;
    };
    EXPECT_EQ(codes(200), QStringList{QStringLiteral("XAUUSD")}) << "signed in: the user's own list";
    const QString signedIn = token;
    token.clear();
    EXPECT_EQ(codes(200), market.watchList(MarketOperations::guestUser())) << "no token: the guest list";
    api.forgetSessions();
    token = signedIn;
    EXPECT_EQ(codes(402), QStringList()) << "a forgotten token: no list";
}

// Signed out, the page module sends no "Authorization" at all: a guest's request, as one with an empty header is.
TEST_F(BrokerRoadTest, AGuestsRequestWithoutTheTokenHeaderIsAnswered)
{
    QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/front/common/profitPost?pageNo=1&pageSize=10")));
    request.setRawHeader("GeneralParam", R"({"appType":"IOS","locale":"en"})");
    QNetworkReply *reply = pages.get(request);
    ASSERT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
    reply->deleteLater();
    const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
    EXPECT_EQ(envelope[QStringLiteral("code")].toInt(), 200)
        << envelope[QStringLiteral("msg")].toString().toStdString();
    EXPECT_FALSE(envelope[QStringLiteral("data")][QStringLiteral("list")].toArray().isEmpty());
}

// Every page the broker links to is there: a news story's own page, and the live share and teacher page.
TEST_F(BrokerRoadTest, TheLinkedPagesExist)
{
    const QJsonObject story = firstNews();
    const QString link = story[QStringLiteral("jumpURL")].toString();
    ASSERT_TRUE(link.startsWith(server.baseUrl() + QLatin1String(HomeOperations::ArticlePath))) << link.toStdString();
    EXPECT_TRUE(pageAt(link).contains(story[QStringLiteral("title")].toString().toHtmlEscaped()));
    EXPECT_TRUE(pageAt(server.baseUrl() + QLatin1String(BrokerPages::LiveSharePath)).contains("teacherPublicity"));

    // Every page of the web base that the app opens (the official website is the broker's own site, not ours).
    AppConfig::shared().setValue(QStringLiteral("endpoints/web"), QString(server.baseUrl() + QStringLiteral("/h5")));
    using C = H5Url::Case;
    const H5Url linked[] = {H5Url::certificate(QStringLiteral("JP")),
                            H5Url::liveShare(QStringLiteral("1024"), QStringLiteral("Teacher Lin")),
                            H5Url::liveTeacher(QStringLiteral("Teacher Lin")),
                            C::clientAgreement,
                            C::privacyAndCookie,
                            C::legalNotice,
                            C::riskDisclosure,
                            C::help,
                            C::inviteFriend,
                            C::qrcode,
                            C::session,
                            C::test,
                            C::guide,
                            C::tradeGuide,
                            C::transcationMatch,
                            C::vip,
                            C::aboutUs,
                            C::forex,
                            C::inviteRule,
                            C::inviteGuide};
    for (const H5Url &page : linked)
        EXPECT_FALSE(pageAt(page.text()).isEmpty()) << page.text().toStdString();
}

// The first deposit earns the bonus the activity promised for its amount and ends the offer; a later one earns
// nothing more.
TEST_F(BrokerRoadTest, TheFirstDepositEarnsItsBonusAndEndsTheOffer)
{
    const QString account = trade.book(MarketOperations::demoUser()).accountId;
    EXPECT_EQ(send(ORVNetwork::depositActivity()).first, 200);
    EXPECT_EQ(dataOf(ORVNetwork::mtAccountCapital(account))[QStringLiteral("cashBonusBalance")].toString(), "0");

    // 600 dollars reach the 500 tier: its 60 dollars of cash bonus.
    OfflineOrderOperations::Order &order = offline.add(true, QStringLiteral("VERIFY"), QStringLiteral("600"));
    ASSERT_EQ(hook(QStringLiteral("/sandbox/offline/status?status=SUCCESS&orderNo=") + order.orderNo), 200);
    const QJsonObject capital = dataOf(ORVNetwork::mtAccountCapital(account));
    EXPECT_EQ(capital[QStringLiteral("cashBonusBalance")].toString(), "60.00");
    EXPECT_EQ(capital[QStringLiteral("balance")].toString(), "10600.00");
    EXPECT_NE(send(ORVNetwork::depositActivity()).first, 200) << "the offer has ended";
    EXPECT_TRUE(dataOf(ORVNetwork::bonusInfo(true))[QStringLiteral("finishFirstDeposit")].toBool());

    EXPECT_TRUE(deposits.depositArrived(MarketOperations::demoUser(), QStringLiteral("1000"), QStringLiteral("101")));
    EXPECT_EQ(dataOf(ORVNetwork::mtAccountCapital(account))[QStringLiteral("cashBonusBalance")].toString(), "60.00");
}

// The bonus the activity page shows for an amount and a channel: the tier the amount reaches and the channel's own
// reward in percent.
TEST_F(BrokerRoadTest, TheFirstDepositBonusIsWhatTheActivityPageShows)
{
    const struct
    {
        const char *dollars, *channel;
        double bonus;
    } cases[] = {{"50", "101", 2.5},   {"100", "101", 15}, {"500", "101", 85},
                 {"1000", "101", 200}, {"600", "104", 60}, {"99.99", "105", 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(DepositOperations::firstDepositBonus(QLatin1String(c.dollars), QLatin1String(c.channel)),
                         c.bonus)
            << c.dollars << " through " << c.channel;
}

// The identity task of the cashback page and the invitation summary follow the identity review; the summary's
// cashback is the friends' cashback of the cashback page.
TEST_F(BrokerRoadTest, TheIdentityAndTheCashbackAgreeEverywhere)
{
    const auto identityTask = [this] {
        for (const QJsonValue &task : valueOf(ORVNetwork::cashBackRecommandTask()).toArray()) {
            if (task[QStringLiteral("name")].toString() == u"Verify identity")
                return task[QStringLiteral("status")].toString();
        }
        return QStringLiteral("missing");
    };
    EXPECT_EQ(identityTask(), "");
    EXPECT_FALSE(dataOf(ORVNetwork::inviterData())[QStringLiteral("kyc")].toBool());
    EXPECT_FALSE(dataOf(ORVNetwork::bonusInfo(true))[QStringLiteral("kyc")].toBool());
    trade.book(MarketOperations::demoUser()).identityStatus = QStringLiteral("APPROVED");
    EXPECT_EQ(identityTask(), "FINISH");
    EXPECT_TRUE(dataOf(ORVNetwork::inviterData())[QStringLiteral("kyc")].toBool());
    EXPECT_TRUE(dataOf(ORVNetwork::bonusInfo(true))[QStringLiteral("kyc")].toBool());

    EXPECT_EQ(dataOf(ORVNetwork::inviterData())[QStringLiteral("totalCashBack")].toString(),
              dataOf(ORVNetwork::cashBackInfo())[QStringLiteral("friendBonus")].toString());
}

// Profit posts come newest first, on every page, and each trader has one picture on all of them.
TEST_F(BrokerRoadTest, ProfitPostsAreNewestFirstAndEachTraderHasOnePicture)
{
    QHash<QString, QString> pictures;
    qint64 previous = QDateTime::currentMSecsSinceEpoch();
    for (qint64 page = 1; page <= 2; ++page) {
        const QJsonArray posts = dataOf(ORVNetwork::profitPostList(page))[QStringLiteral("list")].toArray();
        ASSERT_FALSE(posts.isEmpty());
        for (const QJsonValue &post : posts) {
            const QString name = post[QStringLiteral("nickname")].toString();
            const qint64 closed = post[QStringLiteral("closeTime")].toString().toLongLong();
            EXPECT_LT(closed, previous) << name.toStdString();
            previous = closed;
            const QString picture = post[QStringLiteral("profilePhoto")].toString();
            EXPECT_EQ(pictures.value(name, picture), picture) << name.toStdString();
            pictures.insert(name, picture);
        }
    }
}

// Every message is dated in the past, the newest first, on both pages of the announcements and of the promotions.
TEST_F(BrokerRoadTest, MessagesAreDatedInThePastNewestFirst)
{
    const struct
    {
        const char *name;
        std::function<ORVNetwork(qint64)> page;
    } lists[] = {{"announcements", [](qint64 n) { return ORVNetwork::noticeList(n); }},
                 {"promotions", [](qint64 n) { return ORVNetwork::messageList(QStringLiteral("PROMOTION"), n); }}};
    for (const auto &list : lists) {
        SCOPED_TRACE(list.name);
        double previous = double(QDateTime::currentMSecsSinceEpoch());
        for (qint64 page = 1; page <= 2; ++page) {
            const QJsonArray messages = dataOf(list.page(page))[QStringLiteral("list")].toArray();
            ASSERT_FALSE(messages.isEmpty());
            for (const QJsonValue &message : messages) {
                EXPECT_LT(message[QStringLiteral("time")].toDouble(), previous)
                    << message[QStringLiteral("title")].toString().toStdString();
                previous = message[QStringLiteral("time")].toDouble();
            }
        }
    }
}

// Me's menu, Home's entrances and the Markets categories answer in the language the app sends, for each language of
// its catalogue, and in English for any other (or none).
TEST_F(BrokerRoadTest, TheTextsAnswerInTheAppsLanguage)
{
    const struct
    {
        const char *locale;
        const char *meMenu; // the first entry of Me's menu, and the line under it
        const char *meLine;
        const char *homeEntrance; // the first of Home's entrances
        const char *category;     // the second category of the markets
    } cases[] = {
        {"en", "Capital records", "Deposits and withdrawals", "Deposit", "Metals"},
        {"zh-Hans", "资金记录", "入金与出金", "入金", "贵金属"},
        {"vi", "Lịch sử nạp rút", "Nạp tiền và rút tiền", "Nạp tiền", "Kim loại"},
        {"ja", "資金履歴", "入金と出金", "入金", "貴金属"},
        {"th", "ประวัติเงินทุน", "การฝากและถอนเงิน", "ฝากเงิน", "โลหะ"},
        {"de", "Kapitalverlauf", "Ein- und Auszahlungen", "Einzahlen", "Metalle"},
        {"it", "Storico fondi", "Depositi e prelievi", "Deposita", "Metalli"},
        {"es", "Historial de fondos", "Depósitos y retiros", "Depositar", "Metales"},
        {"hi", "फंड रिकॉर्ड", "जमा और निकासी", "डिपॉज़िट", "धातुएँ"},
        {"ms", "Rekod modal", "Deposit dan pengeluaran", "Deposit", "Logam"},
        {"ko", "자금 내역", "입금 및 출금", "입금", "금속"},
        {"pt-PT", "Histórico de fundos", "Depósitos e levantamentos", "Depositar", "Metais"},
        {"fr", "Capital records", "Deposits and withdrawals", "Deposit", "Metals"},
        {"", "Capital records", "Deposits and withdrawals", "Deposit", "Metals"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        GeneralParameters::setValue(QStringLiteral("locale"), QString::fromUtf8(c.locale));
        const QJsonValue me = valueOf(ORVNetwork::menu(QStringLiteral("MINE")))[0];
        EXPECT_EQ(me[QStringLiteral("menuName")].toString(), QString::fromUtf8(c.meMenu));
        EXPECT_EQ(me[QStringLiteral("desc")].toString(), QString::fromUtf8(c.meLine));
        EXPECT_EQ(valueOf(ORVNetwork::menu(QStringLiteral("INDEX")))[0][QStringLiteral("menuName")].toString(),
                  QString::fromUtf8(c.homeEntrance));
        EXPECT_EQ(valueOf(ORVNetwork::allCategorySymbolList())[1][QStringLiteral("categoryName")].toString(),
                  QString::fromUtf8(c.category));
    }
    // Home's notice and the broadcast on air's description, read from the same table.
    GeneralParameters::setValue(QStringLiteral("locale"), QStringLiteral("de"));
    EXPECT_EQ(valueOf(ORVNetwork::noticeIndex())[1][QStringLiteral("content")].toString(),
              QStringLiteral("Engere Gold-Spreads ab Montag"));
    GeneralParameters::setValue(QStringLiteral("locale"), QStringLiteral("ja"));
    const QJsonValue onAir = valueOf(ORVNetwork::recordDetail(LiveOperations::kLivingId));
    EXPECT_EQ(onAir[QStringLiteral("subheading")].toString(),
              QStringLiteral("中央銀行の発言と、金の今後の行方。チャットでご質問ください。"));
    GeneralParameters::setValue(QStringLiteral("locale"), QString());
}

// The announced broadcasts start at times of the sandbox's day clock: the same at every moment of a day, on the
// coming days, and one day later on the next.
TEST_F(BrokerRoadTest, TheAnnouncedBroadcastsStartOnTheDayClock)
{
    constexpr qint64 hour = 3600 * 1000, day = 24 * hour;
    // A day well away from the real clock: 4 March 2031, 00:00 UTC.
    const qint64 midnight = QDateTime(QDate(2031, 3, 4), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    const auto announced = [this](qint64 now) {
        KLineHistory::setNow(now);
        SandboxServer restarted;
        const quint16 port = restarted.start(0);
        LiveOperations again{restarted, api, market};
        QList<qint64> starts;
        const QJsonArray list =
            QJsonDocument::fromJson(pageAt(restarted.baseUrl() + QStringLiteral("/live/columnList")).toUtf8())
                .object()[QStringLiteral("data")]
                .toArray();
        for (const QJsonValue &r : list)
            starts.append(r[QStringLiteral("liveTime")].toString().toLongLong());
        KLineHistory::setNow(std::nullopt);
        return port ? starts : QList<qint64>();
    };
    const QList<qint64> early = announced(midnight + hour);
    ASSERT_FALSE(early.isEmpty());
    EXPECT_EQ(announced(midnight + 23 * hour), early) << "a restart later that day announces the same times";
    for (qint64 start : early) {
        EXPECT_GT(start, midnight + 23 * hour) << "announced for the coming days";
        EXPECT_LT(start, midnight + 7 * day);
    }
    QList<qint64> nextDay;
    for (qint64 start : early)
        nextDay.append(start + day);
    EXPECT_EQ(announced(midnight + day + 2 * hour), nextDay);
}

// The task centre's tabs, sections and missions, and a locked tab's note, answer in each language of the app's
// catalogue: every text translated, none left in English, and in English for a language the app has not.
TEST_F(BrokerRoadTest, TheTaskCentreAnswersInEachLanguageOfTheApp)
{
    TaskOperations tasks{server, api, rewards};
    ASSERT_EQ(hook(QStringLiteral("/sandbox/task/lock?type=EVERY_WEEK&on=1")), 200);
    // Every text of the centre, in the order it is served.
    const auto served = [this] {
        QStringList texts;
        for (const QJsonValue &tab : valueOf(ORVNetwork::missionCategory()).toArray())
            texts << tab[QStringLiteral("categoryName")].toString();
        for (CommonTaskType type :
             {CommonTaskType::newbie, CommonTaskType::daily, CommonTaskType::weekly, CommonTaskType::other}) {
            const QJsonValue page = valueOf(ORVNetwork::mission(type));
            for (const char *key : {"lockDesc", "lockTitle"}) {
                if (!page[QLatin1String(key)].toString().isEmpty())
                    texts << page[QLatin1String(key)].toString();
            }
            for (const QJsonValue &section : page[QStringLiteral("missionUserList")].toArray()) {
                texts << section[QStringLiteral("receiveTypeDesc")].toString();
                for (const QJsonValue &task : section[QStringLiteral("missionUserListByReceiveType")].toArray())
                    texts << task[QStringLiteral("missionName")].toString()
                          << task[QStringLiteral("conditionDescribe")].toString();
            }
        }
        return texts;
    };
    GeneralParameters::setValue(QStringLiteral("locale"), QStringLiteral("en"));
    const QStringList english = served();
    ASSERT_TRUE(english.contains(QStringLiteral("Weekly")) && english.contains(QStringLiteral("Open a trade")) &&
                english.contains(QStringLiteral("Deposit now")))
        << english.join(u'|').toStdString();
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages()) {
        if (language.code == u"en")
            continue;
        SCOPED_TRACE(language.code.toStdString());
        GeneralParameters::setValue(QStringLiteral("locale"), language.code);
        const QStringList texts = served();
        ASSERT_EQ(texts.size(), english.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i].isEmpty());
            // A single word may be the same in a Latin-script language ("Voucher"); a phrase is not.
            if (english[i].contains(u' ') || language.code == u"zh-Hans" || language.code == u"ja" ||
                language.code == u"th" || language.code == u"hi" || language.code == u"ko") {
                EXPECT_NE(texts[i], english[i]) << "left in English";
            }
        }
    }
    GeneralParameters::setValue(QStringLiteral("locale"), QStringLiteral("fr"));
    EXPECT_EQ(served(), english) << "a language the app has not is answered in English";
    GeneralParameters::setValue(QStringLiteral("locale"), QString());
}

} // namespace
