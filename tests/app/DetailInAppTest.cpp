/*
 * Drives the symbol detail page in the running app, in portrait and landscape, with synthetic
 * clicks and drags against the in-process broker. The fixture's helpers lead from the Markets tab
 * to the page and on to its landscape form, or put a single gold window on screen, and hand back
 * what they reached for the test to assert on. Data and transitions take time, so the tests poll
 * with a deadline before they read an outcome that depends on them. The floating windows, the
 * detail hooks and the broker outlive a single test, so whatever a test changes there has to be
 * put back.
 */
#include "AppSandbox.h"
#include "app/CommonClass.h"
#include "app/TabBarItemButton.h"
#include "app/router/Router.h"
#include "base/cell/BaseTextCell.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/controller/BaseNormalPagingViewController.h"
#include "base/popup/ShareSheet.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/ReconnectingHintView.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/paging/PagingListContainerView.h"
#include "base/view/paging/PagingView.h"
#include "base/view/switch/SwitchView.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "class/quotation/controller/detail/QuotationDetailChartViewController.h"
#include "class/quotation/controller/detail/QuotationDetailHorizontalViewController.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/controller/detail/QuotationInfoViewController.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/quotation/view/QuotationReconnectingHint.h"
#include "class/quotation/view/detail/QuotationDetailForecastView.h"
#include "class/quotation/view/detail/QuotationDetailHorizontalIndicatorView.h"
#include "class/quotation/view/detail/QuotationDetailHorizontalTopDataView.h"
#include "class/quotation/view/detail/QuotationDetailLiveView.h"
#include "class/quotation/view/detail/QuotationDetailTopDataView.h"
#include "class/quotation/view/detail/QuotationDetailTranscationOperationView.h"
#include "class/quotation/view/detail/QuotationSelectView.h"
#include "class/trade/history/view/QRCodeShareView.h"
#include "class/transcation/popup/QuickTranscationPopup.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Bundle.h"
#include "support/Screenshots.h"
#include "support/TitleFit.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/chart/KLineChartModel.h"
#include "tool/chart/view/KLineChartView.h"
#include "tool/chart/view/YYBOLLPainter.h"
#include "tool/chart/view/YYKlineView.h"
#include "tool/chart/view/YYMACDPainter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>

namespace {

// The symbol detail page in the running app, driven with the mouse from the Markets tab.
class DetailInAppTest : public AppSandbox
{
protected:
    // A hook installed by a test holds references to that test's local variables. Clearing the
    // hooks before the base class takes the app down keeps a late call from reaching variables
    // that no longer exist.
    void TearDown() override
    {
        QuotationDetailScreens::install({});
        AppSandbox::TearDown();
    }

    void tap(QWidget *w, QPoint at)
    {
        // QTest delivers a click to exactly the widget it is given, without looking for a child
        // under the point, so the child is found here and the point moved into its coordinates.
        // With a child at (10, 5), the point (30, 20) becomes (20, 15). Without a child there, the
        // widget itself gets the click.
        QWidget *target = w->childAt(at) ? w->childAt(at) : w;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w, at));
        QCoreApplication::processEvents();
    }
    void tap(QWidget *w) { tap(w, w->rect().center()); }

    // Skips cells that are hidden or have no model, so a match is a row the user could tap. Null
    // while the list is still loading.
    QuotationListCell *visibleCell(const QString &code) const
    {
        for (QuotationListCell *cell : wiring->window()->findChildren<QuotationListCell *>()) {
            if (cell->isVisible() && cell->model && cell->model->symbolCode == code)
                return cell;
        }
        return nullptr;
    }
    // Null when a screen of another kind is in front, so the tests also use it to ask whether a
    // detail page is showing at all.
    QuotationDetailViewController *frontDetail() const
    {
        return qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController());
    }
    QStringList shownToasts() const
    {
        QStringList out;
        for (QWidget *toast : wiring->window()->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (toast->isVisible() && toast->findChild<QLabel *>())
                out.append(toast->findChild<QLabel *>()->text());
        }
        return out;
    }
    // A finger's drag over the window, from one window point to another.
    void swipe(QPoint from, QPoint to) const
    {
        // The events go to the native window rather than to a widget, so Qt itself picks the
        // receiver, as it does for a real pointer. That matters here because the tests ask which
        // part of the page takes the drag.
        QWindow *window = wiring->window()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        // Eight equal steps let a gesture see movement instead of one jump, and the last step
        // lands on the end point. From x 20 to x 330 the first move is to 59, since 310 / 8 is
        // rounded to 39.
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(window, from + (to - from) * i / 8);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        QCoreApplication::processEvents();
    }
    // Gold as the only floating window, once it shows.
    FloatingWindowView *floatGold() const
    {
        // The manager is shared by the whole process, so windows left in it are removed before
        // gold is added.
        FloatingWindowManager &manager = FloatingWindowManager::shared();
        for (const auto &record : manager.floatingWindowModels())
            manager.removeFloatingWindow(record->symbolCode);
        manager.addFloatingWindow(QStringLiteral("XAUUSD"), QStringLiteral("2345.10"), QStringLiteral("2340.00"));
        FloatingWindowView *view = nullptr;
        // The callers check the window they get.
        (void)QTest::qWaitFor(
            [&] {
                // The list can be empty right after the window is added, so each poll asks the
                // host again instead of keeping an earlier answer.
                const auto views = FloatingWindowViewHost::shared().windowViews(QStringLiteral("XAUUSD"));
                view = views.isEmpty() ? nullptr : views.first();
                return view && view->isVisible();
            },
            3000);
        return view;
    }
    // The full-screen button, then the landscape page once it shows.
    QuotationDetailHorizontalViewController *openLandscape(QuotationDetailViewController *page)
    {
        tap(page->chart()->fullscreenButton());
        QuotationDetailHorizontalViewController *landscape = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                landscape = qobject_cast<QuotationDetailHorizontalViewController *>(page->presentedViewController());
                return landscape && landscape->isVisible();
            },
            3000);
        // The wait can run out with a page presented but not yet visible. That counts as a failure
        // too, so callers need only a null check.
        return landscape && landscape->isVisible() ? landscape : nullptr;
    }
    // The Markets tab, then a tap on a quote row.
    QuotationDetailViewController *openFromMarkets(const QString &code)
    {
        // Index 1 is the Markets tab. The stacks have to come to rest before a row is located,
        // because a tap aimed at a moving row could miss it.
        tap(tabs->items().at(1));
        if (!settle())
            return nullptr;
        if (!QTest::qWaitFor([&] { return visibleCell(code) != nullptr; }, 5000))
            return nullptr;
        // Looks the cell up again, since the wait above reports only that one exists.
        QuotationListCell *cell = visibleCell(code);
        tap(cell, cell->nameLabel->geometry().center());
        // Returns the page only when it is in front and its transition is over, so the caller can
        // tap it straight away.
        if (!QTest::qWaitFor([&] { return frontDetail() != nullptr; }, 3000) || !settle())
            return nullptr;
        return frontDetail();
    }
};

