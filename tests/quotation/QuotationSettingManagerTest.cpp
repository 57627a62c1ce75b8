/*
 * Exercises the display switches of the quotation list from stored JSON to the shared object and
 * back. Loading fills gaps with defaults and settles a stored conflict between description and
 * update time. Flipping a switch row changes the shared settings, stores them and posts one
 * notification. Storage, shared object and notification centre outlive a single test, so the
 * fixture clears them on both sides of each one.
 */
#include "class/quotation/manager/QuotationSettingManager.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using S = QuotationSettingManager;

class QuotationSettingManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserDefaults::standard().remove(S::storageKey());
        // Reloading has to follow the removal, otherwise the shared object would be read from what
        // an earlier test stored.
        S::reloadShared();
        NotificationCenter::shared().addObserver(&observer,
                                                 notificationName(CommonNotificationType::quotationSettingChanged),
                                                 [this](const Notification &) { ++posts; });
    }
    void TearDown() override
    {
        // The callback counts into this fixture, so the observer must be gone before the fixture
        // is destroyed.
        NotificationCenter::shared().removeObserver(&observer);
        UserDefaults::standard().remove(S::storageKey());
        S::reloadShared();
    }

    QObject observer;
    int posts = 0;
};

TEST_F(QuotationSettingManagerTest, Loading)
{
    struct Case
    {
        const char *label;
        std::optional<QString> stored;
        S want;
    };
    // The positional values stand for showSpread, showColor, showPrice, showDesc and
    // showUpdateTime. If both lines are stored as on, loading keeps the update time and drops the
    // description. Text that is no JSON object, or a value of the wrong type, ends in the defaults
    // and not in an error.
    const Case cases[] = {
        {"first start", std::nullopt, S{true, true, true, false, true}},
        {"both lines on: the update time wins", R"({"showDesc":true,"showUpdateTime":true})",
         S{true, true, true, false, true}},
        {"description alone", R"({"showDesc":true,"showUpdateTime":false,"showSpread":false})",
         S{false, true, true, true, false}},
        {"missing keys take defaults", R"({"showColor":false})", S{true, false, true, false, true}},
        {"not JSON", "garbage", S{}},
        {"not an object", "[true]", S{}},
        {"wrong value type", R"({"showColor":"yes"})", S{}},
    };
    for (const auto &c : cases) {
        if (c.stored)
            UserDefaults::standard().setString(S::storageKey(), *c.stored);
        else
            UserDefaults::standard().remove(S::storageKey());
        EXPECT_EQ(S::load(), c.want) << c.label;
    }
}

TEST_F(QuotationSettingManagerTest, SwitchesKeepTheTwoLinesExclusive)
{
    struct Case
    {
        const char *label;
        S before;
        int row; // index in switchRows
        bool on;
        S want;
    };
    // Exclusive means at most one of the two lines: turning one on turns the other off, but
    // turning one off does not bring the other back, so both may be off.
    const Case cases[] = {
        {"description on turns the update time off", S{true, true, true, false, true}, 3, true,
         S{true, true, true, true, false}},
        {"update time on turns the description off", S{true, true, true, true, false}, 4, true,
         S{true, true, true, false, true}},
        {"description off leaves the update time", S{true, true, true, true, false}, 3, false,
         S{true, true, true, false, false}},
        {"update time off leaves the description", S{true, true, true, false, true}, 4, false,
         S{true, true, true, false, false}},
        {"spread", S{}, 0, false, S{false, true, true, false, true}},
        {"colour", S{}, 1, false, S{true, false, true, false, true}},
        {"high/low", S{}, 2, false, S{true, true, false, false, true}},
    };
    for (const auto &c : cases) {
        // The start state goes straight into the shared object, and the counter is zeroed after
        // it, so just the effects of the switch are measured.
        S::shared() = c.before;
        posts = 0;
        // The block works on the shared settings, not on a copy. With showDesc off and
        // showUpdateTime on, switching row 3 on must give showDesc on and showUpdateTime off, both
        // in memory and in storage.
        S::switchRows(S::shared()).at(c.row).changedBlock(c.on);
        EXPECT_EQ(S::shared(), c.want) << c.label;
        EXPECT_EQ(S::load(), c.want) << c.label << ": stored";
        // One flip posts once even where it changes two flags, so observers never see a
        // half-changed pair announced separately.
        EXPECT_EQ(posts, 1) << c.label;
    }
}

TEST_F(QuotationSettingManagerTest, RowsAndStoredForm)
{
    const auto rows = S::switchRows(S{false, true, false, true, false});
    ASSERT_EQ(rows.size(), 5);
    const QStringList keys{"Deal_Setting_Spread_Show", "Deal_Setting_ColorView_Show", "Deal_Setting_Price_Show",
                           "Deal_Setting_Detail_RiseFall_Show", "Deal_Setting_Update_Time_Show"};
    // Neighbouring states differ, so a row wired to the flag next to it would show up here.
    const bool states[] = {false, true, false, true, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows.at(i).titleKey, keys.at(i));
        EXPECT_EQ(rows.at(i).on, states[i]) << i;
    }
    S::save(S{});
    const auto stored =
        QJsonDocument::fromJson(UserDefaults::standard().stringValue(S::storageKey()).toUtf8()).object();
    // Comparing whole objects pins the stored key names and also fails on an additional key.
    // Renaming a key would make settings already stored fall back to their defaults.
    EXPECT_EQ(stored, (QJsonObject{{"showSpread", true},
                                   {"showColor", true},
                                   {"showPrice", true},
                                   {"showDesc", false},
                                   {"showUpdateTime", true}}));
}

} // namespace
