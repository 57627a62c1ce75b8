/*
 * Runs the quotation screens in a PhoneWindow against the sandbox's server, sending mouse events
 * to the native window so that Qt picks the widget under the pointer as it would for a user. A
 * test prepares login, server data or endpoint as it needs, opens the tab with openTab() and waits
 * for its data, then acts and reads back widgets, rendered pixels, the server's request log or its
 * stored watch list. Animation scale, route opener, API endpoint and QuotationManager are shared
 * by the whole process, so a change made there reaches later tests unless it is put back.
 */
#include "QuotationSandbox.h"
#include "base/cell/BaseTextCell.h"
#include "base/cell/setting/BaseSectionHeaderView.h"
#include "base/gesture/PanGesture.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/add/QuotationAddWatchListViewController.h"
#include "class/quotation/controller/add/QuotationAddWatchViewController.h"
#include "class/quotation/controller/list/QuotationSymbolListViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "class/quotation/controller/setting/QuotationSettingColorViewController.h"
#include "class/quotation/controller/setting/QuotationSettingViewController.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "class/quotation/model/QuotationListMerge.h"
#include "class/quotation/view/QuotationAddWatchListCell.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/quotation/view/QuotationListHeaderView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QTest>
#include <QWindow>

namespace {

// The Markets screens driven with the mouse through the phone window, as a user meets them.
class MarketsMouseTest : public QuotationSandbox
{
protected:
    // These settings outlive the fixture. An opener left behind would still refer to a finished
    // test's local list, and a test that went offline would leave its successors without a server.
    void TearDown() override
    {
        KitAnimation::setScale(0);
        QuotationRoute::setOpener({});
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server->baseUrl());
    }

    QWindow *win() { return phone.window->windowHandle(); }
    QPoint inWindow(QWidget *w, QPointF at) { return w->mapTo(phone.window.get(), at.toPoint()); }
    // The point is in w's own coordinates. Queued events are run before returning, so callers can
    // check direct results at once; replies from the server still need a wait.
    void click(QWidget *w, QPointF at)
    {
        QTest::mouseClick(win(), Qt::LeftButton, {}, inWindow(w, at));
        QCoreApplication::processEvents();
    }
    void click(QWidget *w) { click(w, QRectF(w->rect()).center()); }
    // Press, move in steps, release: a finger's drag.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(win(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(win(), from + (to - from) * i / 10);
            QTest::qWait(10);
        }
        QTest::mouseRelease(win(), Qt::LeftButton, {}, to);
    }
    // Row rectangles are in the content view's coordinates, so mapping from that view follows it
    // wherever it is scrolled. The point is out of date once the list moves.
    QPoint rowCentre(TableView *table, int row)
    {
        return inWindow(table->contentView(), table->rectForRow({0, row}).center());
    }
    // Sets nav as well as returning the tab, so it has to run before a test uses nav. EXPECT is
    // used because a fatal ASSERT cannot leave a function that returns a value; after a timeout
    // the test goes on with a tab that has no pages.
    QuotationViewController *openTab()
    {
        auto *tab = new QuotationViewController;
        nav = phone.setRoot(new NavigationController(tab));
        EXPECT_TRUE(waitFor([&] { return tab->hasPages(); }, 5000));
        return tab;
    }
    // A toast that is hidden but still a child of the window does not count.
    QList<QWidget *> shownToasts()
    {
        QList<QWidget *> out;
        for (QWidget *t : phone.window->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (t->isVisible())
                out.append(t);
        }
        return out;
    }
    // Empty when the host has no load view, when that view is hidden, or when it holds no
    // configuration, so a check for no placeholder covers these cases alike.
    static std::optional<PageLoadConfig> placeholder(QWidget *host)
    {
        auto *view = PageLoadView::pageLoadView(host);
        return view && view->isVisible() ? view->config() : std::nullopt;
    }

    PhoneWindow phone;
    NavigationController *nav = nullptr;
};