// Goes through the page's main uses in one run: first load, live prices, an order from the trade
// bar, and a change of symbol. The order popup is tried before the hook is installed, because from
// then on a tap on the bar goes to the hook.
TEST_F(DetailInAppTest, OpenFromMarketsSeeLiveDataSwitchSymbolAndTrade)
{
    signIn();
    launch();
    QuotationDetailViewController *page = openFromMarkets(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->symbolCode, QStringLiteral("EURUSD"));
    EXPECT_EQ(page->navigationItem()->title(), QStringLiteral("EURUSD"));

    // The data arrives: header, trade bar, forecast and chart.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->topDataView() && page->operationView(); }, 5000));
    EXPECT_TRUE(page->switcherButton()->isEnabled());
    QuotationDetailTopDataView *top = page->topDataView();
    EXPECT_FALSE(top->priceText().isEmpty());
    // An empty text or a bare 0 would mean that the header was built but not filled with a price.
    EXPECT_NE(top->priceText(), QStringLiteral("0"));
    EXPECT_FALSE(top->rowValue(2).isEmpty()) << "the day's high";
    QuotationDetailTranscationOperationView *bar = page->operationView();
    EXPECT_FALSE(bar->isVoucherMode()) << "the demo user holds no voucher for EURUSD";
    EXPECT_TRUE(bar->pendingButton()->isVisible());
    // The button's title has two lines with the side on the second, so only the ending is compared
    // and the price above it may vary.
    EXPECT_TRUE(bar->sellButton()->title().endsWith(QStringLiteral("\nSell")));
    EXPECT_FALSE(bar->spreadText().isEmpty());
    EXPECT_TRUE(page->chart()->forecastView()->bullishText().endsWith(QStringLiteral("% chose Buy")));
    ASSERT_NE(page->liveView(), nullptr) << "a broadcast is on air";
    EXPECT_EQ(page->liveView()->descText(), QStringLiteral("Gold and the dollar this week"));
    // The link carries the broadcast's id: the broker's broadcast has id 1024, which ends up as
    // recordId=1024.
    EXPECT_EQ(QuotationDetailLiveView::liveURL(page->liveView()->model()->id),
              QStringLiteral("tallyvane://qmz/app/living?recordId=1024"));
    KLineChartView *chart = page->chart()->chartView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chart->chartModel()->datas().isEmpty(); }, 5000));
    ASSERT_TRUE(chart->model().has_value());
    EXPECT_EQ(chart->model()->priceScale, 5);

    // Live: the header's price and the bar's sell title follow the ticks.
    const QString firstPrice = top->priceText();
    const QString firstSell = bar->sellButton()->title();
    // The simulator makes up the prices, so the next value is unknown. Waiting for a text that
    // differs from the one kept above is enough to show that ticks arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return top->priceText() != firstPrice; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->sellButton()->title() != firstSell; }, 5000));
    Screenshots::save(wiring->window(), QStringLiteral("detail-portrait"));

    // The wired trade bar opens the order popup on the tapped side.
    tap(bar->sellButton());
    // The pointer becomes null by itself if the popup is deleted. The wait after hide() relies on
    // this and accepts either a deleted popup or a hidden one.
    QPointer<QuickTranscationPopup> popup;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto *p : wiring->window()->findChildren<QuickTranscationPopup *>())
                if (p->isVisible())
                    popup = p;
            return popup != nullptr;
        },
        3000));
    // The sell button was tapped, so the popup must not come up on the buy side.
    EXPECT_FALSE(popup->transcationType().isBuy());
    popup->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup == nullptr || !popup->isVisible(); }, 3000));
    // With the hook installed, the tap hands it the symbol and the side.
    std::optional<std::pair<QString, bool>> asked;
    QuotationDetailScreens::install({[&](const QuotationSymbolModel &symbol, CommonTranscationType type, bool voucher) {
                                         asked = std::make_pair(symbol.symbolCode, type.isBuy());
                                         EXPECT_FALSE(voucher);
                                     },
                                     {}});
    tap(bar->buyButton());
    // There is no wait before this check, so the hook has to run within the tap itself.
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->first, QStringLiteral("EURUSD"));
    EXPECT_TRUE(asked->second);

    // Switch symbol: the arrow, a search, a tap on the result.
    tap(page->switcherButton());
    QuotationSelectView *switcher = page->selectView();
    // Visibility alone is not enough: the panel has to reach x 0, its resting place, before the
    // taps below can be aimed at it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return switcher->isVisible() && switcher->panel()->x() == 0; }, 2000));
    Screenshots::save(wiring->window(), QStringLiteral("detail-switcher"));
    tap(switcher->searchField());
    QTest::keyClicks(switcher->searchField(), QStringLiteral("GBP"));
    TableView *results = switcher->resultTable();
    ASSERT_TRUE(results->isVisible());
    // Of all the symbols only GBPUSD matches the typed letters, so the first row is the one to tap
    // further down.
    ASSERT_EQ(results->numberOfRows(0), 1);
    // The typed letters are marked in the code whatever their case.
    auto *row = qobject_cast<QuotationSelectCell *>(results->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    // The closing quote before GBP and the angle bracket after it pin the coloured part to exactly
    // the three typed letters. In GBPUSD the USD must stay outside the mark.
    EXPECT_TRUE(row->titleLabel()->text().contains(QStringLiteral("color:%1\">GBP<").arg(Palette::theme().name())));
    tap(row);
    // The old page is also a detail page, so being in front is not enough and the symbol is
    // compared as well. The null check comes first because another screen may be in front during
    // the change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frontDetail() && frontDetail()->symbolCode == u"GBPUSD"; }, 3000));
    ASSERT_TRUE(settle());
    // The two entries are the Markets list and one detail page. Had the new page been pushed on
    // top of the old one, there would be three.
    EXPECT_EQ(tabs->viewControllers().at(1)->viewControllers().size(), 2u) << "the new page replaced the old one";
    ASSERT_TRUE(QTest::qWaitFor([&] { return frontDetail()->topDataView() != nullptr; }, 5000));
    EXPECT_FALSE(frontDetail()->topDataView()->priceText().isEmpty());
}

