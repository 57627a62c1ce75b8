#pragma once

#include "RewardOperations.h"
#include "TaskOperations.h"
#include "base/KitTestSupport.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/BasePopupView.h"
#include "class/login/manager/UserManager.h"
#include "class/task/controller/TaskScreens.h"
#include "platform/NotificationCenter.h"
#include "support/PhoneSandbox.h"
#include "support/core/SandboxLogin.h"

#include <QLabel>
#include <QTest>

// The demo user signed in against a fresh broker that keeps tasks, boxes and sign-ins on a clock the test moves;
// screens are pushed on the home screen as the routes do, and the shell's ways out are recorded.
class TaskSandbox : public PhoneSandbox
{
protected:
    // A Wednesday, noon (UTC): the day and the week have room on both sides.
    static constexpr qint64 kStart = 1'797'422'400'000;

    void prepareSession() override
    {
        rewards = std::make_unique<RewardOperations>(*server, *api);
        tasks = std::make_unique<TaskOperations>(*server, *api, *rewards, [] { return kStart; });
        TaskScreens::install(TaskScreens::Hooks{
            [this](const QString &url) { opened.append(url); }, [this] { opened.append(QStringLiteral("trade tab")); },
            [this] { opened.append(QStringLiteral("points mall")); }, [this] { ++accountRefreshes; }});
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
    }
    void TearDown() override
    {
        TaskScreens::install({});
        PhoneSandbox::TearDown();
    }
    template <typename T> T *push(T *screen)
    {
        nav->pushViewController(screen, false);
        waitFor([&] { return screen->isVisible() && !nav->isInTransition(); });
        return screen;
    }
    QString demoId() const { return api->users().findByEmail(QLatin1String(ApiOperations::DemoEmail))->id; }
    TaskOperations::Desk &demoDesk() { return tasks->desk(demoId()); }
    QList<BasePopupView *> shownPopups() const
    {
        QList<BasePopupView *> out;
        for (BasePopupView *popup : phone.window->findChildren<BasePopupView *>()) {
            if (popup->isVisible())
                out.append(popup);
        }
        return out;
    }
    void closePopups()
    {
        for (BasePopupView *popup : shownPopups())
            popup->hide();
        waitFor([this] { return shownPopups().isEmpty(); });
    }
    bool labelShows(const QString &text) const
    {
        for (QLabel *l : phone.window->findChildren<QLabel *>())
            if (l->isVisible() && l->text().contains(text))
                return true;
        return false;
    }
    // Waits until the broker has been quiet for a moment (the replies of a screen's loads have arrived).
    void settleRequests()
    {
        qsizetype before = -1;
        while (before != server->requestLog().size()) {
            before = server->requestLog().size();
            QTest::qWait(150);
        }
    }

    std::unique_ptr<RewardOperations> rewards;
    std::unique_ptr<TaskOperations> tasks;
    QStringList opened;
    int accountRefreshes = 0;
};
