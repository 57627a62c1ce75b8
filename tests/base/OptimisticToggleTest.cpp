/*
 * Drives an optimistic toggle through a fake row that records what is drawn, stored and said. The
 * row's send callback just keeps the answer function, so the test can look at the state before a
 * reply, then deliver one reply per case and a second one that must be ignored.
 */
#include "base/model/OptimisticToggle.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A like: the flag and the count move together.
struct Like
{
    bool liked = false;
    int count = 0;
    friend bool operator==(const Like &, const Like &) = default;
};

QString text(const Like &like)
{
    return QStringLiteral("%1/%2").arg(like.liked ? "liked" : "not").arg(like.count);
}

// What the user saw and what the row's model holds, with the request answered by the test.
struct LikeRow
{
    Like model{false, 4};
    QStringList shown;
    QStringList said;
    OptimisticToggle<Like>::Answer pending;

    // The callbacks hold a pointer to this row, so the row has to outlive the toggle and the
    // pending answer.
    OptimisticToggle<Like> toggle()
    {
        OptimisticToggle<Like> t;
        t.show = [this](const Like &like) { shown.append(text(like)); };
        t.send = [this](const Like &, OptimisticToggle<Like>::Answer answer) { pending = std::move(answer); };
        t.commit = [this](const Like &like) { model = like; };
        t.explain = [this](const QString &why) { said.append(why); };
        return t;
    }
};

TEST(OptimisticToggle, ShowsAtOnceAndKeepsOnlyWhatTheServerTook)
{
    struct Case
    {
        const char *label;
        ToggleReply reply;
        QStringList shown;
        Like model;
        QStringList said;
    };
    // A refusal shows as a second drawing: the row goes to liked/5 and back to not/4, while an
    // accepted change is drawn once.
    const Case cases[] = {
        {"accepted (200)", ToggleReply::fromCode(200), {"liked/5"}, {true, 5}, {}},
        {"refused, the request road has told why", ToggleReply::fromCode(500), {"liked/5", "not/4"}, {false, 4}, {}},
        {"refused with a reason of its own",
         ToggleReply::fromCode(403, QStringLiteral("Log in again")),
         {"liked/5", "not/4"},
         {false, 4},
         {"Log in again"}},
        {"timed out",
         ToggleReply::fromCode(-4, QStringLiteral("No connection")),
         {"liked/5", "not/4"},
         {false, 4},
         {"No connection"}},
        {"cancelled", ToggleReply::fromCode(-999), {"liked/5", "not/4"}, {false, 4}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        LikeRow row;
        // The toggle is a temporary that dies with this statement, so the answer kept in pending
        // has to work without it.
        row.toggle().run(row.model, Like{true, 5});
        EXPECT_EQ(row.shown, QStringList{"liked/5"}) << "drawn before any answer";
        EXPECT_EQ(row.model, (Like{false, 4})) << "the model waits for the server";
        ASSERT_TRUE(row.pending);
        row.pending(c.reply);
        // A late success is the telling choice: if it were taken after a refusal, the model would
        // become liked with a count of 5.
        row.pending(ToggleReply::fromCode(200));
        EXPECT_EQ(row.shown, c.shown) << "a second answer changes nothing";
        EXPECT_EQ(row.model, c.model);
        EXPECT_EQ(row.said, c.said);
    }
}

} // namespace