TEST_F(DetailInAppTest, TheFullScreenButtonTurnsToTheLandscapePage)
{
    signIn();
    launch();
    QuotationDetailViewController *page = openFromMarkets(QStringLiteral("BTCUSD"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->topDataView() != nullptr; }, 5000));
    // Kept before the turn, as both later size checks need it: a window of 375 by 812 must become
    // 812 by 375 and then return to this size.
    const QSize portrait = wiring->window()->size();
    QuotationDetailHorizontalViewController *landscape = openLandscape(page);
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(wiring->window()->size(), QSize(portrait.height(), portrait.width())) << "the window turns";
    // The landscape page has a header and a chart of its own, so the data already shown in
    // portrait proves nothing here and both are waited for again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !landscape->dataView()->priceText().isEmpty(); }, 5000));
    EXPECT_TRUE(landscape->dataView()->topText(1).contains(QStringLiteral("High")));
    KLineChartView *chart = landscape->chartView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chart->chartModel()->datas().isEmpty(); }, 5000));
    EXPECT_LE(chart->geometry().right(), landscape->width()) << "the chart stays on screen";

    // The picker starts on MA and MACD; BOLL changes only the main area.
    QuotationDetailHorizontalIndicatorView *picker = landscape->indicatorView();
    EXPECT_EQ(picker->mainIndicatorSelectIndex(), 0);
    EXPECT_EQ(picker->otherIndicatorSelectIndex(), 0);
    QListWidget *table = picker->table();
    // The item's rectangle is given in the coordinates of the list's viewport, so the tap goes to
    // the viewport and not to the list. Row 2 is BOLL.
    tap(table->viewport(), table->visualItemRect(table->item(2)).center());
    EXPECT_EQ(picker->mainIndicatorSelectIndex(), 2);
    EXPECT_EQ(picker->otherIndicatorSelectIndex(), 0);
    // The painters are shared objects, so comparing addresses is enough to tell which indicator
    // each area draws. The second area must still have MACD.
    EXPECT_EQ(chart->klineView()->indicator1Painter(), &YYBOLLPainter::shared());
    EXPECT_EQ(chart->klineView()->indicator2Painter(), &YYMACDPainter::shared());
    QTest::qWait(50);
    Screenshots::save(wiring->window(), QStringLiteral("detail-landscape"));

    tap(landscape->closeButton());
    // Size is read only after the portrait page has let go of the landscape one, because the
    // window turns back as part of closing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->presentedViewController() == nullptr; }, 3000));
    EXPECT_EQ(wiring->window()->size(), portrait) << "closing turns back to portrait";
}

// Every window on screen: the main window is the only top-level one; popups live inside it.
QStringList strayWindows(QWidget *main)
{
    QStringList out;
    // Qt lists hidden top-level widgets too, so only visible ones count. Each is reported by class
    // and size, such as \"QFrame 200x100\", so that a failed comparison with the empty list says
    // what was opened.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != main && w->isVisible())
            out.append(QStringLiteral("%1 %2x%3")
                           .arg(QString::fromLatin1(w->metaObject()->className()))
                           .arg(w->width())
                           .arg(w->height()));
    }
    return out;
}

