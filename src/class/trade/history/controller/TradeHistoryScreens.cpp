/*
 * Passes the QR code maker on to the share view and creates the closed-trade screens, returned as
 * base types so that callers need not know the concrete classes.
 */
#include "TradeHistoryScreens.h"

#include "PositionCloseDetailViewController.h"
#include "TradeHistoryViewController.h"
#include "class/trade/history/view/QRCodeShareView.h"

namespace TradeHistoryScreens {
void install(Hooks hooks)
{
    QRCodeShareView::setCodeMaker(std::move(hooks.qrCodeImage));
}

BasePagingChildViewController *makeHistoryPage()
{
    return new TradeHistoryViewController;
}

ViewController *makeCloseDetail(const std::optional<ClosePositionModel> &trade)
{
    return new PositionCloseDetailViewController(trade);
}
} // namespace TradeHistoryScreens
