#include "class/reward/manager/BonusInfoManager.h"
#include "support/QStringPrinter.h"
#include "tool/session/UserSession.h"

#include <gtest/gtest.h>

namespace {

class SignedIn : public UserSession
{
public:
    QString token() const override { return QStringLiteral("t"); }
    std::optional<SessionUser> user() const override { return std::nullopt; }
};

// Holds the replies that the manager's requests wait for.
struct BonusInfoManagerTest : ::testing::Test
{
    QList<BonusInfoManager::Reply> waiting;

    void SetUp() override
    {
        UserSession::setShared(std::make_unique<SignedIn>());
        BonusInfoManager::setSender([this](BonusInfoManager::Reply reply) { waiting.append(std::move(reply)); });
        BonusInfoManager::shared().userLoggedOut();
        waiting.clear();
    }
    void TearDown() override
    {
        BonusInfoManager::setSender({});
        UserSession::setShared(nullptr);
    }
    static BonusInfoModel record(bool firstDeposit, const QString &kycBonus)
    {
        BonusInfoModel m;
        m.finishFirstDeposit = firstDeposit;
        m.kycCashBonus = kycBonus;
        return m;
    }
};

// A good reply replaces the record; a failure keeps the last good one; every reply runs the completion.
TEST_F(BonusInfoManagerTest, RecordReplacement)
{
    struct Step
    {
        const char *label;
        std::optional<BonusInfoModel> reply;
        std::optional<QString> kycAfter;
    };
    const std::vector<Step> steps{
        {"first failure leaves none", std::nullopt, std::nullopt},
        {"a good reply is stored", record(true, "10"), QString("10")},
        {"a failure keeps the last good record", std::nullopt, QString("10")},
        {"a later good reply replaces it", record(false, "20"), QString("20")},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.label);
        int completions = 0;
        BonusInfoManager::requestBonusInfo([&] { ++completions; });
        ASSERT_EQ(waiting.size(), 1);
        waiting.takeFirst()(s.reply);
        EXPECT_EQ(completions, 1);
        const auto &held = BonusInfoManager::shared().bonusInfoModel();
        EXPECT_EQ(held ? std::optional<QString>(held->kycCashBonus) : std::nullopt, s.kycAfter);
    }
}

// Two requests in flight: the later reply wins; a logout drops the record and the replies still on their way.
TEST_F(BonusInfoManagerTest, OverlapAndLogout)
{
    int completions = 0;
    BonusInfoManager::requestBonusInfo([&] { ++completions; });
    BonusInfoManager::requestBonusInfo([&] { ++completions; });
    waiting[0](record(true, "1"));
    waiting[1](record(true, "2"));
    EXPECT_EQ(BonusInfoManager::shared().bonusInfoModel()->kycCashBonus, "2");

    BonusInfoManager::requestBonusInfo([&] { ++completions; });
    BonusInfoManager::shared().userLoggedOut();
    EXPECT_FALSE(BonusInfoManager::shared().bonusInfoModel());
    waiting[2](record(true, "old user"));
    EXPECT_FALSE(BonusInfoManager::shared().bonusInfoModel());
    EXPECT_EQ(completions, 3);
}

// Signed out the record is asked for as well: it holds the figures of the login step.
TEST_F(BonusInfoManagerTest, SignedOutAsksToo)
{
    UserSession::setShared(nullptr);
    int completions = 0;
    BonusInfoManager::requestBonusInfo([&] { ++completions; });
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(completions, 0);
    BonusInfoModel signedOut;
    signedOut.registerVoucherBonus = QStringLiteral("100");
    waiting.takeFirst()(signedOut);
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(BonusInfoManager::shared().bonusInfoModel().has_value());
    EXPECT_EQ(BonusInfoManager::shared().bonusInfoModel()->registerVoucherBonus, "100");
}

} // namespace
