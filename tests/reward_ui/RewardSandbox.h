#pragma once

#include "RewardOperations.h"
#include "base/KitTestSupport.h"
#include "base/navigation/NavigationController.h"
#include "class/login/manager/UserManager.h"
#include "support/PhoneSandbox.h"
#include "support/core/SandboxLogin.h"

#include <QLabel>

// The demo user signed in against a fresh broker that keeps the rewards; the screen under test is pushed on the
// home screen as the routes do.
class RewardSandbox : public PhoneSandbox
{
protected:
    void prepareSession() override
    {
        rewards = std::make_unique<RewardOperations>(*server, *api);
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
    }
    template <typename T> T *push(T *screen)
    {
        nav->pushViewController(screen, false);
        waitFor([&] { return screen->isVisible() && !nav->isInTransition(); });
        return screen;
    }
    RewardOperations::Desk &demoDesk()
    {
        return rewards->desk(api->users().findByEmail(QLatin1String(ApiOperations::DemoEmail))->id);
    }
    bool toastShows(const QString &text) const
    {
        for (QLabel *l : phone.window->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text)
                return true;
        return false;
    }

    std::unique_ptr<RewardOperations> rewards;
};
