/*
 * Drives the voucher bar, sheet and popup as a user would, inside a phone-sized window. Gestures
 * are simulated mouse events, while replies are handed straight to the sheet and quotations are
 * pushed into the shared quotation socket. A prepared symbol list, with one symbol in two
 * categories, lets a single quotation show whether each copy is updated. Popups open and close
 * over time, so the tests wait for a state instead of reading it at once, and they watch closing
 * popups through guarded pointers.
 */
#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/PopupPresenter.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/reward/popup/VoucherPopup.h"
#include "class/reward/popup/VoucherSheetView.h"
#include "class/reward/view/VoucherSheetHeader.h"
#include "class/reward/view/VoucherView.h"
#include "network/socket/QuotationSocket.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each symbol starts at the same prices, with the bid at 1.09990, so a later bid of 1.20000 can
// only have come from a quotation. The tick size 0.00001 agrees with the price scale of 5
// decimals.
QuotationSymbolModel symbol(const QString &code)
{
    QuotationSymbolModel s;
    s.symbolCode = code;
    s.ask = QStringLiteral("1.10000");
    s.bid = QStringLiteral("1.09990");
    s.priceScale = 5;
    s.tickSize = QStringLiteral("0.00001");
    s.tradeOpen = true;
    return s;
}

// EURUSD stands at row 1 of Metals and row 0 of Forex on purpose: one quotation then has to reach
// two rows at different positions.
QList<VoucherSymbolModel> categories()
{
    VoucherSymbolModel metals;
    metals.categoryName = QStringLiteral("Metals");
    metals.voucherSymbolList = {symbol("XAUUSD"), symbol("EURUSD")};
    VoucherSymbolModel forex;
    forex.categoryName = QStringLiteral("Forex");
    forex.voucherSymbolList = {symbol("EURUSD")};
    return {metals, forex};
}

// The search covers the whole widget tree under the window and keeps hidden popups out. The
// pointers are plain ones, so use the list at once, before the event loop can delete a popup.
QList<BasePopupView *> shownPopups(QWidget *window)
{
    QList<BasePopupView *> out;
    for (BasePopupView *p : window->findChildren<BasePopupView *>())
        if (p->isVisible())
            out.append(p);
    return out;
}

// Members are initialised in the order they are declared, and the navigation controller takes both
// the window and the home controller, so it has to stay last.
struct VoucherScreensTest : ::testing::Test
{
    PhoneWindow phone;
    BaseViewController *home = new BaseViewController;
    NavigationController *nav = phone.setRoot(new NavigationController(home));
};

// The bar runs its action on a tap anywhere (the arrow too) and on an upward swipe only.
TEST_F(VoucherScreensTest, BarGestures)
{
    struct Case
    {
        const char *label;
        QPoint from;
        QPoint to;
        bool withBlock;
        int runs;
    };
    // Qt's y axis grows downward, so (100, 50) to (104, 5) is a swipe 45 pixels up with a 4 pixel
    // drift, and (100, 5) to (100, 55) is one 50 pixels down. A tap has equal start and end
    // points.
    const std::vector<Case> cases{
        {"tap", {100, 30}, {100, 30}, true, 1},        {"tap on the arrow", {340, 33}, {340, 33}, true, 1},
        {"swipe up", {100, 50}, {104, 5}, true, 1},    {"swipe down", {100, 5}, {100, 55}, true, 0},
        {"swipe left", {300, 30}, {100, 30}, true, 0}, {"no action set", {100, 30}, {100, 30}, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new bar for each case keeps a press or an action of one case from reaching the next.
        VoucherView bar(home);
        bar.show();
        int runs = 0;
        // Without an action the tap still goes through the bar, which has to cope with the empty
        // callback; the counter then stays at 0.
        if (c.withBlock)
            bar.block = [&runs] { ++runs; };
        QWidget *target = bar.childAt(c.from) ? bar.childAt(c.from) : &bar;
        Q_UNUSED(target);
        QTest::mousePress(&bar, Qt::LeftButton, {}, c.from);
        QTest::mouseMove(&bar, c.to);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, c.to);
        EXPECT_EQ(runs, c.runs);
    }
}