// In Qt a widget shown without a parent becomes a window of its own. The check is therefore
// repeated after each step that changes the chart: a new period in portrait, several periods in
// landscape, and the closing of both pages.
TEST_F(DetailInAppTest, TheChartPagesOpenNoWindowOfTheirOwn)
{
    signIn();
    launch();
    QuotationDetailViewController *page = openFromMarkets(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    KLineChartView *chart = page->chart()->chartView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chart->chartModel()->datas().isEmpty(); }, 5000));
    SegmentedTitleBar *periods = chart->segmentedView();
    tap(periods, periods->itemFrame(2).center().toPoint()); // a candle period
    ASSERT_EQ(chart->currentIndex(), 2);
    EXPECT_EQ(strayWindows(wiring->window()), QStringList()) << "portrait";

    QuotationDetailHorizontalViewController *landscape = openLandscape(page);
    ASSERT_NE(landscape, nullptr);
    KLineChartView *wide = landscape->chartView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wide->chartModel()->datas().isEmpty(); }, 5000));
    // Index 3 follows 0 and 1 follows 3, so the second and third taps each bring a real change of
    // period.
    for (int index : {0, 3, 1}) {
        SegmentedTitleBar *bar = wide->segmentedView();
        tap(bar, bar->itemFrame(index).center().toPoint());
        ASSERT_EQ(wide->currentIndex(), index);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !wide->chartModel()->datas().isEmpty(); }, 5000));
        EXPECT_EQ(strayWindows(wiring->window()), QStringList()) << "landscape, period " << index;
    }
    tap(landscape->closeButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->presentedViewController() == nullptr; }, 3000));
    // The last check is for windows that might stay behind once their page has gone, so the
    // portrait page has to be popped as well.
    page->navigationController()->popViewController(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(strayWindows(wiring->window()), QStringList()) << "after the pages closed";
}

// Takes the quotes away from a fully loaded page, checks portrait and landscape while they are
// missing, then brings them back. The simulator is shared by the suite, so it has to be running
// again when the test ends.
TEST_F(DetailInAppTest, WithTheChannelDownThePricesGreyAndTradingWaits)
{
    signIn();
    launch();
    QuotationDetailViewController *page = openFromMarkets(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->topDataView() && page->operationView(); }, 5000));
    QuotationDetailTopDataView *top = page->topDataView();
    QuotationDetailTranscationOperationView *bar = page->operationView();
    KLineChartView *chart = page->chart()->chartView();
    // Everything is loaded before the quotes are cut, so the later checks concern data gone stale
    // and not data that never came.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chart->chartModel()->datas().isEmpty(); }, 5000));
    // This is the starting point for the checks below: if the price had the stale colour from the
    // outset, finding that colour later would prove nothing.
    EXPECT_NE(top->priceColor(), Palette::staleText());
    EXPECT_TRUE(bar->waitingText().isEmpty());

    // The market channel goes down: header, chart and trade bar say so at once.
    sandbox->simulator.stop();
    // The simulator is stopped before the connections are dropped, so a client that reconnects
    // finds no new quotes while the stale state is being checked.
    sandbox->broker.dropAllConnections();
    // Only the header is polled. The chart and the trade bar are read right after it, so they have
    // to turn stale no later than the header does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return top->isStale(); }, 5000));
    EXPECT_EQ(top->priceColor(), Palette::staleText());
    EXPECT_TRUE(top->reconnectingHint()->isVisible());
    EXPECT_TRUE(chart->reconnectingHint()->isVisible());
    EXPECT_TRUE(bar->isStale());
    EXPECT_FALSE(bar->buyButton()->isEnabled());
    EXPECT_FALSE(bar->sellButton()->isEnabled());
    EXPECT_FALSE(bar->waitingText().isEmpty()) << "the bar says why trading waits";
    EXPECT_EQ(bar->geometry().bottom(), page->rect().bottom()) << "the bar stays on the page's bottom edge";
    // Nothing the hints add covers a figure, and the waiting line is shown whole.
    const QRect pill = top->reconnectingHint()->geometry();
    for (QLabel *label : top->findChildren<QLabel *>()) {
        // The hint's own labels lie inside the hint and would overlap it by nature, so they are
        // left out. The others are mapped into the header's coordinates first, since a label may
        // sit inside a nested widget.
        if (label->isVisible() && !label->text().isEmpty() && !top->reconnectingHint()->isAncestorOf(label)) {
            EXPECT_FALSE(pill.intersects(QRect(label->mapTo(top, QPoint()), label->size())))
                << label->text().toStdString();
        }
    }
    for (QLabel *label : bar->findChildren<QLabel *>()) {
        if (label->isVisible() && label->wordWrap()) {
            // The left side is the height the wrapped text needs at the label's present width. If
            // it needs 34 pixels and the label has 17, the second line is cut.
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
        }
    }
    Screenshots::save(wiring->window(), QStringLiteral("detail-channel-down"));
    tap(bar->buyButton());
    // Nothing is expected to happen, so there is nothing to poll for: the fixed wait gives an
    // unwanted popup time to show.
    QTest::qWait(200);
    for (auto *p : wiring->window()->findChildren<QuickTranscationPopup *>())
        EXPECT_FALSE(p->isVisible()) << "no order popup on a stale price";

    // The landscape page greys its header too.
    QuotationDetailHorizontalViewController *landscape = openLandscape(page);
    ASSERT_NE(landscape, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !landscape->dataView()->priceText().isEmpty(); }, 5000));
    // This page is created while no quotes are coming, so it has to start out stale rather than
    // learn of it from a change.
    EXPECT_TRUE(landscape->dataView()->isStale());
    EXPECT_EQ(landscape->dataView()->priceColor(), Palette::staleText());
    EXPECT_TRUE(landscape->dataView()->reconnectingHint()->isVisible());
    Screenshots::save(wiring->window(), QStringLiteral("detail-landscape-channel-down"));

    // Back up: the landscape header follows the ticks in colour, and so does the portrait page.
    sandbox->simulator.start(15, 1000);
    // Allows twice the usual time, because the connections were dropped and the client may have to
    // reconnect before a tick can reach it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !landscape->dataView()->isStale(); }, 10000));
    const QString price = landscape->dataView()->priceText();
    // The end of the stale state alone could be a mere flag. A price that changes shows that ticks
    // really reach this header.
    ASSERT_TRUE(QTest::qWaitFor([&] { return landscape->dataView()->priceText() != price; }, 5000))
        << "the landscape header follows ticks";
    EXPECT_NE(landscape->dataView()->priceColor(), Palette::staleText());
    tap(landscape->closeButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->presentedViewController() == nullptr; }, 3000));
    // The portrait page was covered while the quotes came back, so it is checked separately that
    // its trade bar recovers too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->isStale(); }, 5000));
    EXPECT_TRUE(bar->buyButton()->isEnabled());
    EXPECT_TRUE(bar->waitingText().isEmpty());
    EXPECT_FALSE(chart->reconnectingHint()->isVisible());
}

