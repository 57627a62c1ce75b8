#pragma once

#include "RouterHost.h"

#include <functional>

// The router's host on the app window: the tab bar, the tabs' navigation stacks, the popup queue and the shell's
// toast. Embedded pages go to the presenter the page host installs; until then they are logged and not shown.
class AppRouterHost : public RouterHost
{
public:
    // Opens an embedded page; the query (may be empty) goes to the page.
    std::function<void(OrvantelPage, const QString &query)> pagePresenter;

    QWidget *topViewController() override;
    bool push(QWidget *front, QWidget *screen) override;
    QList<QWidget *> navigationStack(QWidget *front) override;
    void popTo(QWidget *front, QWidget *target) override;
    void popToRoot(QWidget *front) override;
    bool selectTab(QWidget *front, int index) override;
    void selectSegment(QWidget *screen, int index) override;
    void showToast(QWidget *front, const QString &text) override;
    void showPopup(const RoutePopup &popup) override;
    void showPopupView(QWidget *popup, int type) override;
    void openPage(OrvantelPage page) override;
    void openPageWithQuery(OrvantelPage page, const QString &query) override;
    void pushLoginIfNeeded(QWidget *front) override;
    void setBusy(QWidget *front, bool busy) override;
    void openExternalURL(const QUrl &url) override;
};
