/*
 * Fixture base for the invitation page tests: it prepares the server side, the log capture and the
 * page hooks, and signs the demo user in last. Tests push pages directly, change the server's
 * records through the desk helpers, and read back links and log lines.
 */
#pragma once

#include "InviteOperations.h"
#include "RewardOperations.h"
#include "app/CommonClass.h"
#include "base/KitTestSupport.h"
#include "base/navigation/NavigationController.h"
#include "class/invite/controller/InviteScreens.h"
#include "class/login/manager/UserManager.h"
#include "platform/Logging.h"
#include "support/PhoneSandbox.h"
#include "support/core/SandboxLogin.h"

#include <QLabel>

// The demo user signed in against a fresh broker that keeps the rewards and the invitations; links the pages open
// are collected, the QR codes are the app's own, and every log line is kept.
class InviteSandbox : public PhoneSandbox
{
protected:
    void prepareSession() override
    {
        rewards = std::make_unique<RewardOperations>(*server, *api);
        invites = std::make_unique<InviteOperations>(*server, *api, *rewards);
        // The list is static and outlives each fixture, so lines of an earlier test are dropped
        // here.
        logs().clear();
        Logger::setMinimumLevel(LogLevel::Trace);
        Logger::setSink([](LogLevel, const QString &line) { logs().append(line); });
        InviteScreens::install({[this](const QString &url) { openedLinks << url; },
                                [](const QString &text) { return CommonClass::qrCodeImage(text, 1.0); }});
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
    }
    void TearDown() override
    {
        Logger::setSink(nullptr);
        Logger::setMinimumLevel(LogLevel::Warning);
        // The link hook captures this fixture, so it is replaced before the fixture goes away.
        InviteScreens::install({});
        PhoneSandbox::TearDown();
    }
    template <typename T> T *push(T *screen)
    {
        nav->pushViewController(screen, false);
        waitFor([&] { return screen->isVisible() && !nav->isInTransition(); });
        return screen;
    }
    // Returns a reference, so a test's edits change the record the server side holds. The demo
    // user must exist, as the lookup is dereferenced unchecked.
    InviteOperations::Desk &demoDesk()
    {
        return invites->desk(api->users().findByEmail(QLatin1String(ApiOperations::DemoEmail))->id);
    }
    RewardOperations::Desk &demoRewards()
    {
        return rewards->desk(api->users().findByEmail(QLatin1String(ApiOperations::DemoEmail))->id);
    }
    // Matches a visible label's whole text, not a part of it.
    bool labelShows(const QString &text) const
    {
        for (QLabel *l : phone.window->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text)
                return true;
        return false;
    }
    static QStringList &logs()
    {
        static QStringList lines;
        return lines;
    }

    // Declared before invites, so it is destroyed after it; invites holds on to rewards from its
    // construction.
    std::unique_ptr<RewardOperations> rewards;
    std::unique_ptr<InviteOperations> invites;
    QStringList openedLinks;
};
