#pragma once

#include "RoutePopup.h"
#include "tool/pagehost/OrvantelPage.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

// The screen world as the router acts on it. The app's host works on the window's tab bar and navigation
// stacks; tests plug in a fake that records what was shown.
class RouterHost
{
public:
    virtual ~RouterHost() = default;

    // The front-most screen: the selected tab's navigation top; presented screens are not followed.
    virtual QWidget *topViewController() = 0;
    // Pushes screen, animated, on front's navigation stack and takes it over; false (screen deleted) without one.
    virtual bool push(QWidget *front, QWidget *screen) = 0;
    // The navigation stack of front, bottom first; empty without one.
    virtual QList<QWidget *> navigationStack(QWidget *front) = 0;
    virtual void popTo(QWidget *front, QWidget *target) = 0;
    virtual void popToRoot(QWidget *front) = 0;
    // Selects the tab of front's tab bar controller; false when front is in none.
    virtual bool selectTab(QWidget *front, int index) = 0;
    virtual void selectSegment(QWidget *screen, int index) = 0;
    virtual void showToast(QWidget *front, const QString &text) = 0;
    virtual void showPopup(const RoutePopup &popup) = 0;
    // A popup view a feature made (e.g. the voucher sheet), shown through the popup queue.
    virtual void showPopupView(QWidget *popup, int type) = 0;
    virtual void openPage(OrvantelPage page) = 0;
    // The page with a query of its own (e.g. the tab to show); a host that cannot pass one opens the page plainly.
    virtual void openPageWithQuery(OrvantelPage page, const QString &) { openPage(page); }
    // The login screen with front as its return point, when nobody is logged in.
    virtual void pushLoginIfNeeded(QWidget *front) = 0;
    // While a request runs the screen takes no touches and shows the activity indicator.
    virtual void setBusy(QWidget *front, bool busy) = 0;
    virtual void openExternalURL(const QUrl &url) = 0;
};