TEST_F(DetailInAppTest, TitlesFitTheirBarsAndButtons)
{
    signIn();
    launch();
    tap(tabs->items().at(1));
    ASSERT_TRUE(settle());
    // The first entry of the tab's stack is its root, which is the Markets screen itself.
    auto *markets =
        qobject_cast<BaseNormalPagingViewController *>(tabs->viewControllers().at(1)->viewControllers().front());
    ASSERT_NE(markets, nullptr);
    // The bar may be missing, or hold only a few titles, until the categories have loaded, so both
    // conditions are polled together.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return markets->segmented() && markets->segmented()->dataSource.titles.size() > 3; }, 5000));
    EXPECT_TRUE(markets->segmented()->dataSource.titles.contains(QStringLiteral("Indices")));
    // Comparing with an empty list instead of checking a count makes a failure print the titles
    // concerned.
    EXPECT_EQ(cutTitles(markets->segmented()), QStringList()) << "Markets categories";

    QuotationDetailViewController *page = openFromMarkets(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->topDataView() != nullptr; }, 5000));
    EXPECT_EQ(cutTitles(page->segmented()), QStringList()) << "detail segments";
    EXPECT_EQ(cutTitles(page->chart()->chartView()->segmentedView()), QStringList()) << "chart periods";
    // The full-screen button stays off the value axis and its top price.
    KLineChartView *chart = page->chart()->chartView();
    const QRect button = page->chart()->fullscreenButton()->geometry();
    // The value axis starts where the chart's scrolling part ends. That point is mapped into the
    // coordinates of the button's parent, the same ones the button's geometry uses. With a
    // scrolling part 320 wide that starts at x 0, the button's right edge may reach 320 at most.
    const QPoint axisTopLeft = chart->klineView()->mapTo(page->chart()->fullscreenButton()->parentWidget(),
                                                         QPoint(int(chart->klineView()->scrollViewWidth()), 0));
    EXPECT_LE(button.right(), axisTopLeft.x()) << "the button covers the axis";

    QuotationDetailHorizontalViewController *landscape = openLandscape(page);
    ASSERT_NE(landscape, nullptr);
    // The button's title takes two lines rather than being cut.
    KitButton *open = landscape->indicatorView()->actionButton();
    const QFontMetricsF metrics(open->font());
    EXPECT_EQ(open->title(), QStringLiteral("Open Position"));
    // The title breaks between its two words, so the width has to hold only the longer one, while
    // the height has to hold two lines. One pixel of slack on each allows for rounding: at a line
    // height of 17 the rectangle must be at least 33 high.
    EXPECT_GE(open->titleRect().width() + 1, metrics.horizontalAdvance(QStringLiteral("Position")));
    EXPECT_GE(open->titleRect().height(), 2 * metrics.height() - 1);
    EXPECT_EQ(cutTitles(landscape->chartView()->segmentedView()), QStringList()) << "landscape periods";
    tap(landscape->closeButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->presentedViewController() == nullptr; }, 3000));
}