TEST_F(MarketsMouseTest, RefreshBandIsGoneOnceTheListHasLoadedAndAfterAPull)
{
    // Real animation times: the list's reply comes back while the band is still sliding in.
    KitAnimation::setScale(1);
    // The scale is set before this call because opening the tab starts the load, and with it the
    // band's animation.
    auto *tab = openTab();
    auto *watch = tab->watchlist;
    WAIT_TRUE(watch->rows().size() == 4);
    TableView *table = watch->orv_table();
    auto *header = table->findChild<RefreshHeader *>();
    ASSERT_NE(header, nullptr);
    const auto bandHidden = [&] { return !header->isRefreshing() && header->geometry().bottom() < 0; };
    ASSERT_TRUE(waitFor(bandHidden, 2000)) << "the band stays at y " << header->geometry().y();
    // An animation begun before the reply gets time to run out; a single check could pass just
    // before it moved the band back.
    QTest::qWait(400);
    EXPECT_TRUE(bandHidden()) << "a finished reveal animation brought the band back";
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_markets_after_load"));

    // A pull with the mouse shows the whole text, refreshes, and the band leaves again.
    const QPoint top = rowCentre(table, 0);
    QTest::mousePress(win(), Qt::LeftButton, {}, top);
    // Twelve steps of 20 take the pointer 240 points down. The button stays down while the label
    // is read, since the release is what starts the refresh.
    for (int i = 1; i <= 12; ++i) {
        QTest::mouseMove(win(), top + QPoint(0, 20 * i));
        QTest::qWait(10);
    }
    auto *label = header->findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), localized(QStringLiteral("Refresh_Header_Release")));
    EXPECT_GE(label->width(), label->sizeHint().width()) << "sized for its text once pulled into view";
    EXPECT_GE(label->geometry().left(), 0) << "cut at its left edge";
    EXPECT_LE(label->geometry().right(), header->width());
    EXPECT_NEAR(label->geometry().center().x(), header->width() / 2.0, 20);
    // Counted before the release, so the load made on opening cannot satisfy the wait below.
    const int watchLoads = server->requestLog().filter("/market/watchlist").size();
    QTest::mouseRelease(win(), Qt::LeftButton, {}, top + QPoint(0, 240));
    WAIT_TRUE(server->requestLog().filter("/market/watchlist").size() > watchLoads);
    ASSERT_TRUE(waitFor(bandHidden, 3000));
    QTest::qWait(400);
    EXPECT_TRUE(bandHidden());
}

TEST_F(MarketsMouseTest, LongPressAndMouseDragReorderTheWatchList)
{
    login();
    // Stored before the tab opens, so the first load already brings the order EURUSD, XAUUSD,
    // BTCUSD, US30 that the rows below rely on.
    market->setWatchList(MarketOperations::demoUser(), MarketOperations::defaultWatchList());
    auto *tab = openTab();
    auto *watch = tab->watchlist;
    WAIT_TRUE(watch->rows().size() == 4);
    click(tab->editB);
    ASSERT_TRUE(watch->editFlag());
    TableView *table = watch->orv_table();
    const double offset = table->contentOffset().y();

    // A press that wanders more than a few points before the press time is a scroll, not a drag.
    QTest::mousePress(win(), Qt::LeftButton, {}, rowCentre(table, 2));
    QTest::mouseMove(win(), rowCentre(table, 2) + QPoint(0, 30));
    // The same wait does start a drag in the steadier press below, so here it is the 30 points of
    // movement that rule the drag out.
    QTest::qWait(650);
    EXPECT_FALSE(watch->isDragging());
    QTest::mouseRelease(win(), Qt::LeftButton, {}, rowCentre(table, 2) + QPoint(0, 30));
    QTest::qWait(50);

    // A slightly shaky long press on US30, then a drag to the top with the mouse.
    const QPoint from = rowCentre(table, 3);
    const QPoint to = rowCentre(table, 0);
    QTest::mousePress(win(), Qt::LeftButton, {}, from);
    QTest::mouseMove(win(), from + QPoint(3, -4));
    QTest::qWait(650);
    ASSERT_TRUE(watch->isDragging()) << "a little movement within the slop keeps the long press";
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(win(), from + (to - from) * i / 10);
        QTest::qWait(10);
    }
    EXPECT_EQ(table->contentOffset().y(), offset) << "the list scrolled instead of the row moving";
    // The new order is there while the button is still down: US30 goes from last to first and the
    // other three move down by one.
    EXPECT_EQ(QuotationListMerge::joinedCodes(watch->rows()), "US30,EURUSD,XAUUSD,BTCUSD");
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_watchlist_mid_drag"));
    QTest::mouseRelease(win(), Qt::LeftButton, {}, to);
    EXPECT_FALSE(watch->isDragging());
    // The server's stored list changes through a request after the drop, hence the wait.
    WAIT_TRUE(market->watchList(MarketOperations::demoUser()).join(',') == "US30,EURUSD,XAUUSD,BTCUSD");

    // The list scrolls again after the drop (no pans left switched off).
    click(tab->completeB);
    EXPECT_FALSE(watch->editFlag());
    EXPECT_TRUE(table->panGesture()->isEnabled());
}

