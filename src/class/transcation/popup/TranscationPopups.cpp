/*
 * Opens the trade popups and connects their buttons to the server operations. The app's hooks and
 * the quotation socket are kept in one static record that install() fills and the rest reads, so
 * installing has to come before the first popup. The edit and close sheets share one road into the
 * popup queue, and the two success lists share another, with rows made from the submitted deal.
 */
#include "TranscationPopups.h"

#include "TradeClosePositionPopup.h"
#include "TradePositionSLTPPopup.h"
#include "TranscationOperations.h"
#include "VoucherTranscationPopup.h"
#include "base/popup/AlertActionListPopupView.h"
#include "class/transcation/model/CloseRules.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

namespace TranscationPopups {

namespace {
TranscationPopupServices &stored()
{
    // Built on first use, so it exists however early it is asked for; until install() runs it
    // holds just its defaults.
    static TranscationPopupServices services;
    return services;
}

void showSheet(BasePopupView *popup)
{
    popup->type = 1;
    popup->controller = nullptr;
    popup->config = nullptr;
    popup->showInQueue();
}

std::vector<ListPopupModel> listRows(const QList<DealSuccessRow> &rows)
{
    std::vector<ListPopupModel> list;
    for (const DealSuccessRow &row : rows)
        list.push_back(ListPopupModel{row.title, row.desc});
    return list;
}

void showList(std::vector<ListPopupModel> rows, std::vector<AlertActionModel> actions)
{
    auto *popup = new AlertActionListPopupView;
    popup->setObjectName(QStringLiteral("dealSuccess"));
    popup->title = localized(QStringLiteral("Msg_Successful"));
    popup->datas = std::move(rows);
    popup->actions = std::move(actions);
    popup->setupUI();
    // The queue holds the popup and releases it once it has gone.
    popup->showInQueue();
}
} // namespace

void install(TranscationPopupServices services)
{
    // Replaces the whole record, so a second call drops the hooks its argument leaves out.
    stored() = std::move(services);
}

const TranscationPopupServices &services()
{
    return stored();
}

QStringList missingHooks()
{
    // Collects the name of each absent hook instead of stopping at the first, and returns an empty
    // list when the checked ones are there. afterViewRecord is not among them, so its absence is
    // not reported.
    const TranscationPopupServices &s = stored();
    QStringList missing;
    const auto check = [&missing](bool present, const char *name) {
        if (!present)
            missing << QString::fromLatin1(name);
    };
    check(bool(s.topViewController), "TranscationPopups.topViewController");
    check(bool(s.showToast), "TranscationPopups.showToast");
    check(bool(s.quickClose), "TranscationPopups.quickClose");
    check(bool(s.setQuickClose), "TranscationPopups.setQuickClose");
    check(bool(s.openTradeTab), "TranscationPopups.openTradeTab");
    check(bool(s.openSymbolDetail), "TranscationPopups.openSymbolDetail");
    check(bool(s.marketClosed), "TranscationPopups.marketClosed");
    check(s.socket != nullptr, "TranscationPopups.socket");
    return missing;
}

void showClosePosition(const PositionModel &position)
{
    const TranscationPopupServices &s = stored();
    // Quick close is asked first and skips the sheet for voucher positions too. std::nullopt
    // stands for the whole volume.
    if (s.quickClose && s.quickClose()) {
        TranscationOperations::closePosition(std::nullopt, position);
        return;
    }
    if (position.tradeOpenType == QLatin1String("VOUCHER")) {
        showVoucherClose(position);
        return;
    }
    auto *popup = new TradeClosePositionPopup(position, s.socket);
    popup->setQuickCloseSetting(s.quickClose, s.setQuickClose);
    // The position is captured by value because the popup outlives this call; the lots come from
    // the sheet when the user confirms.
    popup->confirmAction = [position](const QString &lots) { TranscationOperations::closePosition(lots, position); };
    showSheet(popup);
}

// Called directly, this shows its sheet even with quick close on, as that setting is tested in
// showClosePosition() alone.
void showVoucherClose(const PositionModel &position)
{
    const TranscationPopupServices &s = stored();
    auto *popup = new TradeClosePositionPopupForVoucher(position, s.socket);
    popup->setQuickCloseSetting(s.quickClose, s.setQuickClose);
    popup->confirmVoucherAction = [position] { TranscationOperations::closePosition(std::nullopt, position); };
    showSheet(popup);
}

void showPositionStops(const PositionModel &position)
{
    showSheet(new TradePositionSLTPPopup(position, stored().socket));
}

void showPendingEdit(const PendingModel &pending)
{
    showSheet(new TradePendingSLTPPopup(pending, stored().socket));
}

void showVoucherOrder(const QuotationSymbolModel &symbol, CommonTranscationType type)
{
    const TranscationPopupServices &s = stored();
    // show() returns the popup, and the hooks are set on it before showSheet() queues it.
    VoucherTranscationPopup *popup = VoucherTranscationPopup::show(symbol, type, s.socket);
    popup->marketClosed = s.marketClosed;
    popup->openSymbolDetail = s.openSymbolDetail;
    popup->afterViewRecord = s.afterViewRecord;
    showSheet(popup);
}

void showDealSuccess(const AccountOrderUi::DealSuccess &deal)
{
    // Read now, as deal may be gone by the time the button is tapped; the lambda keeps this flag
    // and its own copy of viewRecord.
    const bool pending = deal.submitModel.type.kind == CommonTranscationType::Kind::pending;
    std::vector<AlertActionModel> actions{
        AlertActionModel{localized(QStringLiteral("Deal_Success_Alert_ViewRecord")), AlertActionType::sure,
                         [viewRecord = deal.viewRecord, pending] {
                             if (viewRecord)
                                 viewRecord();
                             // Looked up at the tap and not captured, so a hook installed in the
                             // meantime is the one used. The tab opens before the pending list is
                             // told to update; a deal that was not pending posts nothing.
                             if (const auto &open = stored().openTradeTab)
                                 open();
                             if (pending)
                                 NotificationCenter::shared().post(CommonNotificationType::updatePendingList);
                         }}};
    if (deal.offersPublish)
        actions.push_back(
            AlertActionModel{localized(QStringLiteral("Genius_Order_Publish")), AlertActionType::sure, deal.publish});
    showList(listRows(dealSuccessRows(deal.submitModel)), std::move(actions));
}

void showVoucherDealSuccess(const AccountOrderUi::VoucherDealSuccess &deal)
{
    // Offers the same record button as an ordinary deal, but posts no pending notification and has
    // no publish button.
    showList(listRows(voucherDealSuccessRows(deal.submitModel, deal.voucher)),
             {AlertActionModel{localized(QStringLiteral("Deal_Success_Alert_ViewRecord")), AlertActionType::sure,
                               [viewRecord = deal.viewRecord] {
                                   if (viewRecord)
                                       viewRecord();
                                   if (const auto &open = stored().openTradeTab)
                                       open();
                               }}});
}

} // namespace TranscationPopups
