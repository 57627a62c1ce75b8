/*
 * Sets up a paged screen with withdrawals first and deposits second. viewDidLoad runs the base
 * set-up, then fills the titles, the bar's style and the page controllers, reloading each part
 * after its data is in place.
 */
#include "CapitalRecordViewController.h"

#include "DepositRecordsViewController.h"
#include "base/controller/NavigationItem.h"
#include "class/withdrawal/controller/WithdrawalRecordsViewController.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

CapitalRecordViewController::CapitalRecordViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void CapitalRecordViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Trade_Fund")));
    titles = QStringList{localized(QStringLiteral("Capital_Withdrawal")), localized(QStringLiteral("Capital_Deposit"))};
    reloadSegmentTitles();
    // The bar may be absent, in which case only its styling is skipped.
    if (SegmentedTitleBar *bar = segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        bar->indicatorCornerRadius = 1.5;
        bar->reloadData();
    }
    auto *withdrawals = new WithdrawalRecordsViewController(this);
    withdrawals->setObjectName(QStringLiteral("withdrawalRecords"));
    auto *deposits = new DepositRecordsViewController(this);
    deposits->setObjectName(QStringLiteral("depositRecords"));
    // The order must match titles, because tab and page are paired by index: 0 is withdrawals, 1
    // is deposits.
    controllers = {withdrawals, deposits};
    pager()->reloadData();
}
