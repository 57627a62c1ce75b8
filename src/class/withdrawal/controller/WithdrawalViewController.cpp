/*
 * Shows the amount card for one channel and leads to the confirm page for that channel's type.
 * Each appearance requests fee and page information, and the card, the notice and the one-time
 * bonus alert are handled after both answers. A tap on the button stores channel and amount in the
 * shared WithdrawalEpayTempInfo, asks first if a bonus would be lost, and then checks the
 * beneficiary, which ends in a confirm page, a form or no change of screen. The loaded models, a
 * load counter and the alert flag are the state the methods share.
 */
#include "WithdrawalViewController.h"

#include "WithdrawalConfirmViewControllers.h"
#include "WithdrawalRecordsViewController.h"
#include "WithdrawalScreens.h"
#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionTextFoldingPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "class/withdrawal/beneficiary/controller/BeneficiaryForms.h"
#include "class/withdrawal/model/WithdrawalBeneficiaryCheck.h"
#include "class/withdrawal/model/WithdrawalEpayTempInfo.h"
#include "class/withdrawal/model/WithdrawalZotaInfoModel.h"
#include "class/withdrawal/view/WithdrawalCardView.h"
#include "class/withdrawal/view/WithdrawalChannelView.h"
#include "class/withdrawal/view/WithdrawalTextFooterView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "network/model/WithdrawalInfoModel.h"
#include "platform/Localization.h"
#include "tool/config/CommonFrontConfigType.h"
#include "tool/config/FrontConfigModel.h"

#include <QPointer>

namespace {

// Does nothing while no openURL hook is installed. It uses nothing of the page, so an alert can
// call it even after the page is gone.
void openRecharge()
{
    if (const auto &open = WithdrawalScreens::hooks().openURL)
        open(WithdrawalScreens::rechargeLink);
}

// The line break goes in front whatever the text holds, so even an empty text gives a string of
// one character.
AttributedString foldedText(const QString &text)
{
    TextAttributes attributes;
    attributes.foregroundColor = Palette::subText();
    attributes.font = Fonts::system(12);
    return AttributedString(QStringLiteral("\n") + text, attributes);
}

// Page must have an info member that accepts Record, which ties each confirm page to its own
// record type. The stack is tested before the page is created, so no page is left without an
// owner, and info is set before the push, so the record is there when the page is shown.
template <typename Page, typename Record> void pushConfirm(NavigationController *nav, const Record &record)
{
    if (!nav)
        return;
    auto *page = new Page;
    page->info = record;
    nav->pushViewController(page, true);
}
} // namespace

WithdrawalViewController::WithdrawalViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void WithdrawalViewController::setupUI()
{
    BaseTableViewController::setupUI();
    QWidget *header = orv_tableHeader();
    m_cardView = new WithdrawalCardView(header);
    m_cardView->setObjectName(QStringLiteral("cardView"));
    m_channelView = new WithdrawalChannelView(header);
    m_channelView->setObjectName(QStringLiteral("channelView"));
    m_channelView->setModel(channel);
    QPointer<WithdrawalViewController> self(this);
    // The button is created in setupBottomBar, after the base viewDidLoad has returned. The card
    // must not report a state earlier, because the pointer is still null then.
    m_cardView->stateChanged = [self](bool enabled) {
        if (!self)
            return;
        self->m_withdrawButton->setEnabled(enabled);
        self->layoutTableHeader();
    };
    // The header's height depends on the card's, so the header has to be laid out again whenever
    // the card grows or shrinks.
    m_cardView->heightChanged = [self] {
        if (self)
            self->layoutTableHeader();
    };
    // The rule text is looked up at the tap and may be absent. The block captures nothing of the
    // page, so a late answer needs no check that the page still exists.
    m_cardView->openCashBonusRule = [] {
        FrontConfigModel::lookup(CommonFrontConfigType::cashBonusTransferRule, [](const std::optional<QString> &text) {
            if (text && WithdrawalScreens::hooks().openIntroduction)
                WithdrawalScreens::hooks().openIntroduction(*text);
        });
    };
    m_channelView->openRecords = [self] {
        if (self && self->navigationController())
            self->navigationController()->pushViewController(new WithdrawalRecordsViewController, true);
    };
    // The anchors form a chain from the header's top to its bottom, which gives the header its
    // height: a card 200 high makes 200 + 15 + 146 = 361. Without the last bottom anchor the
    // content would not determine that height.
    AnchorLayout::make(m_cardView).left(leftOf(header)).right(rightOf(header)).top(topOf(header));
    AnchorLayout::make(m_channelView)
        .left(leftOf(header))
        .right(rightOf(header))
        .top(bottomOf(m_cardView), 15)
        .height(146)
        .bottom(bottomOf(header));
    header->show();
}

void WithdrawalViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    setupBottomBar();
}

void WithdrawalViewController::setupBottomBar()
{
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Withdrawal")));
    orv_table()->setBackgroundColor(Palette::lightBackground());
    m_bottomBar = new BaseView(this);
    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    m_bottomBar->setBackgroundColor(Palette::background());
    m_bottomBar->setCornerRadius(10, KitView::TopLeft | KitView::TopRight);
    QPointer<WithdrawalViewController> self(this);
    m_withdrawButton = themeButton(
        localized(QStringLiteral("Capital_Withdrawal")), Fonts::system(16, QFont::DemiBold), Palette::theme(),
        Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->withdrawAction();
        },
        20.5, m_bottomBar);
    m_withdrawButton->setObjectName(QStringLiteral("withdrawButton"));
    // The button starts disabled and waits for the card's stateChanged, so a tap can't start a
    // withdrawal before the card has reported a usable state.
    m_withdrawButton->setEnabled(false);
    AnchorLayout::make(m_bottomBar).left(leftOf(this)).right(rightOf(this)).bottom(bottomOf(this)).height(81);
    // Offsets on the right and bottom are negative to move those edges inwards. In the bar of 81
    // the button's top therefore lies at 81 - 25 - 41 = 15.
    AnchorLayout::make(m_withdrawButton)
        .left(leftOf(m_bottomBar), 15)
        .right(rightOf(m_bottomBar), -15)
        .bottom(bottomOf(m_bottomBar), -25)
        .height(41);
    // The inset equals the bar's height, so the end of the content can be scrolled clear of the
    // bar; the two values must change together.
    orv_table()->setContentInset(QMarginsF(0, 0, 0, 81));
    m_bottomBar->show();
    m_bottomBar->raise();
    AnchorLayout::of(this)->apply();
}

void WithdrawalViewController::viewWillAppear(bool animated)
{
    BaseTableViewController::viewWillAppear(animated);
    // Loading here rather than in viewDidLoad also refreshes the figures when the user comes back
    // from a pushed page.
    loadPageData();
}

void WithdrawalViewController::loadPageData()
{
    // The first load hides the unfilled page behind a loading view, while later ones keep the old
    // content visible under a screen lock. The choice is passed on to handleLoaded, which must
    // undo the same one; asking again at that point could give a different answer.
    const bool firstLoad = !isViewAppeared();
    if (firstLoad)
        showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    else
        ScreenLock::setLocked(this, true);
    // Each load takes a new number, and just the latest may reach handleLoaded. If load 2 starts
    // while load 1 is pending, the last answer of load 1 compares 1 with 2 and stops there.
    const int generation = ++m_loadGeneration;
    // There is nothing to request without a channel, but handleLoaded still has to run to remove
    // the loading view or the lock.
    if (!channel) {
        handleLoaded(firstLoad);
        return;
    }
    // Both answers are awaited, whatever they are, before the card updates.
    auto pending = std::make_shared<int>(2);
    QPointer<WithdrawalViewController> self(this);
    // Both callbacks share this count and lower it even when the page is gone. The first answer
    // takes it from 2 to 1 and nothing follows; the second takes it to 0 and goes on if the page
    // lives and the load is current.
    const auto leave = [self, pending, generation, firstLoad] {
        if (--*pending == 0 && self && generation == self->m_loadGeneration)
            self->handleLoaded(firstLoad);
    };
    ORVNetworkProvider::request<WithdrawalFeeInfoModel>(
        ORVNetwork::feeInfo(channel->type, channel->id),
        [self, leave](const ResponseData<WithdrawalFeeInfoModel> &data, qint64 code, const QString &) {
            if (self) {
                // A success code alone doesn't promise a model, so the kind is tested as well. In
                // any other case the fee is cleared, so the card doesn't go on showing the fee of
                // an earlier load.
                if (code == CommonResponse::SuccessCode &&
                    data.kind == ResponseData<WithdrawalFeeInfoModel>::Kind::Model)
                    self->m_feeInfoModel = data.model;
                else
                    self->m_feeInfoModel.reset();
            }
            leave();
        });
    ORVNetworkProvider::request<WithdrawalPageInfoModel>(
        ORVNetwork::withdrawalPageInfo(channel->id),
        [self, leave](const ResponseData<WithdrawalPageInfoModel> &data, qint64 code, const QString &) {
            // Unlike the fee, page information from an earlier load is kept when this request
            // fails, so the notice and the Withdraw action can go on using it.
            if (self && code == CommonResponse::SuccessCode &&
                data.kind == ResponseData<WithdrawalPageInfoModel>::Kind::Model)
                self->m_pageInfoModel = data.model;
            leave();
        });
}

