/*
 * Opens order sheets in the application's window against a sandbox that can declare a symbol's
 * market closed, and follows them from opening to closing. The fixture brings the window, the
 * sandbox and the tapping helpers; the class here adds ways to find the newest sheet and the alert
 * on show. Loading, closing and queued alerts finish through the event loop, so the checks on them
 * wait with a time limit instead of looking once.
 */
#include "DetailOperations.h"
#include "OrderInAppFixture.h"
#include "base/view/OneLineLabel.h"
#include "base/view/loading/PageLoadView.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Palette.h"

// The order sheets around their symbol's terms: covered while the terms load, and on a market the terms call
// closed, closed at the submit button with the notice queued in their place.
namespace {

class OrderSheetStatesInAppTest : public OrderInAppFixture
{
protected:
    // Both symbols are reopened whichever test ran, so a closed market does not reach the next
    // one. This comes before the base class's part because it still needs the sandbox.
    void TearDown() override
    {
        sandbox->detail.reopen(QStringLiteral("EURUSD"));
        sandbox->detail.reopen(QStringLiteral("XAUUSD"));
        OrderInAppFixture::TearDown();
    }

    // The newest sheet of a kind, shown or not yet.
    template <typename T> T *newest() const
    {
        // Searches the whole tree below the window and takes the last match, which relies on a
        // later sheet standing later among the children.
        const QList<T *> all = wiring->window()->findChildren<T *>();
        return all.isEmpty() ? nullptr : all.last();
    }
    // The queued alert now showing, or nullptr.
    AlertActionPopupView *shownAlert() const
    {
        for (auto *alert : wiring->window()->findChildren<AlertActionPopupView *>()) {
            if (alert->isVisible())
                return alert;
        }
        return nullptr;
    }
};

TEST_F(OrderSheetStatesInAppTest, TheOrderSheetsAreCoveredWhileTheirSymbolLoads)
{
    struct Case
    {
        const char *label;
        std::function<OrderSheet *()> open;
    };
    const Case cases[] = {
        {"cash order",
         [this]() -> OrderSheet * {
             BridgeServices::shared().showQuickTranscationPopup(QStringLiteral("EURUSD"), QStringLiteral("buy"));
             return newest<QuickTranscationPopup>();
         }},
        {"voucher order",
         [this]() -> OrderSheet * {
             // A voucher order is opened with the symbol itself and not its code; an unknown
             // symbol gives nullptr and fails the assertion after open.
             const auto symbol = QuotationManager::shared().findSymbol(QStringLiteral("XAUUSD"));
             if (!symbol)
                 return nullptr;
             TranscationPopups::showVoucherOrder(*symbol, CommonTranscationType::buy());
             return newest<VoucherTranscationPopup>();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A QPointer turns null when the sheet is destroyed, so the waits below can go on testing
        // it.
        QPointer<OrderSheet> sheet = c.open();
        ASSERT_TRUE(sheet);
        // Looked up before the first wait, while the terms cannot yet be expected.
        PageLoadView *cover = PageLoadView::pageLoadView(sheet);
        ASSERT_NE(cover, nullptr) << "the terms are on their way";
        EXPECT_TRUE(cover->isIndicatorAnimating());
        EXPECT_EQ(cover->geometry(), sheet->rect());
        // A sheet that vanished does not count as uncovered: the wait then runs out and fails.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet && !PageLoadView::pageLoadView(sheet); }, 5000))
            << "the cover goes once the terms came";
        sheet->closeTapped();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->isVisible(); }, 5000));
    }
}

// The quote still says open; the symbol's trading information says closed, and that is what counts.
TEST_F(OrderSheetStatesInAppTest, AMarketClosedByItsTermsClosesTheSheetAndQueuesTheNotice)
{
    // Closed before the sheet opens, so the terms it loads already say so.
    sandbox->detail.closeMarket(QStringLiteral("EURUSD"), 1709560800);
    BridgeServices::shared().showQuickTranscationPopup(QStringLiteral("EURUSD"), QStringLiteral("buy"));
    QuickTranscationPopup *popup = pricedOrderSheet();
    ASSERT_NE(popup, nullptr);
    auto *submit = popup->findChild<KitButton *>(QStringLiteral("orderSubmit"));
    // The button only looks disabled; it must still take the tap that leads to the notice.
    EXPECT_EQ(submit->backgroundColor(), Palette::disabledTheme());
    tap(submit);
    EXPECT_TRUE(gone<QuickTranscationPopup>());
    AlertActionPopupView *notice = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (notice = shownAlert()) != nullptr; }, 3000));
    EXPECT_EQ(notice->titleL()->text(), localized(QStringLiteral("Deal_ISClosed")));
    EXPECT_TRUE(notice->contentL()->text().contains(QStringLiteral("Opening time:")));
    EXPECT_EQ(notice->actionButtons().size(), 1u);
    // Gives an order sent by mistake time to reach the book before the book is found empty.
    QTest::qWait(300);
    EXPECT_TRUE(book().positions.isEmpty()) << "nothing is sent";
    Screenshots::save(wiring->window(), QStringLiteral("order-market-closed"));
    tap(notice->actionButtons().front());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownAlert() == nullptr; }, 3000));
}

} // namespace
