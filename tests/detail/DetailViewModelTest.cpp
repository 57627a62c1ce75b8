/*
 * Drives the detail page's view model with a fake API whose replies the test releases by hand, so
 * the order and outcome of the answers are under control. requestData() sends its group of
 * requests, each reply fills its part of the model, and once the last one is in, the block
 * callback runs and the page state returns to none. That joined end arrives through the event
 * loop, so the tests wait for it and do not expect it right after the answers. The last test feeds
 * bundles straight into the model, without requests.
 */
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using PageState = QuotationDetailViewModel::PageState;

// Requests that answer when the test says so, recorded in sending order.
struct FakeApi
{
    QStringList sent;
    // One entry for each open request, in sending order. Calling it with true delivers a filled
    // reply, with false an empty one, as a failed request would.
    std::vector<std::function<void(bool ok)>> pending;
    QString switchTypes;

    // The callbacks keep a pointer to this object, so it must stay where it is and live as long as
    // the view model that uses them.
    QuotationDetailViewModel::Api api()
    {
        QuotationDetailViewModel::Api a;
        a.detail = [this](const QString &code, auto done) {
            sent.append(QStringLiteral("detail ") + code);
            pending.push_back([done, code](bool ok) {
                if (!ok)
                    return done(std::nullopt);
                QuotationSymbolDetailUnitModel m;
                QuotationSymbolModel s;
                s.symbolCode = code;
                s.bid = QStringLiteral("1.10010");
                s.ask = QStringLiteral("1.10025");
                s.desc = QStringLiteral("Euro");
                m.symbol = s;
                m.priceList = {s};
                done(m);
            });
        };
        a.voucherInfo = [this](const QString &, auto done) {
            sent.append(QStringLiteral("voucherInfo"));
            pending.push_back([done](bool ok) { done(ok ? std::optional(VouchersInfoModel{}) : std::nullopt); });
        };
        a.symbolSwitch = [this](const QString &, const QString &types, auto done) {
            sent.append(QStringLiteral("symbolSwitch"));
            switchTypes = types;
            pending.push_back([done](bool ok) {
                if (!ok)
                    return done(std::nullopt);
                // One switch is on and the other off, so a model that mixes up the two types shows
                // wrong flags.
                done(QJsonValue(QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("MARKET_FLUCTUATION")},
                                                       {QStringLiteral("status"), QStringLiteral("ENABLE")}},
                                           QJsonObject{{QStringLiteral("type"), QStringLiteral("NEWS_ANALYSIS")},
                                                       {QStringLiteral("status"), QStringLiteral("DISABLE")}}}));
            });
        };
        a.voucherSymbolList = [this](auto done) {
            sent.append(QStringLiteral("voucherSymbolList"));
            pending.push_back([done](bool ok) {
                done(ok ? std::optional(QList<VoucherSymbolModel>{VoucherSymbolModel{QStringLiteral("Metals"), {}}})
                        : std::nullopt);
            });
        };
        a.livingList = [this](auto done) {
            sent.append(QStringLiteral("livingList"));
            pending.push_back([done](bool ok) {
                done(ok ? std::optional(QList<LiveListModel>{LiveListModel{1024, QStringLiteral("On air"), {}},
                                                             LiveListModel{7, QStringLiteral("Later"), {}}})
                        : std::nullopt);
            });
        };
        return a;
    }
    // Answers the requests last one first, as a slow detail reply would.
    void answerAll(bool ok = true)
    {
        // The list is moved out before the loop, because a reply may trigger a new request; adding
        // it to the list being walked would invalidate the iterators.
        auto all = std::move(pending);
        pending.clear();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            (*it)(ok);
    }
};

struct Load
{
    // The order of these two members matters: the model is built from the fake's callbacks, so the
    // fake has to exist first and be destroyed last.
    FakeApi fake;
    QuotationDetailViewModel model{fake.api()};
    int blocks = 0;
    QList<PageState> states;

