/*
 * Ties the floating quote windows to the app window, navigation and analytics. Tapping a window
 * makes a detail page, records the pair on the shared host and pushes the page; the navigation
 * controller then asks that same host for an animation between the two. The host and the manager
 * are process-wide, so the app window is joined and left explicitly through attach and detach.
 */
#include "FloatingWindowWiring.h"

#include "CommonClass.h"
#include "base/navigation/NavigationController.h"
#include "class/home/floating/controller/FloatingWindowViewController.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowDeleteView.h"
#include "class/home/floating/view/FloatingWindowTransition.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "router/RouterHost.h"
#include "tool/sdk/AttributionSdk.h"

namespace FloatingWindowWiring {

void installScreens(RouteScreens &screens)
{
    screens.setFactory(QStringLiteral("FloatingWindowViewController"),
                       [](const QVariantMap &) { return new FloatingWindowViewController; });
}

void installServices(AttributionSdk *analytics)
{
    // The analytics pointer is captured as it is and may be null, in which case events are
    // dropped. Otherwise it must stay valid for as long as the services are in use.
    FloatingWindowManager::shared().setServices(FloatingWindowServices::appServices(
        [analytics](const QString &name, const QVariantMap &values) {
            if (analytics)
                analytics->logEvent(name, values);
        },
        [](const QString &text) { CommonClass::showToast(text); }));
}

void attach(QWidget *window)
{
    FloatingWindowViewHost &host = FloatingWindowViewHost::shared();
    host.setWindow(window);
    // A window's tap spreads its symbol's detail page out of it; the windows hide the one of the page on top.
    host.openDetail = [](FloatingWindowView *view) {
        if (!view)
            return;
        ViewController *page = QuotationDetailScreens::makeDetail(view->symbolCode());
        // Recorded before the push, because the push is what leads to the transition provider
        // below, and that looks the pair up on the host.
        FloatingWindowViewHost::shared().setCurrentFloatingWindowView(view, page);
        // The host releases a page it cannot push.
        Router::host().push(Router::host().topViewController(), page);
    };
    host.topDetailSymbolCode = []() -> std::optional<QString> {
        if (auto *detail = qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController()))
            return detail->symbolCode;
        return std::nullopt;
    };
    // Pushes and pops from a floating window spread out of it and shrink back into it.
    NavigationController::setTransitionProvider(
        [](bool isPop, ViewController *from, ViewController *to) -> NavigationController::TransitionRunner {
            // An empty runner means the host has no floating animation for this pair of screens.
            std::unique_ptr<FloatingWindowTransition> transition =
                FloatingWindowViewHost::shared().animationControllerForOperation(isPop, from, to);
            if (!transition)
                return {};
            // Ownership leaves the unique_ptr here so that the runner can be copied. The wrapped
            // completion calls the original one first and then frees the transition, with
            // deleteLater because the transition's own code may still be on the call stack.
            return [raw = transition.release()](NavigationTransitionContext context) {
                auto done = std::move(context.completeTransition);
                context.completeTransition = [raw, done](bool finished) {
                    if (done)
                        done(finished);
                    raw->deleteLater();
                };
                raw->animateTransition(std::move(context));
            };
        });
    // Comes last, so that the manager meets a host that already has its window and hooks.
    FloatingWindowManager::shared().handleLoginStatusChanged();
}

void detach(QWidget *window)
{
    FloatingWindowViewHost &floating = FloatingWindowViewHost::shared();
    // Only the window the host is attached to can detach it; a late call for an older window
    // leaves the current one alone.
    if (!floating.window() || floating.window() != window)
        return;
    floating.setWindow(nullptr);
    // Qt deletes a widget's children with it, so the quote windows and the delete zone are
    // unparented to survive the app window.
    for (FloatingWindowView *view : floating.floatingWindowViews()) {
        view->hide();
        view->setParent(nullptr);
    }
    if (QWidget *zone = floating.floatingWindowDeleteView()) {
        zone->hide();
        zone->setParent(nullptr);
    }
}

void uninstall()
{
    NavigationController::setTransitionProvider({});
    FloatingWindowViewHost &floating = FloatingWindowViewHost::shared();
    floating.openDetail = nullptr;
    floating.topDetailSymbolCode = nullptr;
}

} // namespace FloatingWindowWiring
