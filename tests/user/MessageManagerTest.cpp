#include "class/user/manager/MessageManager.h"
#include "network/ORVNetwork.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

struct Listener : QObject, MessageManagerDelegate
{
    QList<int> counts;
    void unreadCountChanged(int count) override { counts.append(count); }
};

// Holds the requests until the test answers them.
class MessageManagerTest : public ::testing::Test
{
protected:
    struct Pending
    {
        ORVNetwork::Case operation;
        std::function<void(qint64, const QJsonValue &)> answer;
    };

    std::unique_ptr<MessageManager> make()
    {
        return std::make_unique<MessageManager>(
            *defaults,
            [this](const ORVNetwork &target, std::function<void(qint64, const QJsonValue &)> answer) {
                pending.push_back({target.operation(), std::move(answer)});
            },
            [this] { return loggedIn; });
    }
    void answer(ORVNetwork::Case operation, qint64 code, const QJsonValue &data)
    {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->operation == operation) {
                auto reply = std::move(it->answer);
                pending.erase(it);
                reply(code, data);
                return;
            }
        }
        FAIL() << "no request pending";
    }

    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("d.ini")));
    std::deque<Pending> pending;
    bool loggedIn = true;
};

TEST_F(MessageManagerTest, UnreadSumOfTheTwoAnswers)
{
    const struct
    {
        const char *label;
        qint64 noticeCode;
        QJsonValue notice;
        qint64 messageCode;
        QJsonValue message;
        int sum;
    } rows[] = {
        {"five notices, no message", 200, 5, 200, false, 5},
        {"five notices and messages", 200, 5, 200, true, 6},
        {"the notice count fails", 500, QJsonValue(), 200, true, 1},
        {"transport failure on both", -1, QJsonValue(), -1, QJsonValue(), 0},
        {"a notice count that is no number", 200, QStringLiteral("5"), 200, QStringLiteral("true"), 0},
    };
    for (const auto &row : rows) {
        pending.clear();
        auto manager = make();
        Listener listener;
        manager->addListener(&listener, &listener);
        answer(ORVNetwork::Case::noticeUnread, row.noticeCode, row.notice);
        EXPECT_TRUE(listener.counts.isEmpty()) << row.label << ": told once both answered";
        answer(ORVNetwork::Case::unreadMessage, row.messageCode, row.message);
        EXPECT_EQ(listener.counts, QList<int>{row.sum}) << row.label;
        EXPECT_EQ(manager->unreadTotal(), row.sum) << row.label;
    }
}

TEST_F(MessageManagerTest, LoggedOutIsZeroWithoutRequests)
{
    loggedIn = false;
    auto manager = make();
    EXPECT_TRUE(pending.empty());
    Listener listener;
    manager->addListener(&listener, &listener);
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_EQ(listener.counts, QList<int>{0});
    EXPECT_TRUE(pending.empty());
}

TEST_F(MessageManagerTest, AnswersOfAnEarlierSessionAreDropped)
{
    auto manager = make();
    answer(ORVNetwork::Case::noticeUnread, 200, 4);
    answer(ORVNetwork::Case::unreadMessage, 200, true);
    ASSERT_EQ(manager->unreadTotal(), 5);
    Listener listener;
    manager->addListener(&listener, &listener);
    // A refresh is on its way when the user logs out.
    manager->requestUnread();
    loggedIn = false;
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_EQ(listener.counts, QList<int>{0});
    answer(ORVNetwork::Case::noticeUnread, 200, 9);
    answer(ORVNetwork::Case::unreadMessage, 200, true);
    EXPECT_EQ(manager->unreadTotal(), 0) << "the old user's counts never come back";
    EXPECT_EQ(listener.counts, QList<int>{0});
}

TEST_F(MessageManagerTest, ReadListsPersistPerKind)
{
    loggedIn = false;
    {
        auto manager = make();
        manager->markAsRead(QStringLiteral("7"), true);
        manager->markAsRead(QStringLiteral("7"), true);
        manager->markAsRead(QStringLiteral("7"), false);
        EXPECT_EQ(manager->announcementCacheIds(), QStringList{"7"}) << "no second entry";
        EXPECT_TRUE(manager->isRead(QStringLiteral("7"), false));
        EXPECT_FALSE(manager->isRead(QStringLiteral("8"), true));
    }
    auto again = make();
    EXPECT_EQ(again->announcementCacheIds(), QStringList{"7"});
    EXPECT_EQ(again->messageCacheIds(), QStringList{"7"});

    defaults->setArray(MessageManager::messageKey, QJsonArray{1, 2});
    auto wrongType = make();
    EXPECT_TRUE(wrongType->messageCacheIds().isEmpty()) << "a list that is not texts reads as empty";
}

TEST_F(MessageManagerTest, AListenerThatWentIsNotCalled)
{
    auto manager = make();
    auto listener = std::make_unique<Listener>();
    manager->addListener(listener.get(), listener.get());
    listener.reset();
    answer(ORVNetwork::Case::noticeUnread, 200, 1);
    answer(ORVNetwork::Case::unreadMessage, 200, false);
    EXPECT_EQ(manager->unreadTotal(), 1);
}

} // namespace
