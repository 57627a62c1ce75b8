/*
 * Checks how NotificationPresenter chooses between the desktop service and the banner, and how a
 * click finds its way back to the user info. A notice is offered to the notifier first; an id in
 * the answer means it is on the desktop, no id sends it to the banner callback along with a
 * function to activate it. Both roads end in the same activated callback. The fixture's notifier
 * answers inside the call, so no event loop is needed.
 */
#include "tool/desktop/NotificationPresenter.h"

#include <gtest/gtest.h>

namespace {
// A notification service that takes notices (handing out ids) or answers nothing, as told.
class FakeNotifier : public DesktopNotifier
{
public:
    bool answers = true;
    QList<Notice> shown;
    // The ids count up from here, so three notices in a row get 7, 8 and 9; the activation test
    // relies on these numbers.
    uint nextId = 7;

    void notify(const Notice &notice, Shown done) override
    {
        if (!answers) {
            // No id tells the presenter that the notice was not shown, and it is left out of the
            // list as well.
            done(std::nullopt);
            return;
        }
        shown.append(notice);
        done(nextId++);
    }
    void click(uint id) { Q_EMIT activated(id); }
    void close(uint id) { Q_EMIT closed(id); }
};

struct Fixture
{
    // Declared ahead of the presenter, which is given its address and so must be destroyed first.
    FakeNotifier notifier;
    QList<DesktopNotifier::Notice> banners;
    // The activate function of the latest banner; empty until one has been shown.
    std::function<void()> clickBanner;
    QList<QJsonObject> activated;
    NotificationPresenter presenter{&notifier,
                                    [this](const DesktopNotifier::Notice &notice, std::function<void()> activate) {
                                        banners.append(notice);
                                        clickBanner = std::move(activate);
                                    },
                                    [this](const QJsonObject &userInfo) { activated.append(userInfo); }};
};

QJsonObject info(const char *link)
{
    return {{QStringLiteral("aps"), QJsonObject{{QStringLiteral("link"), QString::fromLatin1(link)}}}};
}
} // namespace

TEST(NotificationPresenter, TheDesktopServiceWhenItAnswersElseTheBanner)
{
    struct Case
    {
        const char *label;
        bool serviceAnswers;
        qsizetype onDesktop;
        qsizetype inBanner;
    };
    const Case cases[] = {
        {"service answers", true, 1, 0},
        {"no service", false, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Fixture f;
        f.notifier.answers = c.serviceAnswers;
        f.presenter.show({QStringLiteral("XAUUSD"), QStringLiteral("Price reached 2400")}, info("a://1"));
        EXPECT_EQ(f.notifier.shown.size(), c.onDesktop);
        EXPECT_EQ(f.banners.size(), c.inBanner);
        // The list that should hold the notice in this case, so title and body are checked alike
        // on both roads.
        const QList<DesktopNotifier::Notice> &where = c.serviceAnswers ? f.notifier.shown : f.banners;
        ASSERT_EQ(where.size(), 1);
        EXPECT_EQ(where[0].title, QStringLiteral("XAUUSD"));
        EXPECT_EQ(where[0].body, QStringLiteral("Price reached 2400"));
    }

    // Without a service object at all, everything goes to the banner.
    QList<DesktopNotifier::Notice> banners;
    // The empty last argument is the activated callback, which is not needed as nothing is clicked
    // here.
    NotificationPresenter bare(nullptr,
                               [&](const DesktopNotifier::Notice &n, std::function<void()>) { banners.append(n); }, {});
    bare.show({QStringLiteral("t"), QStringLiteral("b")}, {});
    EXPECT_EQ(banners.size(), 1);
}

TEST(NotificationPresenter, ActivationHandsOnTheUserInfoOfThatNotificationOnce)
{
    Fixture f;
    f.presenter.show({QStringLiteral("one"), {}}, info("a://1"));
    f.presenter.show({QStringLiteral("two"), {}}, info("a://2"));
    f.presenter.show({QStringLiteral("three"), {}}, info("a://3"));
    ASSERT_EQ(f.presenter.openOnDesktop(), 3);

    // Id 8 is the second notice, so the user info must be that of "two" and not of the first or
    // latest one.
    f.notifier.click(8);
    ASSERT_EQ(f.activated.size(), 1);
    EXPECT_EQ(f.activated[0], info("a://2"));
    // The same notice again, one closed by the user, and another app's notice: nothing.
    f.notifier.click(8);
    // Closing comes before the click on purpose: once 7 is closed, its user info must be out of
    // reach.
    f.notifier.close(7);
    f.notifier.click(7);
    f.notifier.click(42);
    EXPECT_EQ(f.activated.size(), 1);
    // Of 7, 8 and 9, one was clicked and one closed, which leaves 9.
    EXPECT_EQ(f.presenter.openOnDesktop(), 1);

    f.notifier.answers = false;
    f.presenter.show({QStringLiteral("banner"), {}}, info("a://4"));
    // Fatal, because calling an empty std::function throws.
    ASSERT_TRUE(f.clickBanner);
    f.clickBanner();
    ASSERT_EQ(f.activated.size(), 2);
    EXPECT_EQ(f.activated[1], info("a://4"));
}

TEST(NotificationPresenter, AnAnswerAfterThePresenterIsGoneIsDropped)
{
    // A service that answers later, as D-Bus does.
    class LateNotifier : public DesktopNotifier
    {
    public:
        // Holds the callback back, so the test decides when the answer comes.
        Shown pending;
        void notify(const Notice &, Shown done) override { pending = std::move(done); }
    } notifier;
    int banners = 0;
    // Kept on the heap so that it can be destroyed while the notifier lives on with the callback.
    auto presenter = std::make_unique<NotificationPresenter>(
        &notifier, [&](const DesktopNotifier::Notice &, std::function<void()>) { ++banners; }, nullptr);
    presenter->show({QStringLiteral("t"), {}}, {});
    presenter.reset();
    ASSERT_TRUE(notifier.pending);
    // Deliberately an answer without an id: it is the one that would lead to a banner, so a count
    // of zero shows that it was dropped.
    notifier.pending(std::nullopt);
    EXPECT_EQ(banners, 0);
}
