/*
 * Decides whether an order may be sent and words the answer. validateOrder runs its checks one
 * after another and returns at the first failure, handing the stop rows to validateStops, and
 * orderVerdictTextKey turns the verdict into a text key. The remaining functions pick or format
 * the texts around an order: its price, its margin and the next opening time.
 */
#include "OrderValidation.h"

#include "extension/TradeComputations.h"
#include "platform/Localization.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace {

bool present(const std::optional<QString> &text)
{
    return text.has_value() && !text->isEmpty();
}

} // namespace

OrderVerdict validateOrder(const TranscationSubmitModel &model, const OrderEntryCheck &check)
{
    if (!check.tradeOpen)
        return OrderVerdict::marketClosed;
    if (check.priceStale)
        return OrderVerdict::stalePrice;
    // ok stays false when lots are missing, so they are refused like unreadable ones, and the
    // short circuit below keeps *model.lots from being read while empty.
    bool ok = false;
    const double lots = model.lots ? model.lots->toDouble(&ok) : 0;
    if (!ok || lots <= 0 || !isMultipleOfStep(*model.lots, check.volumeSize))
        return OrderVerdict::invalidLots;
    // A stop is judged when its switch is on or when the model still carries a level, so a
    // leftover level cannot slip through with the switch off.
    const OrderVerdict stops =
        validateStops(check.takeProfitOn || present(model.takeProfit), check.takeProfitAcceptable,
                      check.stopLossOn || present(model.stopLoss), check.stopLossAcceptable);
    if (stops != OrderVerdict::accepted)
        return stops;
    // A market order skips this check, so pendingAcceptable may stay false for it.
    if (model.type.kind == CommonTranscationType::Kind::pending && !check.pendingAcceptable)
        return OrderVerdict::invalidPendingPrice;
    return OrderVerdict::accepted;
}

OrderVerdict validateStops(bool takeProfitOn, bool takeProfitAcceptable, bool stopLossOn, bool stopLossAcceptable)
{
    if (takeProfitOn && !takeProfitAcceptable)
        return OrderVerdict::invalidTakeProfit;
    if (stopLossOn && !stopLossAcceptable)
        return OrderVerdict::invalidStopLoss;
    return OrderVerdict::accepted;
}

QString orderVerdictTextKey(OrderVerdict verdict)
{
    switch (verdict) {
    case OrderVerdict::stalePrice:
        return QStringLiteral("Deal_StalePrice");
    case OrderVerdict::invalidLots:
        return QStringLiteral("Deal_InvalidLots");
    case OrderVerdict::invalidTakeProfit:
        return QStringLiteral("Deal_InvalidTakeProfit");
    case OrderVerdict::invalidStopLoss:
        return QStringLiteral("Deal_InvalidStopLoss");
    case OrderVerdict::invalidPendingPrice:
        return QStringLiteral("Deal_InvalidPendingPrice");
    // These two have no text here. They are listed instead of a default so that a compiler can
    // warn when a new verdict has no case.
    case OrderVerdict::accepted:
    case OrderVerdict::marketClosed:
        break;
    }
    return {};
}

QString submitPrice(const CommonTranscationType &type, const QString &ask, const QString &bid)
{
    return type.isBuy() ? bid : ask;
}

QString prefixedAmount(const QString &amount)
{
    // Works on the text alone: the minus is cut off and put back before the dollar sign.
    if (amount.startsWith(u'-'))
        return QStringLiteral("-$") + amount.mid(1);
    return QStringLiteral("$") + amount;
}

QString marketClosedText(double nextOpenTime)
{
    if (nextOpenTime == 0)
        return {};
    // Larger values are taken as milliseconds: 1709532000000 is divided down to 1709532000, while
    // 1709532000 passes unchanged, and both give the same moment.
    const double seconds = nextOpenTime > 99999999999.0 ? nextOpenTime / 1000 : nextOpenTime;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), QTimeZone::systemTimeZone());
    // The fixed locale keeps the digits the same whatever language the device uses.
    const QString printed = QLocale(QStringLiteral("en_US")).toString(at, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return localized(QStringLiteral("Quotation_NextOpenTime")) + QStringLiteral(":") + printed + QStringLiteral("\n(") +
           QTimeZone::systemTimeZone().abbreviation(QDateTime::currentDateTime()) + QStringLiteral(")");
}
