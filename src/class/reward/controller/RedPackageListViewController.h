#pragma once

#include "RewardListPage.h"
#include "class/reward/model/CouponsModel.h"

Q_DECLARE_METATYPE(CouponsModel)

// One tab of the coupons screen, a paged list of coupon cards of one kind. In the available tab a card's button
// leads to the place where its condition is met ("To finish") or receives it ("Receive"); archived cards do nothing.
class RedPackageListViewController : public RewardListPage<CouponsModel>
{
    Q_OBJECT
public:
    RedPackageListViewController(CommonCounponsType kind, QWidget *parent = nullptr);

    CommonCounponsType kind() const { return m_kind; }
    void receiveCoupon(const CouponsModel &coupon);

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    ORVNetwork pageTarget(int page) const override { return ORVNetwork::couponsList(m_kind, page); }

private:
    CommonCounponsType m_kind;
};

class RedPackageAvailableViewController : public RedPackageListViewController
{
    Q_OBJECT
public:
    explicit RedPackageAvailableViewController(QWidget *parent = nullptr)
        : RedPackageListViewController(CommonCounponsType::available, parent)
    {}
};

class RedPackageArchiveViewController : public RedPackageListViewController
{
    Q_OBJECT
public:
    explicit RedPackageArchiveViewController(QWidget *parent = nullptr)
        : RedPackageListViewController(CommonCounponsType::archive, parent)
    {}
};