TEST_F(DetailInAppTest, MoreActionsSummaryAndShare)
{
    signIn();
    launch();
    QuotationDetailViewController *page = openFromMarkets(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->moreButton()->isEnabled(); }, 5000));
    // Used twice in this test. Only a visible sheet is accepted, so a hidden one left from the
    // first use is not taken for the second.
    const auto openSheet = [&]() -> TextSheetPopupView * {
        tap(page->moreButton());
        TextSheetPopupView *sheet = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (auto *s : wiring->window()->findChildren<TextSheetPopupView *>())
                    if (s->isVisible())
                        sheet = s;
                return sheet != nullptr;
            },
            2000);
        return sheet;
    };
    // Finds a row by its exact title among the visible cells, so it does not depend on the order
    // of the actions.
    const auto row = [](TextSheetPopupView *sheet, const QString &title) -> BaseTextCell * {
        for (BaseTextCell *cell : sheet->findChildren<BaseTextCell *>())
            if (cell->isVisible() && cell->titleLabel()->text() == title)
                return cell;
        return nullptr;
    };
    TextSheetPopupView *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->actions.size(), 5u);
    EXPECT_NE(row(sheet, QStringLiteral("Floating Window")), nullptr);
    Screenshots::save(wiring->window(), QStringLiteral("detail-more"));

    // The summary: the symbol's rows from the broker, values one under another.
    tap(row(sheet, QStringLiteral("Symbol summary")));
    QuotationInfoViewController *info = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            info = qobject_cast<QuotationInfoViewController *>(CommonClass::topViewController());
            // The page can be in front before its rows have arrived, so the number of rows is part
            // of the condition.
            return info && info->rows().size() == 6;
        },
        5000));
    ASSERT_TRUE(settle());
    // The values of this row come as a list of three, which is what puts them one under another.
    EXPECT_EQ(info->rows().at(4).value.size(), 3);
    EXPECT_EQ(info->rows().at(3).footer, QStringLiteral("Units per lot"));
    // Every row is as tall as its texts: the value lines (and the long swap text, wrapped) are never cut.
    int shown = 0;
    for (BaseTextCell *cell : info->findChildren<BaseTextCell *>()) {
        if (!cell->isVisible())
            continue;
        ++shown;
        for (QLabel *label : {cell->titleLabel(), cell->contentLabel()}) {
            SCOPED_TRACE(label->text().toStdString());
            // A wrapped label can be laid out lower than its text needs, in which case the last
            // lines vanish without any error. The needed height is therefore worked out from the
            // label's actual width.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the text is cut";
            EXPECT_GE(label->y(), 0);
            EXPECT_LE(label->geometry().bottom(), cell->contentView()->height());
            // Keeps a margin of 15 at the right: in a content view 375 wide, no text may go past x
            // 360.
            EXPECT_LE(label->geometry().right(), cell->contentView()->width() - 15);
        }
        if (cell->contentLabel()->text().contains(QStringLiteral("Wednesdays"))) {
            // The row is recognised by a word in its text. At a line height of 17 its label must
            // be more than 51 high, so the text cannot have been squeezed into three lines.
            EXPECT_GT(cell->contentLabel()->height(), 3 * cell->contentLabel()->fontMetrics().height())
                << "the long value wraps over several lines";
        }
    }
    // Also guards the loop itself: with no visible cell none of its checks would run, and the test
    // would pass without having looked at anything.
    EXPECT_EQ(shown, 6);
    Screenshots::save(wiring->window(), QStringLiteral("detail-summary"));
    // Goes back to the detail page and lets the transition end, since the next sheet is opened
    // from that page's own button.
    info->navigationController()->popViewController(false);
    ASSERT_TRUE(settle());

    // Share: an image of the header and the chart in the share sheet.
    sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    tap(row(sheet, QStringLiteral("Share")));
    ShareSheet *share = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto *s : wiring->window()->findChildren<ShareSheet *>())
                if (s->isVisible())
                    share = s;
            return share != nullptr;
        },
        3000));
    EXPECT_EQ(share->image().width(), 375);
    // Title, header, the chart area under the safe-area top (128 on this notched phone) and the trade bar, the card.
    EXPECT_EQ(share->image().height(), 44 + page->topDataView()->height() + (int(Metrics::kScreenHeight()) - 128 - 80) +
                                           int(QRCodeShareView::kHeight));
    EXPECT_EQ(share->title(), Bundle::displayName().value_or(QString())) << "titled with the app's name";
    // The app's card closes the picture: the logo and name on the background at its foot.
    const QImage picture = share->image();
    // The card takes the last kHeight rows of the picture, so only these are searched. One pixel
    // that differs from the background is enough, and both loops stop at it; a card left blank
    // would have none.
    const int cardTop = picture.height() - int(QRCodeShareView::kHeight);
    bool drawn = false;
    for (int y = cardTop; y < picture.height() && !drawn; ++y)
        for (int x = 0; x < picture.width() && !drawn; ++x)
            drawn = picture.pixelColor(x, y) != Palette::background();
    EXPECT_TRUE(drawn) << "the card at the foot";
    // The picture is written to disk only when the environment names a directory, and the outcome
    // of the test does not depend on it.
    if (qEnvironmentVariableIsSet("ORV_SCREENSHOT_DIR"))
        picture.save(qEnvironmentVariable("ORV_SCREENSHOT_DIR") + QStringLiteral("/detail-share-picture.png"));
}