TEST_F(MarketsMouseTest, ATapOnAColourRowsTextSelectsIt)
{
    // With no stored choice the screen starts on row 0, which the checks below rely on.
    UserDefaults::standard().clear();
    openTab();
    auto *colours = new QuotationSettingColorViewController;
    nav->pushViewController(colours, false);
    TableView *table = colours->orv_table();
    ASSERT_EQ(colours->currentIndex, 0);
    EXPECT_FALSE(colours->saveButton->isEnabled());
    // Starting at row 2 makes each of the three taps a change, and ending at row 0 shows that Save
    // goes off again once the choice is back where the screen opened.
    for (int row : {2, 1, 0}) {
        auto *cell = qobject_cast<BaseTextCell *>(table->cellForRow({0, row}));
        ASSERT_NE(cell, nullptr);
        // The tap lands on the label and not on bare cell, since a label that kept the mouse press
        // to itself would leave the row unselected.
        QLabel *text = cell->titleLabel();
        click(text, QRectF(text->rect()).center());
        EXPECT_EQ(colours->currentIndex, row) << "row " << row;
        EXPECT_EQ(colours->saveButton->isEnabled(), row != 0) << "row " << row;
        if (row == 1)
            Screenshots::save(phone.window.get(), QStringLiteral("quotation_colour_screen"));
    }
}

TEST_F(MarketsMouseTest, AddToWatchCategoryPagesShowTheirSymbolsOrTheEmptyPlaceholder)
{
    login();
    auto &manager = QuotationManager::shared();
    openTab();
    // A catalogue load still running could replace the list and drop the category appended below.
    WAIT_TRUE(!manager.categorySymbolList.isEmpty() && !manager.isLoadingCategories());
    const auto saved = manager.categorySymbolList;
    QuotationCategoryModel none;
    none.categoryCode = QStringLiteral("EMPTY");
    none.categoryName = QStringLiteral("Empty");
    manager.categorySymbolList.append(none);
    auto *screen = new QuotationAddWatchViewController;
    // The screen takes its pages from the list while being built, as the page count below
    // confirms, so the shared manager can have its own list back at once.
    manager.categorySymbolList = saved;
    nav->pushViewController(screen, false);
    ASSERT_EQ(screen->pages.size(), saved.size() + 1);

    auto *forex = screen->pages.first();
    WAIT_TRUE(forex->isViewLoaded() &&
              forex->orv_table()->visibleCells().size() == std::size_t(saved.first().symbolList.size()));
    auto *cell = qobject_cast<QuotationAddWatchListCell *>(forex->orv_table()->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->nameLabel->text().contains(saved.first().symbolList.first().symbolCode));
    EXPECT_TRUE(cell->isVisible());
    EXPECT_FALSE(placeholder(forex->orv_table()));
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_add_watch_category"));

    // The empty category, reached by a tap on its title, shows the kit's empty placeholder.
    SegmentedTitleBar *bar = screen->segmented();
    // Titles count from 0, so the index after the saved categories is the added one: with three
    // saved, number 3.
    click(bar, bar->itemFrame(int(saved.size())).center());
    auto *empty = screen->pages.last();
    WAIT_TRUE(empty->isViewLoaded() && placeholder(empty->orv_table()).has_value());
    EXPECT_EQ(placeholder(empty->orv_table())->titleAttr->string(), localized(QStringLiteral("Load_Tip_Empty")));
}

