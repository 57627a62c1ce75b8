#pragma once

#include "class/account/manager/AccountOrderUi.h"
#include "class/trade/model/PendingModel.h"
#include "class/trade/model/PositionModel.h"
#include "network/model/CommonTypes.h"
#include "network/model/VouchersInfoModel.h"

#include <QStringList>

#include <functional>

class QuotationSocket;
class QWidget;
struct QuotationSymbolModel;

// What the trade popups need of the app around them; the composition root installs it.
struct TranscationPopupServices
{
    // The screen that is locked while a close or an edit is on its way.
    std::function<QWidget *()> topViewController;
    std::function<void(const QString &text)> showToast;
    // The quick-close preference ("kSettingQuickCloseKey"): read by the close entry, written by the close popups'
    // switch. The trade settings own the stored value.
    std::function<bool()> quickClose;
    std::function<void(bool on)> setQuickClose;
    // "View the Record": the Trade tab.
    std::function<void()> openTradeTab;
    // The market button of the voucher order popup: the symbol's detail page unless it is on top already.
    std::function<void(const QString &symbolCode)> openSymbolDetail;
    // The closed-market notice for a next opening time.
    std::function<void(double nextOpenTime)> marketClosed;
    // "View record" of an order placed from an order popup: the front screen's stack back to its root.
    std::function<void()> afterViewRecord;
    // The market channel: closes and edits wait for a live price.
    QuotationSocket *socket = nullptr;
};

// The trade popups of order entry, for the positions and pending pages and the symbol page. Each shows through the
// popup queue as a bottom sheet.
namespace TranscationPopups {
void install(TranscationPopupServices services);
const TranscationPopupServices &services();
QStringList missingHooks();

// The close entry: with quick close on, closes the whole position at once; otherwise the close popup that fits it
// (the voucher one for a voucher position).
void showClosePosition(const PositionModel &position);
// The voucher close popup itself (the close entry chooses it for voucher positions).
void showVoucherClose(const PositionModel &position);
// Stop loss and take profit of an open position.
void showPositionStops(const PositionModel &position);
// Price, stop loss and take profit of a pending order.
void showPendingEdit(const PendingModel &pending);
// An order paid with a voucher, from the symbol page.
void showVoucherOrder(const QuotationSymbolModel &symbol, CommonTranscationType type);

// The confirmations of an accepted order (the account manager's order UI calls them).
void showDealSuccess(const AccountOrderUi::DealSuccess &deal);
void showVoucherDealSuccess(const AccountOrderUi::VoucherDealSuccess &deal);
} // namespace TranscationPopups
