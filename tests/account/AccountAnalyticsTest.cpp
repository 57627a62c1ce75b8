/*
 * Checks which name and values reach the installed sender when an event is logged. Both installed
 * callbacks refer to locals of the test: one records into sent, the other reads user, so a case
 * changes the login state by assigning user before it logs.
 */
#include "class/account/manager/AccountAnalytics.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// Attribution events carry the loaded user's id, and only then.
namespace {

TEST(AccountAnalyticsTest, UserIdIsAddedWhileAUserIsLoaded)
{
    std::optional<QString> user;
    QList<QPair<QString, QVariantMap>> sent;
    AccountAnalytics::install({[&](const QString &name, const QVariantMap &values) {
                                   sent.append({name, values});
                               },
                               [&] { return user; }});
    // Carries a user id of its own, which must stay when logged out and be replaced by "u42" when
    // logged in.
    const QVariantMap callerValues{{"key", 1}, {"tally_vane_userId", "forged"}};
    struct Case
    {
        const char *label;
        std::optional<QString> user;
        std::function<void()> log;
        QString name;
        QVariantMap values;
    };
    const std::vector<Case> cases{
        {"logged out: exactly the caller's values", std::nullopt,
         [&] { AccountAnalytics::logAnalyticsEvent(AnalyticsEventType::subscribed_live, callerValues); },
         "subscribed_live", callerValues},
        {"logged in: the user's id replaces the caller's", QString("u42"),
         [&] { AccountAnalytics::logAnalyticsEvent(AnalyticsEventType::subscribed_live, callerValues); },
         "subscribed_live", QVariantMap{{"key", 1}, {"tally_vane_userId", "u42"}}},
        {"by name: the same event as by type", QString("u42"),
         [&] { AccountAnalytics::logAnalyticsEventNamed("login"); }, "login",
         QVariantMap{{"tally_vane_userId", "u42"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        user = c.user;
        sent.clear();
        c.log();
        // An assertion, because first() on an empty list is undefined.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().first, c.name);
        EXPECT_EQ(sent.first().second, c.values);
    }
    sent.clear();
    AccountAnalytics::logAnalyticsEvent(AnalyticsEventType::login);
    EXPECT_EQ(sent.first().first, AccountAnalytics::rawValue(AnalyticsEventType::login));
    // Removes the callbacks, which would otherwise refer to dead locals after this test.
    AccountAnalytics::install({});
}

} // namespace
