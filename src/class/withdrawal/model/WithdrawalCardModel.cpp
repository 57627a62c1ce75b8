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
    if (!info) {
        // A fee shown for a rule that no longer loads would be a guess.
        m_feeText = QStringLiteral("--");
        m_receivedText = QStringLiteral("--");
    }
}

std::optional<QString> WithdrawalCardModel::risk() const
{
    if (!m_pageInfo)
        return std::nullopt;
    return m_pageInfo->riskAmount;
}

void WithdrawalCardModel::setWithdrawable(const std::pair<QString, QString> &amounts)
{
    m_available = amounts.first.toDouble() < 0 ? QStringLiteral("0") : amounts.first;
    if (Decimal::parse(m_available) == std::nullopt)
        m_available = QStringLiteral("0");
    m_heldBack = decimalCalculate(amounts.second, DecimalOperation::subtract, m_available);
    const auto held = Decimal::parse(m_heldBack);
    const WithdrawalCardFieldViewState tip =
        held && *held > Decimal(0)
            ? WithdrawalCardFieldViewState::risk(QStringLiteral("$") + m_heldBack + QLatin1Char(' ') +
                                                 localized(QStringLiteral("WithDraw_RiskAmount_Unavailable")))
            : WithdrawalCardFieldViewState::none();
    // The tip in force under an error follows too, so that clearing the error shows the current hold.
    if (m_lastStateExceptError.kind == WithdrawalCardFieldViewState::Kind::risk || tip.kind != tip.Kind::none)
        m_lastStateExceptError = tip;
    if (!m_state.isError() && !(m_state == m_lastStateExceptError)) {
        m_state = m_lastStateExceptError;
        ++m_appliedStates;
    }
    validate();
}

void WithdrawalCardModel::amountEdited(const QString &text)
{
    m_amount = text;
    m_amountIsAll = false;
    validate();
}

QString WithdrawalCardModel::takeAll()
{
    // Rounding up could offer more than there is (10.005 must not become 10.01).
    m_amount = decimalCalculate(m_available, DecimalOperation::add, QStringLiteral("0"), 2, false,
                                Decimal::RoundingMode::Down);
    m_amountIsAll = true;
    validate();
    return m_amount;
}

void WithdrawalCardModel::validate()
{
    if (!m_pageInfo || m_amount.isEmpty())
        return;
    const auto amount = Decimal::parse(m_amount);
    if (!amount)
        return;
    const auto bottom = Decimal::parse(m_pageInfo->bottomLimit);
    const auto top = Decimal::parse(m_pageInfo->topLimit);
    if ((bottom && *amount < *bottom) || (top && *amount > *top)) {
        setState(WithdrawalCardFieldViewState::error(localized(QStringLiteral("WithDraw_LimitTip"))));
        return;
    }
    const auto available = Decimal::parse(m_available);
    // A typed amount must stay below what is available; All offers exactly what there is.
    if (!available || *amount > *available || (!m_amountIsAll && *amount == *available)) {
        setState(WithdrawalCardFieldViewState::error(localized(QStringLiteral("WithDraw_Amout_MaxLimtErrorMsg"))));
        return;
    }
    setState(m_lastStateExceptError);
    updateFee();
}

void WithdrawalCardModel::setState(const WithdrawalCardFieldViewState &state)
{
    m_state = state;
    ++m_appliedStates;
    if (!state.isError())
        m_lastStateExceptError = state;
}

void WithdrawalCardModel::updateFee()
{
    if (!m_feeInfo)
        return;
    const QString fee = m_feeInfo->feeFor(m_amount);
    if (fee == QLatin1String("--")) {
        m_feeText = fee;
        m_receivedText = formatAmountAsCurrency(m_amount);
        return;
    }
    m_feeText = formatAmountAsCurrency(fee);
    m_receivedText = formatAmountAsCurrency(decimalCalculate(m_amount, DecimalOperation::subtract, fee));
}

QString WithdrawalCardModel::feeTitle() const
{
    if (!m_feeInfo)
        return QString();
    QString title = localized(QStringLiteral("Remit_Fee")) + QStringLiteral(": ") +
                    (m_feeInfo->freeOfCharge ? QStringLiteral("0") : m_feeInfo->feeRate) + QLatin1Char('%');
    if (m_feeInfo->freeOfCharge)
        return title;
    // The fixed part and the minimum are charged too, so the title names them.
    const auto positive = [](const QString &text) {
        const auto value = Decimal::parse(text);
        return value && *value > Decimal();
    };
    if (positive(m_feeInfo->fee))
        title += QStringLiteral(" + ") + formatAmountAsCurrency(m_feeInfo->fee);
    if (positive(m_feeInfo->minFee))
        title += QStringLiteral(" (") +
                 localized(QStringLiteral("Remit_Fee_Min"))
                     .replace(QLatin1String("%@"), formatAmountAsCurrency(m_feeInfo->minFee)) +
                 u')';
    return title;
}
