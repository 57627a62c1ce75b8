#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/withdrawal/model/WithdrawalChannelModel.h"
#include "class/withdrawal/model/WithdrawalFeeInfoModel.h"
#include "class/withdrawal/model/WithdrawalPageInfoModel.h"

#include <optional>

class BaseView;
class KitButton;
class WithdrawalCardView;
class WithdrawalChannelView;

// The withdrawal page: the amount card, the chosen channel with the records link, the channel's notice and the
// Withdraw button, which checks the channel's beneficiary and leads to its confirm page.
class WithdrawalViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit WithdrawalViewController(QWidget *parent = nullptr);

    // Set by the opener before the page shows; never changed by the page.
    std::optional<WithdrawalChannelModel> channel;

    WithdrawalCardView *cardView() const { return m_cardView; }
    KitButton *withdrawButton() const { return m_withdrawButton; }
    const std::optional<WithdrawalPageInfoModel> &pageInfoModel() const { return m_pageInfoModel; }
    const std::optional<WithdrawalFeeInfoModel> &feeInfoModel() const { return m_feeInfoModel; }

    bool usesLightNavigationBar() override { return true; }
    void setupUI() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupBottomBar();
    void showTipsFooter();
    void loadPageData();
    void handleLoaded(bool firstLoad);
    void showCashBonusRulesAlert();
    void withdrawAction();
    void proceedWithChannel();
    void checkEpayBeneficiary();
    void checkZotaBankAccount();

    WithdrawalCardView *m_cardView = nullptr;
    WithdrawalChannelView *m_channelView = nullptr;
    KitButton *m_withdrawButton = nullptr;
    BaseView *m_bottomBar = nullptr;
    std::optional<WithdrawalPageInfoModel> m_pageInfoModel;
    std::optional<WithdrawalFeeInfoModel> m_feeInfoModel;
    bool m_cashBonusAlertFlag = false;
    int m_loadGeneration = 0;
};
