/*
 * Checks the progress steps shown for an invited friend: first deposit, identity check, reward
 * texts, and the update of one row after an action. The step tests fill a model, build the step
 * and compare its flags, which decide whether a remind button, a receive button, a subtitle or an
 * amount appears.
 */
#include "class/invite/model/InviteeProgress.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(InviteeProgressTest, FirstDepositStep)
{
    struct Case
    {
        const char *label;
        bool deposited, reminded;
        QString bonus;
        bool done, remind, remindEnabled, subtitle;
        QString amount;
    };
    // A deposit ends the reminding: the step is done, the button and subtitle go, and the amount
    // shows only if a bonus came. Before it the button stays visible, but is enabled only until a
    // reminder was sent.
    const std::vector<Case> cases{
        {"deposited with a bonus", true, false, "12.5", true, false, false, false, "+$12.50"},
        {"deposited without a bonus", true, false, "", true, false, false, false, ""},
        {"not deposited, not reminded", false, false, "", false, true, true, true, ""},
        {"not deposited, reminded", false, true, "", false, true, false, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        InviteeModel m;
        m.firstDeposit = c.deposited;
        m.firstDepositRemindStatus = c.reminded;
        m.inviterGetCashBonus = c.bonus;
        const InviteeProgress::Step step = InviteeProgress::firstDeposit(m);
        EXPECT_EQ(step.done, c.done);
        EXPECT_EQ(step.remind, c.remind);
        EXPECT_EQ(step.remindEnabled, c.remindEnabled);
        EXPECT_FALSE(step.receive);
        EXPECT_EQ(step.subtitle, c.subtitle);
        EXPECT_EQ(step.amount, c.amount);
        // The key for the disabled button is set in every case, even where no remind button shows.
        EXPECT_EQ(step.remindDisabledKey, "Invite_Friends_Cash_Reminded");
    }
}

TEST(InviteeProgressTest, IdentityStep)
{
    struct Case
    {
        const char *label;
        QString status;
        bool known, remind, receive, receiveEnabled, subtitle;
    };
    // Until the reward can be claimed, each status gives the same step: a visible but disabled
    // remind button and a subtitle. CAN_RECEIVE swaps it for an enabled receive button, and
    // RECEIVED keeps that button but disables it. The unknown status leaves its other flags out
    // because no step exists to compare.
    const std::vector<Case> cases{
        {"empty", "", true, true, false, false, true},
        {"init", "INIT", true, true, false, false, true},
        {"claiming", "RECEIVE_PROCESSING", true, true, false, false, true},
        {"timed out", "TIMEOUT", true, true, false, false, true},
        {"can receive", "CAN_RECEIVE", true, false, true, true, false},
        {"received", "RECEIVED", true, false, true, false, false},
        {"lower case is unknown", "received", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        InviteeModel m;
        m.kycRedPackageStatus = c.status;
        const std::optional<InviteeProgress::Step> step = InviteeProgress::kyc(m);
        ASSERT_EQ(step.has_value(), c.known);
        if (!step)
            continue;
        // This step is not marked done even once the reward is received; the disabled receive
        // button tells that instead.
        EXPECT_FALSE(step->done);
        EXPECT_EQ(step->remind, c.remind);
        EXPECT_FALSE(step->remindEnabled);
        EXPECT_EQ(step->receive, c.receive);
        EXPECT_EQ(step->receiveEnabled, c.receiveEnabled);
        EXPECT_EQ(step->subtitle, c.subtitle);
        if (step->remind) {
            EXPECT_EQ(step->remindDisabledKey, "Deposit_H5_Undone");
        }
    }
    InviteeModel named;
    named.name = "Ann Lee";
    EXPECT_EQ(InviteeProgress::kycTitleSuffix(named), "(A** L**)");
    // Without a name the suffix is empty, not a pair of empty brackets.
    EXPECT_EQ(InviteeProgress::kycTitleSuffix(InviteeModel()), "");
}

TEST(InviteeProgressTest, RewardTexts)
{
    // Both values are text and are inserted as they come, with their own "%" or "$".
    const auto rewards = InviteeProgress::rewards(R"({"inviteesFirstDeposit":"10%","inviteesKyc":"$5"})");
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->firstDeposit, "+10% friend's first deposit amount");
    EXPECT_EQ(rewards->kyc, "+$5Cashback");
    // The number 5 is not turned into text: it counts as missing, like the absent key, and the
    // sentence is built around an empty value. Only input that is not a JSON object gives no
    // rewards at all.
    const auto missing = InviteeProgress::rewards(R"({"inviteesKyc":5})");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->firstDeposit, "+ friend's first deposit amount");
    EXPECT_EQ(missing->kyc, "+Cashback");
    EXPECT_FALSE(InviteeProgress::rewards("[1,2]"));
    EXPECT_FALSE(InviteeProgress::rewards("not json"));
}

// A reply changes the friend it was sent for, found by id wherever the friend now stands in the list.
TEST(InviteeProgressTest, RowActionsFindTheFriendById)
{
    const auto friendRow = [](const QString &id) {
        InviteeModel m;
        m.inviteesId = id;
        return m;
    };
    // The change to apply is passed in, so changeFriend only has to find the row, run this on it
    // and return its index.
    const auto remind = [](InviteeModel &m) { m.firstDepositRemindStatus = true; };
    struct Case
    {
        const char *label;
        QStringList ids;
        QString target;
        std::optional<int> changed;
    };
    // In the last case the empty target equals the first row's empty id, yet nothing may change:
    // otherwise a reply without an id would alter whichever friend lacks one.
    const std::vector<Case> cases{
        {"in place", {"a", "b", "c"}, "b", 1},
        {"moved after a reload", {"c", "a", "b"}, "b", 2},
        {"no longer listed", {"a", "c"}, "b", std::nullopt},
        {"a friend without id is never matched", {"", "a"}, "", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QList<InviteeModel> rows;
        for (const QString &id : c.ids)
            rows.append(friendRow(id));
        EXPECT_EQ(InviteeProgress::changeFriend(rows, c.target, remind), c.changed);
        // An empty optional equals no index, so when nothing was found this demands that each row
        // is untouched; otherwise exactly the returned row must have changed.
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].firstDepositRemindStatus, c.changed == i) << i;
    }
}
