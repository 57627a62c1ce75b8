#pragma once

#include "class/trade/history/model/ClosePositionModel.h"

#include <QImage>

#include <functional>
#include <optional>

class BasePagingChildViewController;
class ViewController;

// The closed-trade screens as the composition root installs them.
namespace TradeHistoryScreens {
struct Hooks
{
    // The QR code of a text (the share card's invitation link).
    std::function<std::optional<QImage>(const QString &text)> qrCodeImage;
};
void install(Hooks hooks);

// The history page of the Trade tab's pager (a paging child: its table is the pager's list).
BasePagingChildViewController *makeHistoryPage();
// The detail of one closed trade; nothing at all is shown or asked without one.
ViewController *makeCloseDetail(const std::optional<ClosePositionModel> &trade);
} // namespace TradeHistoryScreens
