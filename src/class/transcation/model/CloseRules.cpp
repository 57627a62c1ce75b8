/*
 * Works out what the app tells the user after a trade has gone through: what a close left of the
 * position, and the title and value rows of the success popup. The functions only turn their
 * arguments into texts and keep no state. Amounts stay decimal strings, so no binary rounding
 * reaches the remaining volume.
 */
#include "CloseRules.h"

#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "network/model/VouchersInfoModel.h"
#include "platform/Localization.h"

CloseResult closeResult(const QString &volume, const std::optional<QString> &lots)
{
    // An empty text counts like no lots at all: the whole volume is closed.
    const QString closed = lots && !lots->isEmpty() ? *lots : volume;
    const auto a = Decimal::parse(closed);
    const auto b = Decimal::parse(volume);
    // Compared as numbers, so closing "1.0" of "1.00" is a whole close. The default result already
    // says whole, with nothing remaining. A text that does not parse never counts as whole.
    if (a && b && *a == *b)
        return {};
    // Closing "0.2" of "0.5" gives whole = false and "0.3" remaining.
    QString remaining = decimalCalculate(volume, DecimalOperation::subtract, closed);
    normalizeDecimal(remaining);
    return {false, remaining};
}

namespace {
// Goes by isBuy() and not by the kind, so a pending order also shows its side.
QString direction(const TranscationSubmitModel &model)
{
    return model.type.isBuy() ? QStringLiteral("BUY") : QStringLiteral("SELL");
}
QString orNotSet(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : localized(QStringLiteral("Deal_Success_NotSet"));
}
} // namespace

QList<DealSuccessRow> dealSuccessRows(const TranscationSubmitModel &model)
{
    // Decides the third row alone: the price a pending order waits for, or the price a market
    // order opened at.
    const bool pending = model.type.kind == CommonTranscationType::Kind::pending;
    return {
        {localized(QStringLiteral("Symbol")), model.symbolCode},
        {localized(QStringLiteral("Deal_Success_Type")), direction(model)},
        pending
            ? DealSuccessRow{localized(QStringLiteral("Pending_PendingPrice")), model.pendingPrice.value_or(QString())}
            : DealSuccessRow{localized(QStringLiteral("Deal_Success_OpenPrice")),
                             // The fill's price when the server told it; the price sent is the other side.
                             model.u_openPrice.isEmpty() ? model.price.value_or(QString()) : model.u_openPrice},
        {localized(QStringLiteral("Deal_Lot")), model.lots.value_or(QString())},
        {localized(QStringLiteral("Deal_StopLoss")), orNotSet(model.stopLoss)},
        {localized(QStringLiteral("Deal_TakeProfit")), orNotSet(model.takeProfit)},
    };
}

// Lots and stops come from the voucher, not from the order. The stops are distances in points and
// not prices, hence the unit added to their titles.
QList<DealSuccessRow> voucherDealSuccessRows(const TranscationSubmitModel &model, const VouchersInfoModel &voucher)
{
    const QString points = u' ' + localized(QStringLiteral("Deal_Dot"));
    return {
        {localized(QStringLiteral("Symbol")), model.symbolCode},
        {localized(QStringLiteral("Deal_Success_Type")), direction(model)},
        {localized(QStringLiteral("Deal_Success_OpenPrice")), model.u_openPrice},
        {localized(QStringLiteral("Deal_Lot")), voucher.volume},
        {localized(QStringLiteral("Deal_StopLoss")) + points, QString::number(voucher.slPoint)},
        {localized(QStringLiteral("Deal_TakeProfit")) + points, QString::number(voucher.tpPoint)},
    };
}