TEST_F(DetailInAppTest, TheRightItemsAndTheAnalysisSubscriptionNotice)
{
    signIn();
    launch();
    QuotationDetailViewController *page = openFromMarkets(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->moreButton()->isEnabled(); }, 5000));
    // From the right edge inward: more, price alert, star.
    auto *alert = page->moreButton()->parentWidget()->findChild<KitButton *>(QStringLiteral("alertButton"));
    ASSERT_NE(alert, nullptr);
    EXPECT_LT(page->starButton()->x(), alert->x());
    EXPECT_LT(alert->x(), page->moreButton()->x());

    struct Case
    {
        const char *label;
        QVariantMap userInfo;
        bool flag;
    };
    // The order matters, since each case starts from the flag the one before it left. The first
    // turns it on. The next two must leave it on, although one carries DISABLE for another symbol
    // and one has no status. The last turns it off.
    const Case cases[] = {
        {"switched on here", {{"symbolCode", "EURUSD"}, {"status", "ENABLE"}}, true},
        {"another symbol's change", {{"symbolCode", "XAUUSD"}, {"status", "DISABLE"}}, true},
        {"no status", {{"symbolCode", "EURUSD"}}, true},
        {"switched off here", {{"symbolCode", "EURUSD"}, {"status", "DISABLE"}}, false},
    };
    for (const Case &c : cases) {
        NotificationCenter::shared().post(CommonNotificationType::analyzeSubscribeStateChanged, c.userInfo);
        // Read directly after the post, so the page has to handle the notice before post()
        // returns.
        EXPECT_EQ(page->viewModel()->analyzeFlag, c.flag) << c.label;
    }
    // The next sheet shows the switch as the notice left it.
    NotificationCenter::shared().post(CommonNotificationType::analyzeSubscribeStateChanged,
                                      {{"symbolCode", "EURUSD"}, {"status", "ENABLE"}});
    // The last case left the flag off, so a switch found on in this sheet reflects the notice
    // posted just above.
    tap(page->moreButton());
    BaseTextSwitchCell *row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto *cell : wiring->window()->findChildren<BaseTextSwitchCell *>())
                if (cell->isVisible() && cell->titleLabel()->text() == QLatin1String("Market analysis"))
                    row = cell;
            return row != nullptr;
        },
        3000));
    // Compares the switch the user sees, where the cases above looked only at the view model's
    // flag.
    EXPECT_TRUE(row->switchView()->isOn());
}

// Once the trade bar exists the failed load has been dealt with, so it serves as the signal to go
// on. Only then does a missing state view mean that the error was taken away, and not that it has
// yet to appear.
TEST_F(DetailInAppTest, AFailedLoadStillBuildsThePageAndItsErrorGoesWhenTheLoadEnds)
{
    launch();
    // The broker knows no such symbol: the detail request fails.
    Router::openType(RouterType::quodetail, QStringLiteral("symbolCode=ZZZ"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frontDetail() != nullptr; }, 3000));
    QuotationDetailViewController *page = frontDetail();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->operationView() != nullptr; }, 5000))
        << "the header and the trade bar are built without a detail";
    ASSERT_TRUE(settle());
    EXPECT_EQ(PageLoadView::pageLoadView(page), nullptr) << "the error state goes with the end of the load";
    ASSERT_NE(page->topDataView(), nullptr);
    EXPECT_TRUE(page->topDataView()->isVisible());
    EXPECT_TRUE(page->operationView()->isVisible());
    EXPECT_TRUE(page->moreButton()->isEnabled());
    EXPECT_TRUE(page->switcherButton()->isEnabled());
    Screenshots::save(wiring->window(), QStringLiteral("detail-failed-load"));
}

TEST_F(DetailInAppTest, AFloatingWindowTapOpensItsSymbolsPage)
{
    signIn();
    launch();
    FloatingWindowManager &manager = FloatingWindowManager::shared();
    FloatingWindowView *view = floatGold();
    ASSERT_NE(view, nullptr);
    // Clicks the floating view itself instead of using tap(), which would pass the click to
    // whichever child lies under the point.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frontDetail() != nullptr; }, 3000));
    ASSERT_TRUE(settle());
    EXPECT_EQ(frontDetail()->symbolCode, QStringLiteral("XAUUSD"));
    // The host keeps track of which symbol's detail page is in front, and this has to agree with
    // the page that the tap opened.
    EXPECT_EQ(FloatingWindowViewHost::shared().topDetailSymbolCode(), std::optional<QString>(QStringLiteral("XAUUSD")));
    // The shared manager is not reset by the teardown, so gold is taken out here, or it would
    // still be floating in the next test.
    manager.removeFloatingWindow(QStringLiteral("XAUUSD"));
}

// Without signIn() the token is empty and the session has no user. The route still has to reach
// the page, with the parts that need a user left off.
TEST_F(DetailInAppTest, DetailRouteOpensThePageLoggedOut)
{
    launch();
    Router::openType(RouterType::quodetail, QStringLiteral("symbolCode=XAUUSD"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frontDetail() != nullptr; }, 3000));
    ASSERT_TRUE(settle());
    QuotationDetailViewController *page = frontDetail();
    EXPECT_EQ(page->symbolCode, QStringLiteral("XAUUSD"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->operationView() != nullptr; }, 5000));
    EXPECT_FALSE(page->operationView()->isVoucherMode()) << "a logged-out user gets no voucher list";
    EXPECT_FALSE(page->viewModel()->fluctuationFlag);
}

TEST_F(DetailInAppTest, ADragToTheRightOnTheChartStaysOnThePage)
{
    launch();
    QuotationDetailViewController *page = openFromMarkets(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->topDataView() != nullptr; }, 5000));
    KLineChartView *chart = page->chart()->chartView();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart->isVisible(); }, 5000));
    QWidget *window = wiring->window();
    // On the chart a horizontal drag, either way, belongs to the bars.
    const QPoint middle = chart->mapTo(window, chart->rect().center());
    // The drag runs 75 to either side of the chart's centre. To the right it could be taken for
    // the back swipe, to the left for a turn to the next segment, so both the page and the segment
    // index are checked.
    for (const int dx : {150, -150}) {
        swipe(middle - QPoint(dx / 2, 0), middle + QPoint(dx / 2, 0));
        // Gives a transition started by mistake time to finish, so that its result would show in
        // the checks below.
        QTest::qWait(500);
        EXPECT_EQ(frontDetail(), page) << dx;
        EXPECT_EQ(page->pager()->listContainerView()->currentIndex(), 0) << dx;
    }
    // Outside the chart the back swipe still leaves the page.
    const QPoint header = page->topDataView()->mapTo(window, page->topDataView()->rect().center());
    // Starts 20 from the left edge, at the height of the header and so outside the chart, and
    // covers 310 pixels. Any other screen in front afterwards counts as having left, including one
    // that is not a detail page.
    swipe(QPoint(20, header.y()), QPoint(330, header.y()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontDetail() != page; }, 3000));
}