// Categories as sections; a quotation updates every copy of its symbol and redraws the later row; an empty list
// says so; a closed sheet no longer listens.
TEST_F(VoucherScreensTest, SheetListsCategoriesWithLivePrices)
{
    auto *sheet = new VoucherSheetView;
    sheet->type = 1;
    // The loading view is there before any reply and has to be gone once the categories have
    // arrived.
    EXPECT_NE(PageLoadView::pageLoadView(sheet), nullptr);
    sheet->showInQueue();
    WAIT_TRUE(sheet->isVisible());
    sheet->handleReply(categories());
    EXPECT_EQ(PageLoadView::pageLoadView(sheet), nullptr);
    TableView *table = sheet->table();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(0), 2);
    EXPECT_EQ(table->numberOfRows(1), 1);
    EXPECT_EQ(sheet->header()->titleLabel()->text(), "Profit Coupon");
    // Section titles are found by their object name and compared by content, so the order in which
    // the table builds its headers does not matter.
    QStringList sections;
    for (QLabel *l : table->findChildren<QLabel *>("categoryName"))
        sections.append(l->text());
    EXPECT_TRUE(sections.contains("Metals") && sections.contains("Forex"));
    EXPECT_EQ(sheet->height(), int(812 - 200));

    // A sheet that is not listening would make the price checks below fail for another reason, so
    // the test stops here in that case.
    ASSERT_TRUE(sheet->isListening());
    QuotationSocket::shared().onQuotation(R"({"s":"EURUSD","a":"1.20010","b":"1.20000","t":1})");
    EXPECT_EQ(sheet->datas()[0].voucherSymbolList[1].bid, "1.20000");
    EXPECT_EQ(sheet->datas()[1].voucherSymbolList[0].bid, "1.20000");
    // The cast gives null both for a row without a cell and for a cell of another type, hence the
    // check before the model is read. The cell is tested apart from the data, since new data alone
    // does not prove a redraw.
    auto *redrawn = qobject_cast<QuotationListCell *>(table->cellForRow(IndexPath{1, 0}));
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(redrawn->model->bid, "1.20000");
    Screenshots::save(phone.window.get(), QStringLiteral("reward-voucher-sheet"));

    // The sheet may be deleted while it closes. The guarded pointer turns null then, so either
    // outcome ends the wait and the data is read only if the sheet still exists.
    QPointer<VoucherSheetView> closing(sheet);
    sheet->hide();
    WAIT_TRUE(closing.isNull() || !closing->isListening());
    if (closing) {
        // The bid 1.30000 differs from the earlier 1.20000, so a sheet that still listened would
        // show it in its data.
        QuotationSocket::shared().onQuotation(R"({"s":"EURUSD","a":"1.30010","b":"1.30000","t":2})");
        EXPECT_EQ(closing->datas()[0].voucherSymbolList[1].bid, "1.20000");
    }
}

TEST_F(VoucherScreensTest, EmptySheetSaysSo)
{
    VoucherSheetView sheet;
    // The list is spelled out so that this is a reply with zero entries, unlike the absent reply
    // that std::nullopt stands for below. The two have to lead to different screens.
    sheet.handleReply(QList<VoucherSymbolModel>());
    ASSERT_NE(PageLoadView::pageLoadView(&sheet), nullptr);
    EXPECT_TRUE(PageLoadView::pageLoadView(&sheet)->textLabel()->text().contains("There is no data"));
    // A failure leaves the header alone: no rows, no placeholder.
    VoucherSheetView failed;
    failed.handleReply(std::nullopt);
    EXPECT_EQ(PageLoadView::pageLoadView(&failed), nullptr);
    EXPECT_EQ(failed.table()->numberOfSections(), 0);
}

// "Use Now" closes the card and then raises the voucher sheet; the close button raises nothing.
TEST_F(VoucherScreensTest, PopupLeadsToTheSheet)
{
    // The order of the passes matters: the first raises a sheet and clears it away, and the second
    // expects no popup to be left at all.
    for (bool useNow : {true, false}) {
        SCOPED_TRACE(useNow ? "Use Now" : "close");
        auto *popup = new VoucherPopup;
        VouchersModel voucher;
        voucher.rewardMoney = QStringLiteral("100");
        voucher.expireTime = 0;
        popup->setModel(voucher);
        EXPECT_TRUE(popup->label()->text().contains("$100.00"));
        EXPECT_TRUE(popup->label()->text().contains("PROFIT COUPON"));
        // Widget widths are whole pixels, so the tolerance of 0.5 accepts 307 as well as 308.
        EXPECT_NEAR(popup->width(), 307.5, 0.5);
        popup->type = 0;
        popup->showInQueue();
        WAIT_TRUE(popup->isVisible());
        Screenshots::save(phone.window.get(), QStringLiteral("reward-new-user-popup"));
        QPointer<VoucherPopup> weak(popup);
        QTest::mouseClick(useNow ? popup->button() : popup->closeButton(), Qt::LeftButton);
        WAIT_TRUE(weak.isNull() || !weak->isVisible());
        if (useNow) {
            // The sheet comes up some time after the card has closed, so the test waits for it.
            // The emptiness test comes first because first() needs an element.
            WAIT_TRUE(!phone.window->findChildren<VoucherSheetView *>().isEmpty() &&
                      phone.window->findChildren<VoucherSheetView *>().first()->isVisible());
            // The loop runs over a list already collected, so hiding a popup does not disturb it.
            for (BasePopupView *p : shownPopups(phone.window.get()))
                p->hide();
            WAIT_TRUE(shownPopups(phone.window.get()).isEmpty());
        } else {
            // That nothing appears cannot be waited for as an event, so a sheet raised by mistake
            // gets 300 ms to show up.
            QTest::qWait(300);
            EXPECT_TRUE(shownPopups(phone.window.get()).isEmpty());
        }
    }
}

} // namespace