TEST_F(MarketsMouseTest, LoggedOutTapsSaySignInIsMissingAndARowOpensItsDetail)
{
    token.clear();
    QStringList opened;
    // Records the URL asked for in place of opening a page.
    QuotationRoute::setOpener([&](const QString &url) { opened.append(url); });
    auto *tab = openTab();
    WAIT_TRUE(tab->watchlist->rows().size() == 4);

    KitAnimation::setScale(1); // toasts stay for their real time
    click(tab->editB);
    EXPECT_FALSE(tab->editFlag);
    auto toasts = shownToasts();
    ASSERT_EQ(toasts.size(), 1) << "the edit button says why nothing happens";
    EXPECT_EQ(toasts.first()->findChild<QLabel *>()->text(), localized(QStringLiteral("Login_Unavailable")));
    // If a missing translation gave back its key, both sides of the check above would be that key
    // and still agree, so the text must differ from it.
    EXPECT_NE(localized(QStringLiteral("Login_Unavailable")), QStringLiteral("Login_Unavailable"));

    TableView *table = tab->watchlist->orv_table();
    // The load's pull-to-refresh band goes up first: a tap on a list in motion only stops it, as a finger does.
    WAIT_TRUE(table->contentInset().top() == 0 && table->contentOffset().y() == 0);
    QTest::mouseClick(win(), Qt::LeftButton, {}, rowCentre(table, 1));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), QuotationRoute::detailURL(tab->watchlist->rows().at(1).symbolCode));
}

TEST_F(MarketsMouseTest, OfflinePagesOfferRetryAndLoadWhenTheBrokerIsBack)
{
    auto &manager = QuotationManager::shared();
    QStringList toasts;
    RequestContext::shared().setToastSink([&](const QString &text) { toasts.append(text); });
    // The catalogue has to be in memory before the endpoint changes, because the tab builds its
    // category pages from it.
    WAIT_TRUE(!manager.isLoadingCategories());
    WAIT_TRUE(!manager.categorySymbolList.isEmpty());
    token.clear();
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), QStringLiteral("http://127.0.0.1:9"));

    // A cold start with the cached catalogue: a category page cannot load its list.
    auto *tab = openTab();
    SegmentedTitleBar *bar = tab->segmented();
    // Title 0 is the watch list, so a title's number is one more than its index in symbollist:
    // title 1 is the first category, title 2 below the second.
    click(bar, bar->itemFrame(1).center());
    auto *forex = tab->symbollist.first();
    // The placeholder also stands for a load in progress, so its presence alone does not mean
    // failure; isLoading has to be off as well.
    WAIT_TRUE(forex->isViewLoaded() && placeholder(forex) && !placeholder(forex)->isLoading);
    EXPECT_TRUE(forex->rows().isEmpty());
    ASSERT_EQ(placeholder(forex)->buttonTitle, localized(QStringLiteral("Btn_Retry")));
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(toasts.last(), QStringLiteral("Connection refused")) << "the transport's own description";
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_offline_retry"));

    // Retry while still offline: the error again. Then online: the retry loads the list.
    KitButton *retry = PageLoadView::pageLoadView(forex)->actionButton();
    ASSERT_TRUE(retry->isVisible());
    click(retry);
    WAIT_TRUE(placeholder(forex) && !placeholder(forex)->isLoading);
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server->baseUrl());
    click(PageLoadView::pageLoadView(forex)->actionButton());
    WAIT_TRUE(!placeholder(forex) && !forex->rows().isEmpty());

    // Another page that failed loads again by itself when the network comes back.
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), QStringLiteral("http://127.0.0.1:9"));
    click(bar, bar->itemFrame(2).center());
    // A guarded pointer, since the tab can replace this page when a fresh catalogue arrives.
    QPointer<QuotationSymbolListViewController> metals = tab->symbollist.at(1);
    WAIT_TRUE(metals->isViewLoaded() && metals->hasLoadFailed() && placeholder(metals).has_value());
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server->baseUrl());
    // Posted by hand: setting the endpoint back changes nothing in the machine's own network
    // state, so no such notice would come from it.
    NotificationCenter::shared().post(CommonNotificationType::reachabilityChanged);
    // The tab may rebuild its pages from the fresh catalogue: read the page anew each time.
    const auto metalsLoaded = [&] {
        // value() gives null when the rebuilt list is too short, where at() would fail.
        auto *page = tab->symbollist.value(1);
        return page && page->isViewLoaded() && !page->hasLoadFailed() && !page->rows().isEmpty() && !placeholder(page);
    };
    ASSERT_TRUE(waitFor(metalsLoaded, 5000));

    // Back on the tab after another screen: the watch list, the page on screen, is asked for again.
    const int before = server->requestLog().filter("/market/watchlist").size();
    click(bar, bar->itemFrame(0).center());
    WAIT_TRUE(server->requestLog().filter("/market/watchlist").size() > before) << "the page turned to asks";
    // Counted again after the page turn, so that the request it waited for cannot stand in for the
    // one expected after the pop.
    const int loads = server->requestLog().filter("/market/watchlist").size();
    nav->pushViewController(new QuotationSettingViewController, false);
    nav->popViewController(false);
    WAIT_TRUE(server->requestLog().filter("/market/watchlist").size() > loads);
    // The sink writes to the local list by reference, so it is replaced before that list goes out
    // of scope.
    RequestContext::shared().setToastSink([](const QString &) {});
}