// Follows one gold window through three ways of opening and leaving a page. Its opacity tells
// whether it is hidden: 0 while its own page is open, 1 otherwise. Gold and EURUSD are used so
// that the page in the middle part is not the window's own.
TEST_F(DetailInAppTest, AWindowsPageAloneAnimatesFromItAndTheWindowComesBackHoweverThePageIsLeft)
{
    signIn();
    launch();
    FloatingWindowManager &manager = FloatingWindowManager::shared();
    FloatingWindowView *view = floatGold();
    ASSERT_NE(view, nullptr);

    // The window's page grows out of it, hiding it, and shrinks back into it.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frontDetail() != nullptr; }, 3000));
    ASSERT_TRUE(settle());
    EXPECT_EQ(view->alpha(), 0);
    frontDetail()->navigationController()->popViewController(true);
    ASSERT_TRUE(settle());
    // Polled, because the window may come back only when the shrinking animation has ended, which
    // can be a little after the stack has settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->alpha() == 1; }, 3000));

    // Another symbol's page opened from a list slides in: the window stays in sight.
    QuotationDetailViewController *other = openFromMarkets(QStringLiteral("EURUSD"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(view->alpha(), 1);
    other->navigationController()->popViewController(true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(view->alpha(), 1);

    // The window's page left by a tab change: the window shows again and takes taps.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    // Compares the symbol as well, so that a EURUSD page still in front could not pass for the
    // window's page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frontDetail() && frontDetail()->symbolCode == "XAUUSD"; }, 3000));
    ASSERT_TRUE(settle());
    EXPECT_EQ(view->alpha(), 0);
    // A tab change leaves the page without popping it, so the window cannot count on a pop
    // animation to bring it back.
    tap(tabs->items().at(0));
    ASSERT_TRUE(settle());
    EXPECT_EQ(view->alpha(), 1);
    // With this attribute set, Qt lets clicks pass through a widget. A window could then be in
    // sight again and still ignore taps, so opacity alone would not be enough.
    EXPECT_FALSE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    manager.removeFloatingWindow(QStringLiteral("XAUUSD"));
}

TEST_F(DetailInAppTest, WebAndEmbeddedPageEventsReachTheAnalyticsWithTheUsersId)
{
    signIn();
    launch();
    // The event is sent with the single key k. The journal entry lists keys without their values
    // and must show k followed by the key of the user's id, which is added on the way. The whole
    // entry is compared, so the order of the keys counts too.
    BridgeServices::shared().logAnalyticsEvent(QStringLiteral("h5_banner"), {{QStringLiteral("k"), 1}});
    EXPECT_TRUE(
        wiring->delegate().journal().contains(QStringLiteral("attribution.event h5_banner keys=k,tally_vane_userId")))
        << wiring->delegate().journal().filter(QStringLiteral("attribution.event")).join(u'\n').toStdString();
}

// The landscape page shows the same loading and error states, and its close button stays above them.
TEST_F(DetailInAppTest, LandscapeKeepsCloseAboveTheLoadAndLosesTheStateWhenItEnds)
{
    launch();
    Router::openType(RouterType::quodetail, QStringLiteral("symbolCode=ZZZ"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frontDetail() != nullptr; }, 3000));
    QuotationDetailViewController *page = frontDetail();
    ASSERT_TRUE(settle());
    // The page is created here and presented without animation, so that the test can look at it in
    // the middle of its load. Going through the full-screen button would wait until the page
    // shows, and the load might be over by then.
    auto *landscape = new QuotationDetailHorizontalViewController;
    landscape->symbolCode = QStringLiteral("ZZZ");
    ASSERT_TRUE(page->present(landscape, false));
    // Read directly after presenting, with no wait in between, because the state view goes away as
    // soon as the load has ended.
    PageLoadView *state = PageLoadView::pageLoadView(landscape);
    ASSERT_NE(state, nullptr) << "the load covers the page";
    QWidget *close = landscape->closeButton();
    EXPECT_TRUE(close->isVisible());
    // Qt keeps sibling widgets in stacking order with the last on top, so the higher index is the
    // one above. If the close button were not a direct child its index would be -1 and the check
    // would fail.
    EXPECT_GT(landscape->children().indexOf(close), landscape->children().indexOf(state)) << "close is above";
    // The detail fails; when the whole load has ended the page keeps its default content without a state view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return PageLoadView::pageLoadView(landscape) == nullptr; }, 5000));
    // The state view is already gone at this point. The extra wait shows that it stays gone and is
    // not put back by a late reply.
    QTest::qWait(100);
    EXPECT_EQ(PageLoadView::pageLoadView(landscape), nullptr);
    Screenshots::save(wiring->window(), QStringLiteral("detail-landscape-failed-load"));
    // Closing may delete the page, which would leave the plain pointer dangling. This one turns
    // null instead, so the wait below can accept either a deleted page or a hidden one.
    const QPointer<QuotationDetailHorizontalViewController> alive(landscape);
    tap(close);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alive || !alive->isVisible(); }, 3000));
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

} // namespace
