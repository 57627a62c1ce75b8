#include "RewardOperations.h"
#include "app/TabBarItemButton.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/reward/popup/VoucherPopup.h"
#include "class/reward/popup/VoucherSheetView.h"
#include "class/reward/view/VoucherStrip.h"
#include "class/reward/view/VoucherView.h"
#include "orderentry/OrderInAppFixture.h"

// The voucher road in the running app: the Markets tab's bar and sheet, a voucher order from the sheet's symbol and
// its close; the new-user popup after a failed first ask.
class VoucherInAppTest : public OrderInAppFixture
{
protected:
    void prepareBroker() override
    {
        if (!rewards)
            rewards = std::make_unique<RewardOperations>(*server, sandbox->api);
    }
    static void TearDownTestSuite()
    {
        rewards.reset();
        OrderInAppFixture::TearDownTestSuite();
    }
    QuotationViewController *markets() const
    {
        return qobject_cast<QuotationViewController *>(tabs->viewControllers().at(1)->viewControllers().front());
    }

    static inline std::unique_ptr<RewardOperations> rewards;
};

TEST_F(VoucherInAppTest, FromTheMarketsSheetToAVoucherOrderAndItsClose)
{
    tap(tabs->items().at(1));
    ASSERT_TRUE(settle());
    // Coming on screen with voucher symbols: the bar shows and the sheet rises.
    VoucherSheetView *sheet = arrived<VoucherSheetView>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->table()->numberOfSections() == 1; }, 5000));
    ASSERT_NE(markets(), nullptr);
    EXPECT_TRUE(markets()->voucherStrip()->isShown());
    Screenshots::save(wiring->window(), QStringLiteral("reward-markets-voucher-sheet"));

    // The sheet's symbol opens its detail page once the sheet has gone.
    QPointer<VoucherSheetView> closing(sheet);
    TableViewCell *row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = sheet->table()->cellForRow(IndexPath{0, 0})) != nullptr; }, 3000));
    tap(row);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull() || !closing->isVisible(); }, 3000));
    QuotationDetailViewController *page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            page = qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController());
            return page != nullptr;
        },
        5000));
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->symbolCode, "XAUUSD");
    Screenshots::save(wiring->window(), QStringLiteral("reward-markets-voucher-bar"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return page->operationView() && page->operationView()->isVoucherMode(); }, 5000));
    tap(page->operationView()->buyButton());
    VoucherTranscationPopup *order = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            order = arrived<VoucherTranscationPopup>(200);
            return order && !order->findChild<QLabel *>(QStringLiteral("voucherStopLoss"))->text().isEmpty();
        },
        5000));
    tap(order->findChild<KitButton *>(QStringLiteral("orderSubmit")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return book().positions.size() == 1; }, 5000));
    dismissDeal();
    reloadPositions();
    ASSERT_EQ(manager().positionArray().size(), 1);
    const PositionModel voucher = manager().positionArray().first();
    EXPECT_EQ(voucher.tradeOpenType, "VOUCHER");
    TranscationPopups::showClosePosition(voucher);
    auto *close = arrived<TradeClosePositionPopupForVoucher>();
    ASSERT_NE(close, nullptr);
    tap(close->findChild<KitButton *>(QStringLiteral("sheetConfirm")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().positionArray().isEmpty(); }, 5000));
    EXPECT_TRUE(book().positions.isEmpty());
}

// The first ask fails, the retry 5 s later brings the voucher; "Use Now" leads to the sheet.
TEST_F(VoucherInAppTest, NewUserPopupAfterARetry)
{
    rewards->failingVoucherReplies = 1;
    VoucherPopup::requestIndexVouchers();
    VoucherPopup *popup = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (popup = arrived<VoucherPopup>(200)) != nullptr; }, 9000));
    EXPECT_EQ(VoucherPopup::retry().attempts(), 1) << "a good reply leaves the failure counted";
    VoucherPopup::retry().giveUp(); // the counter lives as long as the process: the next test starts at 0
    EXPECT_TRUE(popup->label()->text().contains("$100.00"));
    Screenshots::save(wiring->window(), QStringLiteral("reward-new-user-voucher"));
    tap(popup->button());
    VoucherSheetView *sheet = arrived<VoucherSheetView>();
    ASSERT_NE(sheet, nullptr);
    sheet->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived<VoucherSheetView>(100) == nullptr; }, 3000));
}