// The column titles stay at the top of a long watch list dragged up under them, and the rows passing under them do
// not show through: the titles look as they do over the empty top of the list.
TEST_F(MarketsMouseTest, RowsDraggedUnderTheColumnTitlesDoNotShowThrough)
{
    login();
    QStringList all;
    for (const auto &symbol : MarketOperations::symbols())
        all << symbol.code;
    ASSERT_EQ(all.size(), 10);
    market->setWatchList(MarketOperations::demoUser(), all);
    auto *tab = openTab();
    auto *watch = tab->watchlist;
    WAIT_TRUE(watch->rows().size() == 10);
    TableView *table = watch->orv_table();
    QuotationListHeaderView *header = nullptr;
    for (auto *h : table->findChildren<QuotationListHeaderView *>()) {
        if (h->isVisible())
            header = h;
    }
    ASSERT_NE(header, nullptr);
    // The picture at rest is taken after the refresh has ended, so that the band has no part in
    // it.
    WAIT_TRUE(!table->findChild<RefreshHeader *>()->isRefreshing());
    // Grabs the window, not the header alone, so that whatever shows through the titles is in the
    // picture. The place is worked out anew at each call because the titles may move during the
    // drag.
    const auto band = [&] { return phone.window->grab(QRect(inWindow(header, QPointF()), header->size())).toImage(); };
    const QImage atRest = band();

    const QPoint from = rowCentre(table, 3);
    QTest::mousePress(win(), Qt::LeftButton, {}, from);
    // Ten steps of 30 carry the pointer 300 points up. It stays pressed through the checks, so the
    // list does not run on or settle back meanwhile.
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(win(), from - QPoint(0, 30 * i));
        QTest::qWait(10);
    }
    EXPECT_EQ(header->mapTo(table, QPoint()).y(), 0) << "the titles hang at the top of the list";
    const QRect titles(inWindow(header, QPointF()), header->size());
    // Without a row under the titles, equal pictures would prove nothing. A row counts if it has a
    // cell at the moment and its rectangle in the window meets that of the titles.
    bool rowUnder = false;
    for (int row = 0; row < 10; ++row) {
        const QRectF frame = table->rectForRow({0, row});
        const QRect inWin(inWindow(table->contentView(), frame.topLeft()), frame.size().toSize());
        rowUnder = rowUnder || (table->cellForRow({0, row}) && titles.intersects(inWin));
    }
    EXPECT_TRUE(rowUnder) << "a row passes under the titles";
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_markets_dragged_under_titles"));
    EXPECT_EQ(band(), atRest) << "a row shows through the titles";
    QTest::mouseRelease(win(), Qt::LeftButton, {}, from - QPoint(0, 300));
}

