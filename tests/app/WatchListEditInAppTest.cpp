/*
 * Edits the Markets tab's watch list while a symbol's detail page changes that same list. Each
 * case resets the broker's list, reloads it through QuotationManager and opens the edit. It then
 * toggles one star on a detail page, waits until the edit rows show the change, and may drag or
 * remove a row before completing. The result is read in two places, the broker's stored list and
 * the rows of the list controller, and both must reach the expected order.
 */
#include "AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/Router.h"
#include "base/view/KitButton.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/model/QuotationListMerge.h"
#include "class/quotation/view/QuotationListEditCell.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "tool/router/RouterType.h"

#include <QWindow>

// The watch list's edit mode in the running app while a detail page stars or unstars a symbol: the edit keeps the
// change, whatever ends it.
namespace {

class WatchListEditInAppTest : public AppDriving<AppSandbox>
{
protected:
    // The broker gets its default list before the sign-in and the launch, so a load made while the
    // app starts already finds it.
    void SetUp() override
    {
        AppSandbox::SetUp();
        sandbox->market.setWatchList(MarketOperations::demoUser(), MarketOperations::defaultWatchList());
        signIn();
        launch();
    }

    // Mouse events sent to the native window reach widgets by position, as a real pointer's do;
    // dragRow needs that because its pointer crosses several rows.
    QWindow *win() const { return wiring->window()->windowHandle(); }
    QPoint rowCentre(TableView *table, int row) const
    {
        // The row's rectangle is mapped from the content view, so the scroll offset is already in
        // the window position.
        return table->contentView()->mapTo(wiring->window(), table->rectForRow({0, row}).center().toPoint());
    }
    // The codes of the rows on screen, top to bottom.
    static QString shownCodes(TableView *table)
    {
        QStringList codes;
        for (int i = 0; i < table->numberOfRows(0); ++i) {
            auto *edit = qobject_cast<QuotationListEditCell *>(table->cellForRow({0, i}));
            // A row without an edit cell or model adds an empty code. The joined text then reads
            // like "EURUSD,,US30" and cannot match a real list, which keeps the callers waiting.
            codes.append(edit && edit->model() ? edit->model()->symbolCode : QString());
        }
        return codes.join(u',');
    }
    // A long press on a row, then a finger's drag to another row and the drop.
    void dragRow(TableView *table, int from, int to) const
    {
        // Both points are fixed before the press, so rows that move during the drag cannot bend
        // the path.
        const QPoint start = rowCentre(table, from);
        const QPoint end = rowCentre(table, to);
        QTest::mousePress(win(), Qt::LeftButton, {}, start);
        // The pointer rests here so that the press can count as a long one before the first move.
        QTest::qWait(650);
        // Ten even steps: over a distance of -180 pixels the pointer moves -18 at a time, and step
        // 10 lands exactly on the end point.
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(win(), start + (end - start) * i / 10);
            QTest::qWait(10);
        }
        QTest::mouseRelease(win(), Qt::LeftButton, {}, end);
    }
    // The star of a symbol's detail page, then back to the list.
    void toggleStarOnDetail(QuotationDetailViewController *page)
    {
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->starButton()->isEnabled(); }, 5000));
        // The codes are noted before the tap, and any difference ends the wait, so the same helper
        // serves starring and unstarring.
        const QString before = QuotationListMerge::joinedCodes(QuotationManager::shared().watchList);
        tap(page->starButton());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QuotationListMerge::joinedCodes(QuotationManager::shared().watchList) != before; }, 5000));
        page->navigationController()->popViewController(false);
        ASSERT_TRUE(settle());
    }
};

