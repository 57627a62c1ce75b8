#pragma once

#include "WithdrawalCardFieldViewState.h"
#include "WithdrawalFeeInfoModel.h"
#include "WithdrawalPageInfoModel.h"

#include <optional>
#include <utility>

// The amount card's rules without its views: the available amount after the cash-bonus hold, the tip and error
// of the entered amount, and the fee and received figures. The card feeds it and shows what it holds.
class WithdrawalCardModel
{
public:
    // Page information; none keeps the last one.
    void setPageInfo(const std::optional<WithdrawalPageInfoModel> &info);
    const std::optional<WithdrawalPageInfoModel> &pageInfo() const { return m_pageInfo; }
    // Fee rule; none (a failed load) clears it: the figures and the title stay as shown, and no edit updates them
    // until a rule comes again.
    void setFeeInfo(const std::optional<WithdrawalFeeInfoModel> &info);
    const std::optional<WithdrawalFeeInfoModel> &feeInfo() const { return m_feeInfo; }
    // The account's withdrawable amounts for the current hold (available after it, withdrawable before it). A
    // hold above zero becomes the risk tip unless an error is shown; the amount entered is not checked again.
    void setWithdrawable(const std::pair<QString, QString> &amounts);
    // The hold the account manager is asked with: the page information's riskAmount.
    std::optional<QString> risk() const;

    // The user's edit of the amount field.
    void amountEdited(const QString &text);
    // The All button: the available amount rounded to cents, for the field; nothing is checked or recomputed.
    QString takeAll();

    const QString &amount() const { return m_amount; }
    const QString &availableAmount() const { return m_available; }
    const QString &heldBack() const { return m_heldBack; }
    const WithdrawalCardFieldViewState &state() const { return m_state; }
    bool withdrawEnabled() const { return !m_state.isError(); }
    // Counts the states applied to the field, also a state applied again: each one sets the Withdraw button.
    int appliedStates() const { return m_appliedStates; }
    // "$1,234.50" texts; "$0.00" until the first amount is checked with a fee rule.
    const QString &feeText() const { return m_feeText; }
    const QString &receivedText() const { return m_receivedText; }
    // "Fee: 1.5%", or "" before a fee rule arrives.
    const QString &feeTitle() const { return m_feeTitle; }

private:
    void validate();
    void setState(const WithdrawalCardFieldViewState &state);
    void updateFee();

    std::optional<WithdrawalPageInfoModel> m_pageInfo;
    std::optional<WithdrawalFeeInfoModel> m_feeInfo;
    QString m_amount;
    QString m_available = QStringLiteral("0");
    QString m_heldBack = QStringLiteral("0");
    WithdrawalCardFieldViewState m_state;
    WithdrawalCardFieldViewState m_lastStateExceptError;
    QString m_feeText = QStringLiteral("$0.00");
    QString m_receivedText = QStringLiteral("$0.00");
    QString m_feeTitle;
    int m_appliedStates = 0;
};