TEST_F(MarketsMouseTest, PricesTitlesHeadersAndToastsKeepTheirShape)
{
    login();
    market->setWatchList(MarketOperations::demoUser(), MarketOperations::defaultWatchList());
    auto *tab = openTab();
    auto *watch = tab->watchlist;
    WAIT_TRUE(watch->rows().size() == 4);
    // Looks the cell up by symbol code, so the checks do not depend on the list's order. The
    // result is null for a code that is not in the rows, which is why the waits below test it
    // before use.
    const auto cellOf = [&](const QString &code) -> QuotationListCell * {
        for (int i = 0; i < watch->rows().size(); ++i) {
            if (watch->rows().at(i).symbolCode == code)
                return watch->visibleQuoteCell(i);
        }
        return nullptr;
    };
    WAIT_TRUE(cellOf("EURUSD") && cellOf("EURUSD")->bidLabel->price().spans().size() == 3);
    WAIT_TRUE(cellOf("BTCUSD") && !cellOf("BTCUSD")->bidLabel->price().spans().isEmpty());

    // The last digit of a five-decimal price is drawn above the others' baseline; the label shows the price.
    QuotationPriceLabel *eur = cellOf("EURUSD")->bidLabel;
    const auto origins = eur->runOrigins();
    ASSERT_EQ(origins.size(), 3);
    // Here y grows downwards: with the middle run at 20, the last one has to be at less than 17.
    EXPECT_LT(origins.at(2).y(), origins.at(1).y() - 3) << "the raised digit sits on the baseline";
    EXPECT_EQ(origins.at(0).y(), origins.at(1).y());

    // A long crypto price shrinks into its 58-point cell, which stays under its column title.
    QuotationListHeaderView *header = nullptr;
    for (auto *h : watch->findChildren<QuotationListHeaderView *>()) {
        if (h->isVisible())
            header = h;
    }
    ASSERT_NE(header, nullptr);
    // Cells and titles have different parents, so their centres are compared in screen
    // coordinates.
    const auto centreX = [](QWidget *w) { return w->mapToGlobal(w->rect().center()).x(); };
    QuotationListCell *btc = cellOf("BTCUSD");
    for (QuotationPriceLabel *price : {btc->bidLabel, btc->askLabel}) {
        SCOPED_TRACE(price->text().toStdString());
        EXPECT_EQ(price->width(), 58);
        EXPECT_LE(price->neededWidth(), price->width()) << "the whole price fits";
    }
    EXPECT_EQ(centreX(btc->bidLabel), centreX(header->bidL));
    EXPECT_EQ(centreX(btc->askLabel), centreX(header->askL));
    EXPECT_LE(btc->bidLabel->geometry().right(), btc->spreadLabel->geometry().left()) << "cells overlap";
    EXPECT_GE(btc->askLabel->geometry().left(), btc->spreadLabel->geometry().right());

    // Segment titles stay in place when a tap moves the selection.
    SegmentedTitleBar *bar = tab->segmented();
    // Taken before the tap, since its effect on the frames is what is measured.
    QList<QRectF> before;
    for (int i = 0; i < bar->dataSource.titles.size(); ++i)
        before.append(bar->itemFrame(i));
    click(bar, before.at(2).center());
    EXPECT_EQ(bar->selectedIndex(), 2);
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(bar->itemFrame(i), before.at(i)) << "title " << i;
    click(bar, bar->itemFrame(0).center());

    // The settings screen's section header: 15 points in, text colour, on the light background.
    click(tab->settingB);
    auto *settings = qobject_cast<QuotationSettingViewController *>(nav->topViewController());
    ASSERT_NE(settings, nullptr);
    WAIT_TRUE(settings->orv_table()->findChild<BaseSectionHeaderView *>());
    auto *section = settings->orv_table()->findChild<BaseSectionHeaderView *>();
    EXPECT_EQ(section->titleLabel()->x(), 15);
    EXPECT_EQ(section->titleLabel()->palette().color(QPalette::WindowText), Palette::text());
    // Pixel (3, 3) lies left of the title, which begins at 15, so it shows the background and no
    // letter.
    EXPECT_EQ(section->grab().toImage().pixelColor(3, 3), Palette::lightBackground());

    // Two messages in a row: the newer one replaces the older.
    KitAnimation::setScale(1);
    Toast::show(QStringLiteral("first"), phone.window.get());
    Toast::show(QStringLiteral("second"), phone.window.get());
    QCoreApplication::processEvents();
    const auto toasts = shownToasts();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first()->findChild<QLabel *>()->text(), "second");
}

} // namespace