void WithdrawalViewController::handleLoaded(bool firstLoad)
{
    if (firstLoad)
        hidePageLoad(this);
    else
        ScreenLock::setLocked(this, false);
    // Either model may be empty here, after a failed request or without a channel, and the card is
    // given that state as it is.
    m_cardView->setPageInfo(m_pageInfoModel);
    m_cardView->setFeeInfo(m_feeInfoModel);
    showTipsFooter();
    layoutTableHeader();
    if (!m_cashBonusAlertFlag) {
        // The flag is set even when the conditions for the alert turn out not to be met, so the
        // alert gets a single chance per page, at the first completed load.
        m_cashBonusAlertFlag = true;
        showCashBonusRulesAlert();
    }
}

void WithdrawalViewController::showTipsFooter()
{
    if (!m_pageInfoModel)
        return;
    orv_table()->setTableFooterView(new WithdrawalTextFooterView(*m_pageInfoModel));
}

void WithdrawalViewController::showCashBonusRulesAlert()
{
    const auto &finished = WithdrawalScreens::hooks().finishFirstDeposit;
    const std::optional<bool> finishFirstDeposit = finished ? finished() : std::nullopt;
    // An unknown deposit state is not treated as false: the alert stays away rather than offering
    // a first deposit to a user who may already have made one.
    if (!m_pageInfoModel || !finishFirstDeposit || m_pageInfoModel->cashBonusUseRuleTips.isEmpty())
        return;
    const QString content = m_pageInfoModel->cashBonusUseRuleTips + QStringLiteral("\n\n") +
                            localized(QStringLiteral("Ranking_Bonus")) + QLatin1Char(' ') +
                            localized(QStringLiteral("Genius_Rules"));
    std::vector<AlertActionModel> actions;
    // After a first deposit there is just a button to acknowledge the rules; before it, the user
    // can put the deposit off or open the deposit page.
    if (*finishFirstDeposit) {
        actions.push_back({localized(QStringLiteral("Btn_IKnow")), AlertActionType::sure, {}});
    } else {
        actions.push_back({localized(QStringLiteral("First_Deposit_Later")), AlertActionType::cancel, {}});
        actions.push_back({localized(QStringLiteral("Capital_Deposit")), AlertActionType::sure, &openRecharge});
    }
    auto *alert = new AlertActionTextFoldingPopupView(
        localized(QStringLiteral("Setting_Logout_Alert_Title")),
        AttributedString(content, AlertActionTextFoldingPopupView::defaultContentAttributes()),
        foldedText(m_pageInfoModel->riskAmountDescContent), actions);
    alert->setObjectName(QStringLiteral("cashBonusRulesAlert"));
    alert->showInQueue();
}

