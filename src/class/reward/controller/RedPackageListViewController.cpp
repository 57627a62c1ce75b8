/*
 * Lists coupon cards of one kind and lets the available ones act. cellForRow fills a card and
 * gives it two callbacks, one opening the coupon's link and one calling receiveCoupon. That locks
 * the screen, sends the request and, on success, shows a toast and reloads from page 1. Archived
 * cards get no callbacks.
 */
#include "RedPackageListViewController.h"

#include "base/controller/KeyWindow.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "class/reward/controller/RewardScreens.h"
#include "class/reward/view/RedpackageCell.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

RedPackageListViewController::RedPackageListViewController(CommonCounponsType kind, QWidget *parent)
    : RewardListPage<CouponsModel>(parent)
    , m_kind(kind)
{
    setObjectName(kind == CommonCounponsType::available ? QStringLiteral("availableCoupons")
                                                        : QStringLiteral("archivedCoupons"));
}

void RedPackageListViewController::viewDidLoad()
{
    RewardListPage::viewDidLoad();
    TableView *table = orv_table();
    table->registerCell<RedpackageCell>();
    table->setBackgroundColor(Palette::lightBackground());
    // Scales with the screen width: at a scale of 1.25 a row is 200 high.
    table->setRowHeight(160 * Metrics::kWidthScale());
    table->setContentInset(QMarginsF(0, 12, 0, 12));
    startPaging();
}

TableViewCell *RedPackageListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<RedpackageCell *>(table->dequeueReusableCell(QStringLiteral("RedpackageCell")));
    const std::optional<CouponsModel> coupon = recordAt(indexPath.row);
    cell->setModel(coupon);
    if (m_kind != CommonCounponsType::available || !coupon) {
        // Cells are reused, so callbacks from an earlier coupon must be cleared, or this card
        // would act on that one.
        cell->initBlock = nullptr;
        cell->receiveBlock = nullptr;
        return cell;
    }
    const QString address = coupon->actionAddress;
    // Captures a copy of the address, not the cell or the row, so later list changes do not alter
    // what opens. The hook is read at the tap, and nothing happens if none is installed.
    cell->initBlock = [address] {
        if (const auto &open = RewardScreens::hooks().openURL)
            open(address);
    };
    // The card's callback may outlive this list, so it holds a guarded pointer and checks it
    // before the call.
    QPointer<RedPackageListViewController> self(this);
    const CouponsModel shown = *coupon;
    cell->receiveBlock = [self, shown] {
        if (self)
            self->receiveCoupon(shown);
    };
    return cell;
}

void RedPackageListViewController::receiveCoupon(const CouponsModel &coupon)
{
    // The screen takes no touches until the reply, so one coupon is never received twice at once.
    ViewController *top = KeyWindow::topViewController();
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(top);
    QPointer<RedPackageListViewController> self(this);
    ORVNetworkProvider::request<CouponsModel>(
        ORVNetwork::getCoupon(coupon.id),
        [self, lock](const ResponseData<CouponsModel> &, qint64 code, const QString &) {
            // Released before the result is checked, so a failed request also gives the screen
            // back.
            lock->release();
            if (code != CommonResponse::SuccessCode)
                return;
            // The toast goes to whichever screen is in front now, even if this list has gone; only
            // the reload needs the list itself.
            if (ViewController *front = KeyWindow::topViewController())
                Toast::show(localized(QStringLiteral("Coupons_Receive_Success")), front);
            if (self)
                self->refreshFirstPage();
        });
}
