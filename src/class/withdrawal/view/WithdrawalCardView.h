#pragma once

#include "base/view/BaseView.h"
#include "class/account/manager/AccountManagerDelegate.h"
#include "class/withdrawal/model/WithdrawalCardModel.h"

#include <functional>

class KitButton;
class QLabel;
class TitleValueLabelView;
class WithdrawalCardFieldView;

// The amount card of the withdrawal page: what can be withdrawn now (following the account's capital), the amount
// field with its limits and tip, the fee and the amount received, and the cash-bonus line.
class WithdrawalCardView : public BaseView, public AccountManagerDelegate
{
    Q_OBJECT
public:
    explicit WithdrawalCardView(QWidget *parent = nullptr);
    ~WithdrawalCardView() override;

    void setPageInfo(const std::optional<WithdrawalPageInfoModel> &info);
    void setFeeInfo(const std::optional<WithdrawalFeeInfoModel> &info);
    // The amount as typed.
    QString amountText() const;
    const WithdrawalCardModel &model() const { return m_model; }

    // Runs after every change of the field's state with whether Withdraw may be tapped (the page enables its
    // button and lays its header out again).
    std::function<void(bool withdrawEnabled)> stateChanged;
    // The question button: the page opens the cash-bonus transfer rule.
    std::function<void()> openCashBonusRule;
    // The card took another height (its fee line wrapped or unwrapped).
    std::function<void()> heightChanged;

    void refreshAvailable();

    // AccountManagerDelegate: only the capital matters here.
    void accountListDidChange() override {}
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override { refreshAvailable(); }
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

private:
    void setupUI();
    void updateViews();
    void takeAll();

    WithdrawalCardModel m_model;
    BaseView *m_container = nullptr;
    QLabel *m_titleLabel = nullptr;
    KitButton *m_allButton = nullptr;
    WithdrawalCardFieldView *m_fieldView = nullptr;
    TitleValueLabelView *m_feeView = nullptr;
    TitleValueLabelView *m_receivedView = nullptr;
    QLabel *m_cashBonusLabel = nullptr;
    KitButton *m_questionButton = nullptr;
    int m_shownApplied = 0;
};
