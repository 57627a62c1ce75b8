#pragma once

#include "pages/ui/paged/RewardPage.h"

class QStackedWidget;

namespace lumen {

class CouponListController;
class RefreshWidget;
class TabBarWidget;

// The user's coupons in two tabs, available and archived; an available coupon is received here or leads to its
// task. The title (or its tip icon) shows what the coupon kinds mean.
class CouponPage : public RewardPage
{
    Q_OBJECT
public:
    explicit CouponPage(ModuleContext *context, QWidget *parent = nullptr);

    CouponListController *list(bool available) const;
    RefreshWidget *listView(bool available) const;
    TabBarWidget *tabs() const { return m_tabs; }
    // The card's action: receive, open the task, or nothing.
    void getCoupon(const CouponModel &coupon);
    void showTipDialog();

protected:
    void render() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RefreshWidget *makeList(CouponListController *controller);

    TabBarWidget *m_tabs;
    QStackedWidget *m_pages;
};

} // namespace lumen
