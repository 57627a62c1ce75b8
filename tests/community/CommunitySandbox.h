#pragma once

#include "CommunityOperations.h"
#include "DetailOperations.h"
#include "MarketOperations.h"
#include "ShellOperations.h"
#include "base/KitTestSupport.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "class/community/controller/CommunityNavigation.h"
#include "class/login/manager/UserManager.h"
#include "class/quotation/manager/QuotationManager.h"
#include "support/PhoneSandbox.h"
#include "support/core/SandboxLogin.h"

#include <QLabel>
#include <QTest>

// The demo user signed in against a fresh broker that serves the community data (and the catalogue, the symbol
// switches and the user switches it leans on). The ways out of the community screens are recorded.
class CommunitySandbox : public PhoneSandbox
{
protected:
    void prepareSession() override
    {
        market = std::make_unique<MarketOperations>(*server, *api);
        detail = std::make_unique<DetailOperations>(*server, *api, *market);
        shell = std::make_unique<ShellOperations>(*server);
        community = std::make_unique<CommunityOperations>(*server, *api, [this](const QString &symbolCode) {
            return detail->isSymbolSwitchOn(symbolCode, QStringLiteral("NEWS_ANALYSIS"));
        });
        CommunityNavigation::Hooks hooks;
        hooks.openWeb = [this](const QString &address) { opened << "web " + address; };
        hooks.openSymbol = [this](const QString &symbolCode) { opened << "symbol " + symbolCode; };
        hooks.openPointsMall = [this] { opened << "points mall"; };
        hooks.openProfitPage = [this] { opened << "profit page"; };
        hooks.openAppURL = [this](const QString &link) { opened << link; };
        CommunityNavigation::install(std::move(hooks));
        keptCatalogue = QuotationManager::shared().categorySymbolList;
        if (!signedIn())
            return;
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
    }
    void TearDown() override
    {
        QuotationManager::shared().categorySymbolList = keptCatalogue;
        CommunityNavigation::install({});
        PhoneSandbox::TearDown();
    }
    virtual bool signedIn() const { return true; }

    template <typename T> T *push(T *screen)
    {
        nav->pushViewController(screen, false);
        waitFor([&] { return screen->isVisible() && !nav->isInTransition(); });
        return screen;
    }
    // The market catalogue as the tab finds it cached.
    void cacheCatalogue(const QStringList &codes)
    {
        QList<QuotationCategoryModel> list;
        for (const QString &code : codes) {
            QuotationCategoryModel c;
            c.categoryCode = code;
            c.categoryName = code;
            list.append(c);
        }
        QuotationManager::shared().categorySymbolList = list;
    }
    // A tap where the view shows on the window: whatever lies on top of it there takes it.
    void tapOnScreen(QWidget *view) const
    {
        QWidget *window = phone.window.get();
        const QPoint at = view->mapTo(window, view->rect().center());
        QWidget *hit = window->childAt(at);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
    }
    // A list whose first page failed: the network error over it comes, with no retry button.
    static void expectNetworkErrorWithoutRetry(QWidget *list)
    {
        PageLoadView *state = nullptr;
        WAIT_TRUE((state = PageLoadView::pageLoadView(list)) && state->config() && !state->config()->isLoading);
        ASSERT_TRUE(state->config()->titleAttr.has_value());
        EXPECT_EQ(state->config()->titleAttr->string(), QStringLiteral("Network error"));
        EXPECT_FALSE(state->actionButton()->isVisible()) << "no retry";
    }
    bool labelShows(const QString &text) const
    {
        for (QLabel *l : phone.window->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text)
                return true;
        return false;
    }

    std::unique_ptr<MarketOperations> market;
    std::unique_ptr<DetailOperations> detail;
    std::unique_ptr<ShellOperations> shell;
    std::unique_ptr<CommunityOperations> community;
    QList<QuotationCategoryModel> keptCatalogue;
    QStringList opened;
};