TEST_F(WatchListEditInAppTest, AStarChangedOnADetailPageDuringTheEditStays)
{
    // Each case sets one of the two codes and leaves the other null, which picks the way to the
    // detail page. A removedRow of -1 removes nothing.
    struct Case
    {
        const char *name;
        const char *unstarredRowCode; // opened from its edit row
        const char *starredCode;      // opened by a link
        bool dragLastToTop;
        int removedRow;
        const char *expected;
    };
    // In the first case EURUSD,XAUUSD,BTCUSD,US30 loses XAUUSD, then US30 moves from last to
    // first. In the second GBPUSD joins at the end and row 0, EURUSD, goes.
    const Case cases[] = {
        {"unstarred, then a drag", "XAUUSD", nullptr, true, -1, "US30,EURUSD,BTCUSD"},
        {"starred, then a removal", nullptr, "GBPUSD", false, 0, "XAUUSD,BTCUSD,US30,GBPUSD"},
        {"starred, the edit ends as it began", nullptr, "GBPUSD", false, -1, "EURUSD,XAUUSD,BTCUSD,US30,GBPUSD"},
    };
    tabs->setSelectedIndex(1);
    auto *markets = waitFront<QuotationViewController>();
    ASSERT_NE(markets, nullptr);
    QuotationWatchListViewController *watch = markets->watchlist;
    ASSERT_NE(watch, nullptr);
    TableView *table = watch->orv_table();
    const QString start = MarketOperations::defaultWatchList().join(u',');
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left its own result at the broker, so the list is put back and loaded
        // again; otherwise the second case would start from US30,EURUSD,BTCUSD.
        sandbox->market.setWatchList(MarketOperations::demoUser(), MarketOperations::defaultWatchList());
        bool loaded = false;
        QuotationManager::shared().requestWatchList([&loaded](bool) { loaded = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
        // The load's success flag is ignored above; this comparison is what stops a case whose
        // rows are not the default list.
        ASSERT_EQ(QuotationListMerge::joinedCodes(watch->rows()), start);

        tap(markets->editB);
        ASSERT_TRUE(watch->editFlag());
        // The pull-to-refresh band of the load goes up first: a tap on a list in motion only stops it.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return table->contentInset().top() == 0 && table->contentOffset().y() == 0; }, 3000));
        if (c.unstarredRowCode) {
            const int row = int(MarketOperations::defaultWatchList().indexOf(QLatin1String(c.unstarredRowCode)));
            // Entering the edit does not mean the row's edit cell is there yet, and the tap needs
            // it visible.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    auto *edit = qobject_cast<QuotationListEditCell *>(table->cellForRow({0, row}));
                    return edit && edit->isVisible();
                },
                3000));
            tap(table->cellForRow({0, row}));
            toggleStarOnDetail(waitFront<QuotationDetailViewController>());
        } else {
            // A symbol outside the watch list has no row to tap, so a link opens its page.
            Router::openType(RouterType::quodetail, QStringLiteral("symbolCode=") + QLatin1String(c.starredCode));
            toggleStarOnDetail(waitFront<QuotationDetailViewController>());
        }
        // An ASSERT inside toggleStarOnDetail leaves only that helper; this check ends the test
        // too.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(front<QuotationViewController>(), markets);
        ASSERT_TRUE(watch->editFlag()) << "back on the list, still editing";
        // The user acts on the list once it shows the star's change.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return shownCodes(table) == QuotationListMerge::joinedCodes(QuotationManager::shared().watchList); },
            3000))
            << shownCodes(table).toStdString();

        if (c.dragLastToTop) {
            // The row count is read after the star's change: with XAUUSD gone three rows remain,
            // so the drag starts from row 2.
            dragRow(table, table->numberOfRows(0) - 1, 0);
            ASSERT_FALSE(watch->isDragging());
        }
        if (c.removedRow >= 0) {
            auto *edit = qobject_cast<QuotationListEditCell *>(table->cellForRow({0, c.removedRow}));
            ASSERT_NE(edit, nullptr);
            tap(edit->checkButton);
        }
        tap(markets->completeB);
        ASSERT_FALSE(watch->editFlag());

        const QString expected = QLatin1String(c.expected);
        // The broker and the screen are compared in one condition, so both must hold the expected
        // order at the same moment.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return sandbox->market.watchList(MarketOperations::demoUser()).join(u',') == expected &&
                       QuotationListMerge::joinedCodes(watch->rows()) == expected;
            },
            5000))
            << "the broker holds " << sandbox->market.watchList(MarketOperations::demoUser()).join(u',').toStdString()
            << ", the list shows " << QuotationListMerge::joinedCodes(watch->rows()).toStdString();
    }
}

} // namespace
