/*
 * Connects the order popups to the rest of the app, so that the popup classes call hooks and need
 * not include the shell themselves. installScreens fills one table of services and hands it over
 * whole, and uninstall puts empty ones in its place. The free functions below serve two sides:
 * they are hooks in that table, and other areas call them directly. The quick order popup takes
 * its two navigation hooks from the installed table, so installScreens has to run before
 * showQuickTranscationPopup.
 */
#include "TranscationWiring.h"

#include "CommonClass.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionModel.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/trade/setting/model/TradeSettingStore.h"
#include "class/transcation/model/OrderValidation.h"
#include "class/transcation/popup/QuickTranscationPopup.h"
#include "class/transcation/popup/TranscationPopups.h"
#include "network/LinkQuery.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "router/Router.h"

namespace TranscationWiring {

void installScreens()
{
    QuickTranscationPopup::setMarketClosedHandler(&marketClosed);

    TranscationPopupServices services;
    services.topViewController = [] { return CommonClass::topViewController(); };
    services.showToast = [](const QString &text) { CommonClass::showToast(text); };
    // The trade settings own this preference; the popups read and write it through here.
    services.quickClose = [] { return TradeSettingStore().quickClose(); };
    // A store is made for each call, so no settings object has to outlive the hooks.
    services.setQuickClose = [](bool on) { TradeSettingStore().setQuickClose(on); };
    services.openTradeTab = [] { Router::openType(RouterType::tab, QStringLiteral("tab=trade")); };
    services.openSymbolDetail = [](const QString &symbolCode) {
        // The test is on the class of the top screen: a second detail page is not stacked on the
        // first.
        if (qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController()))
            return;
        Router::openType(RouterType::quodetail, LinkQuery::pair(QStringLiteral("symbolCode"), symbolCode));
    };
    services.marketClosed = &marketClosed;
    services.afterViewRecord = &popFrontToRoot;
    services.socket = &QuotationSocket::shared();
    TranscationPopups::install(std::move(services));
}

void uninstall()
{
    QuickTranscationPopup::setMarketClosedHandler({});
    TranscationPopups::install({});
}

QStringList missingHooks()
{
    return TranscationPopups::missingHooks();
}

// marketClosedText decides whether there is anything to say; an empty text means no alert is
// queued.
void marketClosed(double nextOpenTime)
{
    const QString text = marketClosedText(nextOpenTime);
    if (!text.isEmpty())
        CommonClass::showQueuedAlert(
            localized(QStringLiteral("Deal_ISClosed")), text,
            {AlertActionModel{localized(QStringLiteral("Btn_IKnow")), AlertActionType::sure, {}}});
}

void popFrontToRoot()
{
    ViewController *top = KeyWindow::topViewController();
    if (NavigationController *nav = top ? top->navigationController() : nullptr)
        nav->popToRootViewController(false);
}

void showQuickTranscationPopup(const QString &symbolCode, CommonTranscationType type)
{
    if (symbolCode.isEmpty())
        return;
    // The hooks are set between making the popup and queuing it, so they are in place before it
    // can be shown from the queue.
    QuickTranscationPopup *popup = QuickTranscationPopup::show(symbolCode, type, std::nullopt, std::nullopt,
                                                               std::nullopt, std::nullopt, &QuotationSocket::shared());
    // The Market link: the symbol's page, unless it is on top already.
    popup->openSymbolDetail = TranscationPopups::services().openSymbolDetail;
    popup->afterViewRecord = TranscationPopups::services().afterViewRecord;
    popup->showInQueue();
}

} // namespace TranscationWiring
