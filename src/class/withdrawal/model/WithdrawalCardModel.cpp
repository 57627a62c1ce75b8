/*
 * Turns page limits, the fee rule and the account's amounts into the tip, error and figures of the
 * amount card. An edit runs validate, which ends in an error state or restores the last tip and
 * then refreshes the fee. Page information must be present before any amount is checked, and a fee
 * rule before the figures move.
 */
#include "WithdrawalCardModel.h"

#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

void WithdrawalCardModel::setPageInfo(const std::optional<WithdrawalPageInfoModel> &info)
{
    if (info)
        m_pageInfo = info;
}

void WithdrawalCardModel::setFeeInfo(const std::optional<WithdrawalFeeInfoModel> &info)
{
    m_feeInfo = info;
    // Only the title follows a new rule at once; the fee and received figures wait for the next
    // edit that passes validate.
    if (info)
        m_feeTitle = localized(QStringLiteral("Remit_Fee")) + QStringLiteral(": ") +
                     (info->freeOfCharge ? QStringLiteral("0") : info->feeRate) + QLatin1Char('%');
}

std::optional<QString> WithdrawalCardModel::risk() const
{
    if (!m_pageInfo)
        return std::nullopt;
    return m_pageInfo->riskAmount;
}

void WithdrawalCardModel::setWithdrawable(const std::pair<QString, QString> &amounts)
{
    // A negative amount becomes 0. A text that is no number reads as 0 here and passes, so the
    // parse below catches it.
    m_available = amounts.first.toDouble() < 0 ? QStringLiteral("0") : amounts.first;
    if (Decimal::parse(m_available) == std::nullopt)
        m_available = QStringLiteral("0");
    // The hold is withdrawable minus available: 80 available of 100 withdrawable gives 20 and a
    // risk tip starting with "$20".
    m_heldBack = decimalCalculate(amounts.second, DecimalOperation::subtract, m_available);
    const auto held = Decimal::parse(m_heldBack);
    // While an error is shown the hold waits: the error clears to the tip shown before it.
    if (held && *held > Decimal(0) && !m_state.isError())
        setState(WithdrawalCardFieldViewState::risk(QStringLiteral("$") + m_heldBack + QLatin1Char(' ') +
                                                    localized(QStringLiteral("WithDraw_RiskAmount_Unavailable"))));
}

void WithdrawalCardModel::amountEdited(const QString &text)
{
    m_amount = text;
    validate();
}

QString WithdrawalCardModel::takeAll()
{
    // Adding 0 changes no value; the call is there to round to 2 places.
    m_amount = decimalCalculate(m_available, DecimalOperation::add, QStringLiteral("0"), 2, false,
                                Decimal::RoundingMode::Plain);
    return m_amount;
}

void WithdrawalCardModel::validate()
{
    // Without page information or a parsable amount, the state and figures stay as they were.
    if (!m_pageInfo || m_amount.isEmpty())
        return;
    const auto amount = Decimal::parse(m_amount);
    if (!amount)
        return;
    const auto bottom = Decimal::parse(m_pageInfo->bottomLimit);
    const auto top = Decimal::parse(m_pageInfo->topLimit);
    // Both limits are inclusive: with 10 and 100, the amounts 10 and 100 pass. A limit that
    // doesn't parse is not applied.
    if ((bottom && *amount < *bottom) || (top && *amount > *top)) {
        setState(WithdrawalCardFieldViewState::error(localized(QStringLiteral("WithDraw_LimitTip"))));
        return;
    }
    const auto available = Decimal::parse(m_available);
    if (!available || *amount >= *available) {
        setState(WithdrawalCardFieldViewState::error(localized(QStringLiteral("WithDraw_Amout_MaxLimtErrorMsg"))));
        return;
    }
    // Brings back the risk tip, or none, that an error had replaced.
    setState(m_lastStateExceptError);
    updateFee();
}

void WithdrawalCardModel::setState(const WithdrawalCardFieldViewState &state)
{
    m_state = state;
    ++m_appliedStates;
    // Errors are not remembered here, otherwise a corrected amount would restore an old error.
    if (!state.isError())
        m_lastStateExceptError = state;
}

void WithdrawalCardModel::updateFee()
{
    if (!m_feeInfo)
        return;
    const QString fee = m_feeInfo->feeFor(m_amount);
    // A nonempty amount that reached this point gets "--" only when it is zero; there is no fee to
    // subtract then.
    if (fee == QLatin1String("--")) {
        m_feeText = fee;
        m_receivedText = formatAmountAsCurrency(m_amount);
        return;
    }
    m_feeText = formatAmountAsCurrency(fee);
    // An amount of 100 with a fee of 2 shows 98 as received.
    m_receivedText = formatAmountAsCurrency(decimalCalculate(m_amount, DecimalOperation::subtract, fee));
}