void WithdrawalViewController::withdrawAction()
{
    // Whether a bonus is lost can be told only from the page information, so without it the tap is
    // dropped.
    if (!m_pageInfoModel)
        return;
    const QString amount = m_cardView->amountText();
    if (amount.isEmpty())
        return;
    WithdrawalEpayTempInfo &temp = WithdrawalEpayTempInfo::shared();
    // The confirm page copies channel and amount when it is created, so both must be stored before
    // any path that leads there.
    temp.channel = channel;
    temp.amount = amount;
    if (!m_pageInfoModel->losesBonus()) {
        proceedWithChannel();
        return;
    }
    // The amount is filled in on a copy, so the model's text keeps its mark for the next tap. With
    // a bonusLossAmount of 5, "lose {amount}" becomes "lose 5".
    const QString content = QString(m_pageInfoModel->bonusLossDesc)
                                .replace(QStringLiteral("{amount}"), m_pageInfoModel->bonusLossAmount(amount)) +
                            QStringLiteral("\n\n") + localized(QStringLiteral("Withdrawal_Reward_Deducation_Reason"));
    QPointer<WithdrawalViewController> self(this);
    // Only the continue action goes on to the channel check. After a cancel the stored channel and
    // amount remain until the next tap overwrites them.
    auto *alert = new AlertActionTextFoldingPopupView(
        localized(QStringLiteral("Setting_Logout_Alert_Title")),
        AttributedString(content, AlertActionTextFoldingPopupView::defaultContentAttributes()),
        foldedText(m_pageInfoModel->bonusLossReason),
        {{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
         {localized(QStringLiteral("Withdrawal_Continue")), AlertActionType::sure, [self] {
              if (self)
                  self->proceedWithChannel();
          }}});
    alert->setObjectName(QStringLiteral("bonusLossAlert"));
    alert->showInQueue();
}

void WithdrawalViewController::proceedWithChannel()
{
    if (!channel)
        return;
    // The type decides which request, record and confirm page are used. The match is exact, so
    // "epay" in lower case or another type sends no request.
    if (channel->type == QLatin1String("EPAY"))
        checkEpayBeneficiary();
    else if (channel->type == QLatin1String("ZOTA"))
        checkZotaBankAccount();
}

// Requests the account and lets WithdrawalBeneficiaryCheck turn data and code into the next step.
// A result that is neither confirm nor form leaves the user on this page with the lock released.
void WithdrawalViewController::checkEpayBeneficiary()
{
    ScreenLock::setLocked(this, true);
    QPointer<WithdrawalViewController> self(this);
    ORVNetworkProvider::request<WithdrawalInfoModel>(
        ORVNetwork::withdrawalAccountInfo(),
        [self](const ResponseData<WithdrawalInfoModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            ScreenLock::setLocked(self, false);
            const auto route = WithdrawalBeneficiaryCheck::route(data, code);
            if (route.next == WithdrawalBeneficiaryCheck::Next::confirm)
                pushConfirm<WithdrawalEpayInfoViewController>(self->navigationController(), route.record);
            else if (route.next == WithdrawalBeneficiaryCheck::Next::form) {
                // 1001/1002: the request layer has shown what to correct; the form opens with the record.
                BeneficiaryForms::openEpayForm(self, route.record);
            }
        });
}

// Follows the same course as checkEpayBeneficiary with its own request, record type, confirm page
// and form, so a change to the shared handling belongs in both.
void WithdrawalViewController::checkZotaBankAccount()
{
    ScreenLock::setLocked(this, true);
    QPointer<WithdrawalViewController> self(this);
    ORVNetworkProvider::request<WithdrawalZotaInfoModel>(
        ORVNetwork::checkZotaAccount(),
        [self](const ResponseData<WithdrawalZotaInfoModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            ScreenLock::setLocked(self, false);
            const auto route = WithdrawalBeneficiaryCheck::route(data, code);
            if (route.next == WithdrawalBeneficiaryCheck::Next::confirm)
                pushConfirm<WithdrawalZotaInfoViewController>(self->navigationController(), route.record);
            else if (route.next == WithdrawalBeneficiaryCheck::Next::form) {
                // 1001/1002: the request layer has shown what to correct; the form opens with the record.
                BeneficiaryForms::openZotaForm(self, route.record);
            }
        });
}
