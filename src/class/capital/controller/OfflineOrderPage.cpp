/*
 * Builds the frame around an offline order: a table header with the order card over the payment
 * details, and a bottom bar whose buttons follow the order's status. A subclass calls
 * setOrderHeader and updateBottomView when it has fresh order data, and each call replaces what
 * the previous one put up. Taps on the bar lead, directly or through a confirmation, to the
 * subclass's openReportForm and cancelOrder, or to the records. The callbacks hold the page in a
 * QPointer, because a network answer or a popup can outlive it.
 */
#include "OfflineOrderPage.h"

#include "DepositRecordsViewController.h"
#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionModel.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/capital/view/DepositInfoCardView.h"
#include "class/capital/view/OfflineOrderViews.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>
#include <QVBoxLayout>

OfflineOrderPage::OfflineOrderPage(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void OfflineOrderPage::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    orv_table()->setBackgroundColor(Palette::lightBackground());
}

// The container's layout becomes the parent of card and details, so deleting the header later
// deletes both, and each call needs new widgets. The card's setupUI runs here, while the details
// must arrive already set up, as RemitInfoViewController::updateHeader does it.
void OfflineOrderPage::setOrderHeader(DepositInfoCardView *card, QWidget *details, std::function<void()> onTimerEnd)
{
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("orderHeader"));
    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(15);
    card->setupUI();
    card->timerEndBlock = std::move(onTimerEnd);
    column->addWidget(card);
    column->addWidget(details);
    // Comes after both widgets are in the column, since the height depends on them, and before the
    // table receives the container.
    OfflineOrderViews::fitHeight(container, int(KitScreen::width()));
    replaceHeader(container);
}

void OfflineOrderPage::requestCancel(const ORVNetwork &target)
{
    ScreenLock::setLocked(this, true);
    QPointer<OfflineOrderPage> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        target, [self](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            if (!self)
                return;
            // Unlocks before the result is looked at, so success and failure both release the
            // screen in spite of the early return below.
            ScreenLock::setLocked(self, false);
            if (code == CommonResponse::SuccessCode) {
                if (NavigationController *nav = self->navigationController())
                    nav->popViewController(true);
                return;
            }
            // A failure without a message leaves the page as it is, with the order still open.
            if (!message.isEmpty())
                Toast::show(message, self, 2000, Toast::Position::center);
        });
}

void OfflineOrderPage::openRecords()
{
    // Tested before the records page is created, so that none is made without a navigation stack
    // to take it.
    if (!navigationController())
        return;
    auto *records = new DepositRecordsViewController;
    // Must be set before the push: without a type the records page lists the channel orders
    // instead.
    records->type = channelType();
    navigationController()->pushViewController(records, true);
}

