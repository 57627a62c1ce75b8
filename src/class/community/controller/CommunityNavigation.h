#pragma once

#include <QString>

#include <functional>

class PagingViewListViewDelegate;
class QWidget;

// The ways out of the community screens, and the pages other features give the Community tab. The app installs
// them; an empty hook does nothing (an empty page stands in for a missing page).
namespace CommunityNavigation {

struct Hooks
{
    // A server's web address (an analysis' page) through the app's link decision.
    std::function<void(const QString &address)> openWeb;
    std::function<void(const QString &symbolCode)> openSymbol;
    // An app link pushed through the router (the bell's message list).
    std::function<void(const QString &link)> openAppURL;
    std::function<void()> openPointsMall;
    // The embedded page of all profit posts (the home ticker's tap).
    std::function<void()> openProfitPage;
    // The e-mail binding screen offered after a subscription.
    std::function<void()> openEmailBinding;
    // Shows or hides the card drawn behind the tab bar of the tab bar that holds the screen (none: nothing).
    std::function<void(QWidget *screen, bool hidden)> setTabBackgroundHidden;
    // The Community tab's live and news pages, made once with the tab (parent: the tab's screen).
    std::function<PagingViewListViewDelegate *(QWidget *parent)> makeLivePage;
    std::function<PagingViewListViewDelegate *(QWidget *parent)> makeNewsPage;
};
void install(Hooks hooks);
const Hooks &hooks();

} // namespace CommunityNavigation