    // Only sets the model up; nothing is sent before the test calls requestData(). The callbacks
    // count the finished loads and record the page states in the order they are reported.
    Load(bool voucher, bool loggedIn, const QString &code = QStringLiteral("EURUSD"))
    {
        model.symbolCode = code;
        model.isVoucherTranscation = voucher;
        model.isLoggedIn = [loggedIn] { return loggedIn; };
        model.block = [this] { ++blocks; };
        model.pageState = [this](PageState s) { states.append(s); };
    }
};

TEST(DetailViewModelTest, RequestMatrix)
{
    struct Case
    {
        const char *label;
        bool voucher, loggedIn;
        QStringList sent;
        bool analyze, fluctuation;
        int vouchers, living;
        bool hasVoucherInfo;
    };
    // The rows fix which requests belong to which mode. Logged out, the switch and the voucher
    // list are not asked for; in voucher mode only the detail and the voucher info are. The result
    // columns follow from the fake's replies: two live entries, one voucher category, fluctuation
    // on and analysis off.
    const Case cases[] = {
        {"logged out",
         false,
         false,
         {QStringLiteral("detail EURUSD"), QStringLiteral("livingList")},
         false,
         false,
         0,
         2,
         false},
        {"logged in",
         false,
         true,
         {QStringLiteral("detail EURUSD"), QStringLiteral("symbolSwitch"), QStringLiteral("voucherSymbolList"),
          QStringLiteral("livingList")},
         false,
         true,
         1,
         2,
         false},
        {"voucher mode",
         true,
         true,
         {QStringLiteral("detail EURUSD"), QStringLiteral("voucherInfo")},
         false,
         false,
         0,
         0,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Load load(c.voucher, c.loggedIn);
        load.model.requestData();
        // Sending happens within requestData() itself, so the list and the loading state can be
        // checked before any event is handled.
        EXPECT_EQ(load.fake.sent, c.sent);
        EXPECT_EQ(load.states, QList<PageState>{PageState::loading});
        load.fake.answerAll();
        EXPECT_EQ(load.blocks, 0) << "the joined completion runs after the last request's own completion";
        ASSERT_TRUE(QTest::qWaitFor([&] { return load.blocks == 1; }, 1000));
        // The wait above ends at the first block. A little more event handling gives a wrongly
        // repeated one the chance to show up in the count.
        QTest::qWait(5);
        EXPECT_EQ(load.blocks, 1);
        EXPECT_EQ(load.states, (QList<PageState>{PageState::loading, PageState::none}));
        ASSERT_TRUE(load.model.symbol.has_value());
        EXPECT_EQ(load.model.analyzeFlag, c.analyze);
        EXPECT_EQ(load.model.fluctuationFlag, c.fluctuation);
        EXPECT_EQ(load.model.voucherSymbols.size(), c.vouchers);
        EXPECT_EQ(load.model.living.size(), c.living);
        EXPECT_EQ(load.model.voucherInfo.has_value(), c.hasVoucherInfo);
        // The two switches are asked for in one request, with the types joined by a comma; the
        // other modes send no such request and leave the text empty.
        if (c.loggedIn && !c.voucher) {
            EXPECT_EQ(load.fake.switchTypes, QStringLiteral("NEWS_ANALYSIS,MARKET_FLUCTUATION"));
        }
    }
}

TEST(DetailViewModelTest, TheBlockWaitsForEveryRequest)
{
    Load load(false, true);
    load.model.requestData();
    ASSERT_EQ(load.fake.pending.size(), 4u);
    // Taking the list over lets the test answer the requests one by one, by their place in the
    // sending order.
    auto pending = std::move(load.fake.pending);
    load.fake.pending.clear();
    for (size_t i = 0; i < 3; ++i)
        pending[i](true);
    // Time for events to run: a completion posted too early, after three of four replies, would be
    // seen here.
    QTest::qWait(20);
    EXPECT_EQ(load.blocks, 0) << "one request is still out";
    pending[3](true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return load.blocks == 1; }, 1000));
}

