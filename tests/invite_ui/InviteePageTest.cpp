#include "InviteSandbox.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "class/invite/controller/InviteeViewController.h"
#include "class/invite/view/InviteeViews.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLineEdit>

namespace {

class InviteePageTest : public InviteSandbox
{
protected:
    InviteeCouponsView *coupons(InviteeViewController *page)
    {
        return qobject_cast<InviteeCouponsView *>(page->orv_table()->tableFooterView());
    }
    InviteeCouponsCell *couponCell(InviteeViewController *page, const QString &id)
    {
        InviteeCouponsView *section = coupons(page);
        if (!section)
            return nullptr;
        for (auto *cell : section->collection()->findChildren<InviteeCouponsCell *>())
            if (cell->isVisible() && cell->model() && cell->model()->id == id)
                return cell;
        return nullptr;
    }
};

// The invited user binds the inviter's code by typing it, then collects a coupon; a wrong code keeps the form.
TEST_F(InviteePageTest, BindAnInviterThenCollectACoupon)
{
    auto *page = push(new InviteeViewController);
    InviteeInputView *form = nullptr;
    WAIT_TRUE((form = qobject_cast<InviteeInputView *>(page->orv_table()->tableHeaderView())) != nullptr);
    WAIT_TRUE(coupons(page) != nullptr);
    EXPECT_FALSE(coupons(page)->isBind());
    // Every coupon of the server shows with its status.
    struct Shown
    {
        const char *id;
        QString title;
        QString button;
        bool enabled;
    };
    for (const Shown &s :
         {Shown{"inv-1", "$10\nBonus", "Receive", true}, Shown{"inv-2", "$20\nCashback", "To finish", true},
          Shown{"inv-3", "$5\nCash", "Expired", false}}) {
        SCOPED_TRACE(s.id);
        InviteeCouponsCell *cell = nullptr;
        WAIT_TRUE((cell = couponCell(page, s.id)) != nullptr);
        EXPECT_EQ(cell->titleLabel()->text(), s.title);
        EXPECT_EQ(cell->button()->text(), s.button);
        EXPECT_EQ(cell->button()->isEnabled(), s.enabled);
    }
    // Not bound: "To finish" says to bind first and opens nothing.
    click(couponCell(page, "inv-2")->button());
    WAIT_TRUE(labelShows("Please bind the relationship with the inviter first"));
    EXPECT_TRUE(openedLinks.isEmpty());

    EXPECT_FALSE(form->submitButton()->isEnabled());
    QTest::keyClicks(form->inputField(), "WRONG1");
    EXPECT_TRUE(form->submitButton()->isEnabled());
    click(form->submitButton());
    WAIT_TRUE(toasts.contains("Invalid invitation code"));
    WAIT_TRUE(!ScreenLock::isLocked(page));
    EXPECT_EQ(form->inputField()->text(), "WRONG1");
    EXPECT_EQ(page->orv_table()->tableHeaderView(), form);
    // Deleting every character disables the button again.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(form->inputField(), Qt::Key_Backspace);
    EXPECT_FALSE(form->submitButton()->isEnabled());

    QTest::keyClicks(form->inputField(), "ANNA2024");
    click(form->submitButton());
    InviteeDisplayView *card = nullptr;
    WAIT_TRUE((card = qobject_cast<InviteeDisplayView *>(page->orv_table()->tableHeaderView())) != nullptr);
    EXPECT_EQ(card->rows(),
              (QList<QPair<QString, QString>>{
                  {"Name", "Anna"}, {"Already bound for", "1 Day(s)"}, {"This month's trades", "0.5 Lot(s)"}}));
    WAIT_TRUE(coupons(page) && coupons(page)->isBind());
    EXPECT_FALSE(ScreenLock::isLocked(page));

    // Collecting changes the coupon only after the server took it.
    InviteeCouponsCell *receive = nullptr;
    WAIT_TRUE((receive = couponCell(page, "inv-1")) != nullptr);
    click(receive->button());
    WAIT_TRUE(couponCell(page, "inv-1") && couponCell(page, "inv-1")->button()->text() == "Received");
    EXPECT_FALSE(couponCell(page, "inv-1")->button()->isEnabled());
    EXPECT_EQ(demoRewards().coupons.last().value("status").toString(), "RECEIVED");
    // Bound: "To finish" opens the coupon's task.
    click(couponCell(page, "inv-2")->button());
    EXPECT_EQ(openedLinks, (QStringList{"tallyvane://qmz/account/recharge"}));
    Screenshots::save(phone.window.get(), QStringLiteral("invitee-bound"));
}

// A failed collect keeps the coupon receivable; a reload without coupons takes the old section away.
TEST_F(InviteePageTest, FailedCollectAndEmptyReload)
{
    auto *page = push(new InviteeViewController);
    InviteeCouponsCell *receive = nullptr;
    WAIT_TRUE((receive = couponCell(page, "inv-1")) != nullptr);
    // Someone else's device took it meanwhile: the server refuses.
    for (QJsonObject &c : demoRewards().coupons)
        if (c.value("id").toString() == "inv-1")
            c.insert("status", "RECEIVED");
    click(receive->button());
    WAIT_TRUE(toasts.contains("This coupon cannot be received"));
    WAIT_TRUE(!ScreenLock::isLocked(page));
    EXPECT_EQ(couponCell(page, "inv-1")->button()->text(), "Receive");

    demoRewards().coupons.clear();
    page->request();
    WAIT_TRUE(page->orv_table()->tableFooterView() == nullptr);
    EXPECT_TRUE(page->coupons().isEmpty());
}

} // namespace