// Rebuilds the bar from scratch. OfflineOrderRules decides from the status and the origin of the
// page which buttons appear; this method turns that plan into widgets.
void OfflineOrderPage::updateBottomView(const QString &remittanceStatus, bool isFromRecord)
{
    // deleteLater waits for the event loop, so the old bar is hidden at once and cannot show
    // beside the new one. The pointer is cleared because the method may return below without
    // creating another bar.
    if (m_bottomView) {
        m_bottomView->hide();
        m_bottomView->deleteLater();
        m_bottomView = nullptr;
    }
    const OfflineOrderRules::ActionBar plan = OfflineOrderRules::actionBar(remittanceStatus, isFromRecord);
    // Set before the early return, so a status without a bar also replaces the inset that the
    // previous bar needed.
    orv_table()->setContentInset(QMarginsF(0, 0, 0, plan.bottomInset));
    if (plan.kind == OfflineOrderRules::ActionBar::Kind::none)
        return;
    auto *bar = new KitView(this);
    bar->setObjectName(QStringLiteral("actionBar"));
    bar->setBackgroundColor(Palette::lightBackground());
    QPointer<OfflineOrderPage> self(this);
    if (plan.kind == OfflineOrderRules::ActionBar::Kind::single) {
        KitButton *button = AlertActionTypeButtons::makeButton(AlertActionType::sure, localized(plan.titleKey), bar);
        button->setObjectName(QStringLiteral("reportButton"));
        button->addTapAction([self](KitButton *) {
            if (self)
                self->openReportForm();
        });
        // The button ends 46 below the bar's top (8 + 38), which leaves 30 free under it in the
        // height of 76, the same bottom space as in the two-button bar.
        AnchorLayout::make(button).left(leftOf(bar), 15).right(rightOf(bar), -15).top(topOf(bar), 8).height(38);
        AnchorLayout::make(bar).left(leftOf(this)).right(rightOf(this)).bottom(bottomOf(this)).height(76);
    } else {
        // Two equal buttons share the screen's width less 45: 15 at each side and 15 between them.
        // A width of 375 gives (375 - 45) / 2 = 165 each.
        const double width = (KitScreen::width() - 45) / 2;
        KitButton *cancel =
            AlertActionTypeButtons::makeButton(AlertActionType::cancel, localized(QStringLiteral("Btn_Cancel")), bar);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        cancel->addTapAction([self](KitButton *) {
            if (self)
                self->showCancelAlert();
        });
        KitButton *paid =
            AlertActionTypeButtons::makeButton(AlertActionType::sure, localized(QStringLiteral("Btn_Confirm")), bar);
        paid->setObjectName(QStringLiteral("paidButton"));
        paid->addTapAction([self](KitButton *) {
            if (self)
                self->showPaidAlert();
        });
        // The two buttons hang from the bar's bottom, not its top, so they keep their place on
        // screen when the records link makes the bar taller.
        AnchorLayout::make(cancel).left(leftOf(bar), 15).bottom(bottomOf(bar), -30).size(width, 38);
        AnchorLayout::make(paid).right(rightOf(bar), -15).bottom(bottomOf(bar), -30).size(width, 38);
        if (plan.recordLink) {
            KitButton *records = makeLinkButton(
                localized(QStringLiteral("Deposit_Btn_Record")), Palette::theme(), Fonts::system(12),
                [self](KitButton *) {
                    if (self)
                        self->openRecords();
                },
                bar);
            records->setObjectName(QStringLiteral("recordsLink"));
            AnchorLayout::make(records).centerX(centerXOf(bar)).top(topOf(bar), 8).height(16);
        }
        // Buttons and bottom space take 38 + 30 = 68. A height of 78 leaves 10 above them; with
        // the link, which ends at 8 + 16 = 24, a height of 102 puts the buttons at 34 and again
        // leaves a gap of 10.
        AnchorLayout::make(bar)
            .left(leftOf(this))
            .right(rightOf(this))
            .bottom(bottomOf(this))
            .height(plan.recordLink ? 102 : 78);
    }
    // A child added to a parent that is already visible stays hidden until it is shown, and
    // raising it puts it above the table. The layout is applied after the last constraint has been
    // added.
    bar->show();
    bar->raise();
    AnchorLayout::of(this)->apply();
    m_bottomView = bar;
}

// The cancel choice carries an empty action, so it changes nothing on the order; the confirming
// one calls the subclass's cancelOrder.
void OfflineOrderPage::showCancelAlert()
{
    QPointer<OfflineOrderPage> self(this);
    auto *alert = new AlertActionPopupView(
        localized(QStringLiteral("Remit_CancleAlert_Title")),
        AttributedString(localized(QStringLiteral("Remit_CancleAlert_Content")),
                         AlertActionPopupView::defaultContentAttributes()),
        {{localized(QStringLiteral("Remit_CancleAlert_Btn_Cancel")), AlertActionType::cancel, {}},
         {localized(QStringLiteral("Btn_Confirm")), AlertActionType::sure, [self] {
              if (self)
                  self->cancelOrder();
          }}});
    alert->setObjectName(QStringLiteral("cancelOrderAlert"));
    alert->showInQueue();
}

// Confirming sends nothing by itself. It opens the report form, and the payment is reported when
// that form is submitted.
void OfflineOrderPage::showPaidAlert()
{
    QPointer<OfflineOrderPage> self(this);
    auto *alert =
        new AlertActionPopupView(localized(QStringLiteral("Remit_OKAlert_Title")),
                                 AttributedString(localized(QStringLiteral("Remit_OKAlert_Content")),
                                                  AlertActionPopupView::defaultContentAttributes()),
                                 {{localized(QStringLiteral("Remit_OKAlert_Btn_Cancel")), AlertActionType::cancel, {}},
                                  {localized(QStringLiteral("Remit_OKAlert_Btn_OK")), AlertActionType::sure, [self] {
                                       if (self)
                                           self->openReportForm();
                                   }}});
    alert->setObjectName(QStringLiteral("paidAlert"));
    alert->showInQueue();
}

// The old header is read before the table gets the new one, as the table no longer names it
// afterwards. It goes through deleteLater, so a callback still running inside it can finish, and
// passing the current header again does not delete it.
void OfflineOrderPage::replaceHeader(QWidget *header)
{
    QWidget *old = orv_table()->tableHeaderView();
    orv_table()->setTableHeaderView(header);
    if (old && old != header)
        old->deleteLater();
}