TEST(DetailViewModelTest, EmptyCodeSendsNothing)
{
    // The other settings are those of the logged-in case, which sends four requests, so the empty
    // code alone is what stops the load.
    Load load(false, true, QString());
    load.model.requestData();
    QTest::qWait(10);
    EXPECT_TRUE(load.fake.sent.isEmpty());
    EXPECT_TRUE(load.states.isEmpty());
    EXPECT_EQ(load.blocks, 0);
}

TEST(DetailViewModelTest, AFailedDetailShowsTheErrorUntilTheLoadEnds)
{
    Load load(false, true);
    QList<PageState> atBlock;
    // Replaces the counter set by Load, so it has to count as well. It also copies the states seen
    // so far, which shows that the block runs before the state goes back to none.
    load.model.block = [&] {
        ++load.blocks;
        atBlock = load.states;
    };
    load.model.requestData();
    ASSERT_EQ(load.fake.pending.size(), 4u);
    auto pending = std::move(load.fake.pending);
    load.fake.pending.clear();
    pending[0](false); // the detail
    EXPECT_EQ(load.states, (QList<PageState>{PageState::loading, PageState::failed})) << "the error shows at once";
    // The remaining requests fail too. The load still has to end, as a failed reply counts as an
    // answer just like a good one.
    for (size_t i = 1; i < pending.size(); ++i)
        pending[i](false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return load.blocks == 1; }, 1000));
    EXPECT_EQ(atBlock, (QList<PageState>{PageState::loading, PageState::failed})) << "the block runs without a detail";
    EXPECT_EQ(load.states, (QList<PageState>{PageState::loading, PageState::failed, PageState::none}))
        << "then the error goes";
    EXPECT_TRUE(load.model.detailFailed());
    EXPECT_FALSE(load.model.unitModel().has_value());
    EXPECT_FALSE(load.model.analyzeFlag);
    EXPECT_FALSE(load.model.fluctuationFlag) << "a failed switch request reads as off";

    // A second load on the same model: the earlier failure must not stick. The block counter is
    // not reset, so its end is the count of 2.
    load.states.clear();
    load.model.requestData();
    load.fake.answerAll(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return load.blocks == 2; }, 1000));
    EXPECT_EQ(load.states, (QList<PageState>{PageState::loading, PageState::none}));
    EXPECT_FALSE(load.model.detailFailed());
    EXPECT_TRUE(load.model.unitModel().has_value());
}

TEST(DetailViewModelTest, ASecondBundleMovesTheKeptSymbol)
{
    // An API without callbacks is enough here, since setUnitModel() is called directly and
    // requestData() is not.
    QuotationDetailViewModel model(QuotationDetailViewModel::Api{});
    QuotationSymbolDetailUnitModel first;
    QuotationSymbolModel s;
    s.symbolCode = QStringLiteral("EURUSD");
    s.bid = QStringLiteral("1.10000");
    s.ask = QStringLiteral("1.10010");
    s.high = QStringLiteral("1.10500");
    s.low = QStringLiteral("1.09500");
    s.desc = QStringLiteral("old");
    first.symbol = s;
    model.setUnitModel(first);
    QuotationSymbolDetailUnitModel second = first;
    second.symbol->bid = QStringLiteral("1.10200");
    // Lower than the first bundle's 1.10500, so the kept symbol holds on to its old high while bid
    // and description are taken from the new bundle.
    second.symbol->high = QStringLiteral("1.10300");
    second.symbol->desc = QStringLiteral("new");
    model.setUnitModel(second);
    ASSERT_TRUE(model.symbol.has_value());
    EXPECT_EQ(model.symbol->bid, QStringLiteral("1.10200"));
    EXPECT_EQ(model.symbol->high, QStringLiteral("1.10500")) << "high only widens";
    EXPECT_EQ(model.symbol->desc, QStringLiteral("new"));
    // An empty bundle clears nothing in the kept symbol, so the last known prices remain
    // available.
    model.setUnitModel(std::nullopt);
    EXPECT_EQ(model.symbol->bid, QStringLiteral("1.10200")) << "no bundle leaves the symbol";
}

} // namespace
