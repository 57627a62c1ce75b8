/*
 * Builds single sections of the Home header, and the update popup, outside the Home screen and
 * checks how they answer taps and drags. The tests supply the menus, banners, notices and version
 * as plain models, through a factory argument or public fields; where fields are used, reloadData
 * or setupUI has to follow before the view is checked. Callbacks set on the views append what they
 * are given to local lists. The link checks compare the whole list, so one opening too many fails
 * just as a missing one does.
 */
#include "base/KitTestSupport.h"
#include "base/view/KitButton.h"
#include "base/view/table/TableView.h"
#include "class/home/view/home/HomeBannerView.h"
#include "class/home/view/home/HomeEnteranceView.h"
#include "class/home/view/home/HomeFilterView.h"
#include "class/home/view/home/HomePagerStrip.h"
#include "class/home/view/home/HomeUserInfoView.h"
#include "class/home/view/update/UpdatePopup.h"
#include "support/HostileTexts.h"
#include "support/QStringPrinter.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The Home header's views driven by taps and drags.
namespace {

QList<MenuModel> menus(int n)
{
    QList<MenuModel> out;
    for (int i = 0; i < n; ++i) {
        MenuModel m;
        m.menuName = QStringLiteral("Entry %1").arg(i);
        m.link = QStringLiteral("tallyvane://qmz/entry/%1").arg(i);
        out.append(m);
    }
    return out;
}

// Sends a press, six moves and a release straight to the widget. The moves are spread evenly, so
// the view sees a gradual drag and not one jump. At i == steps the offset is the full distance, so
// the last move and the release share the same point and the release adds no travel.
void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(w, from + (to - from) * i / steps);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// Gives each test a fresh 375 by 812 window. It is shown in SetUp, and Qt leaves a child added to
// an already visible parent hidden, so the tests call show() on the views they tap. Views made
// with new or create under host are deleted with it.
class HomeSectionsTest : public ::testing::Test
{
protected:
    QWidget host;
    void SetUp() override
    {
        host.resize(375, 812);
        host.show();
    }
};

TEST_F(HomeSectionsTest, EntrancesPageByDragAndOpenOnlyRealSlots)
{
    auto *view = HomeEnteranceView::create(menus(5), &host);
    QStringList opened;
    view->openLink = [&](const QString &l) { opened << l; };
    view->show();
    // The count includes the blank slots that fill up the last page: 5 entrances round up to 8
    // cells.
    ASSERT_EQ(view->gridViews().size(), 8) << "five entrances take two pages of four";
    EXPECT_EQ(view->height(), 117);
    ASSERT_NE(view->slider(), nullptr);
    EXPECT_EQ(view->slider()->indicatorFrame(), QRectF(0, 0, 15, 4));

    HomePagerStrip *row = view->collection();
    const double slot = row->width() / 4.0;
    // One and a half slots from the left is the middle of the second slot, hence entry/1.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(int(slot * 1.5), 20));
    ASSERT_EQ(opened, QStringList{QStringLiteral("tallyvane://qmz/entry/1")});

    // Just past half a page: the second page, and the indicator moves to 15.
    drag(row, QPoint(300, 30), QPoint(300 - int(row->width() / 2) - 10, 30));
    EXPECT_EQ(row->currentPage(), 1);
    EXPECT_EQ(view->slider()->currentPage(), 1);
    EXPECT_EQ(view->slider()->indicatorFrame(), QRectF(15, 0, 15, 4));

    // On page 2 the first slot is entrance 4; the blank slots open nothing.
    opened.clear();
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(int(slot * 0.5), 20));
    // Two and a half slots in on page 2 is index 4 + 2 = 6, past the last entrance at index 4, so
    // this tap must add nothing to the list.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(int(slot * 2.5), 20));
    EXPECT_EQ(opened, QStringList{QStringLiteral("tallyvane://qmz/entry/4")});

    // Short of half a page back: it stays on page 2.
    drag(row, QPoint(50, 30), QPoint(50 + int(row->width() / 2) - 20, 30));
    EXPECT_EQ(view->slider()->currentPage(), 1);
}

TEST_F(HomeSectionsTest, FourOrNoEntrancesHaveNoSlider)
{
    // These are the edges of the single page case: 4 fills one page exactly and 0 gives no cells
    // at all, not a blank page. Both are 32 lower than the 117 of the paged view.
    for (int n : {0, 4}) {
        auto *view = HomeEnteranceView::create(menus(n), &host);
        EXPECT_EQ(view->slider(), nullptr) << n;
        EXPECT_EQ(view->height(), 85) << n;
        EXPECT_EQ(view->gridViews().size(), n) << n;
    }
}

TEST_F(HomeSectionsTest, BannerAndNoticeTapsOpenTheirLinks)
{
    auto *banners = new HomeBannerView(&host);
    QStringList opened;
    banners->openLink = [&](const QString &l) { opened << l; };
    banners->banners = {BannerModel{QStringLiteral("not an address"), QStringLiteral("link-0")},
                        BannerModel{QString(), QStringLiteral("link-1")}};
    banners->reloadData();
    banners->show();
    EXPECT_EQ(banners->pages().size(), 2);
    const int before = banners->height();
    QTest::mouseClick(banners->pagerView(), Qt::LeftButton, {}, QPoint(100, 40));
    // The drag goes 200 to the left and must land on the second banner without counting as a tap,
    // or the list below would hold a third link.
    drag(banners->pagerView(), QPoint(300, 40), QPoint(100, 40));
    QTest::mouseClick(banners->pagerView(), Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(opened, (QStringList{QStringLiteral("link-0"), QStringLiteral("link-1")}))
        << "a page without a picture still opens its link";
    banners->banners.clear();
    banners->reloadData();
    EXPECT_EQ(banners->height(), before) << "no banners: the strip keeps its height";

    auto *notices = new HomeNoticeView(&host);
    notices->openLink = [&](const QString &l) { opened << l; };
    notices->datas = {HomeNoticeModel{QStringLiteral("First"), {}, QStringLiteral("n-0"), {}, {}},
                      HomeNoticeModel{QStringLiteral("Second"), {}, QStringLiteral("n-1"), {}, {}}};
    notices->reloadData();
    notices->show();
    // Both views write to the same list, so the banner links have to go before the notice tap is
    // checked.
    opened.clear();
    EXPECT_EQ(notices->currentText(), QStringLiteral("First"));
    notices->showNext();
    EXPECT_EQ(notices->currentText(), QStringLiteral("Second"));
    QTest::mouseClick(notices, Qt::LeftButton, {}, QPoint(200, 16));
    EXPECT_EQ(opened, QStringList{QStringLiteral("n-1")}) << "the line showing is the one opened";
    notices->showNext();
    EXPECT_EQ(notices->currentIndex(), 0) << "the ticker wraps";
}

// A notice is the server's text: one that looks like markup shows as typed and still opens its link on a tap.
TEST_F(HomeSectionsTest, NoticesThatLookLikeMarkupShowAsTyped)
{
    auto *notices = new HomeNoticeView(&host);
    QStringList opened;
    notices->openLink = [&](const QString &l) { opened << l; };
    notices->show();
    for (const HostileTexts::Case &c : HostileTexts::cases()) {
        SCOPED_TRACE(c.label);
        notices->datas = {HomeNoticeModel{c.text, {}, QStringLiteral("n-hostile"), {}, {}}};
        notices->reloadData();
        EXPECT_TRUE(HostileTexts::showsAsTyped(notices, c.text));
        // One view serves all the cases, so the list is emptied each time to count only the
        // current tap.
        opened.clear();
        QTest::mouseClick(notices, Qt::LeftButton, {}, QPoint(200, 16));
        EXPECT_EQ(opened, QStringList{QStringLiteral("n-hostile")});
    }
}

TEST_F(HomeSectionsTest, FilterBarReportsEveryTapAndHangsItsDropdownUnderItself)
{
    TableView table;
    table.resize(375, 600);
    auto *holder = new QWidget(&host);
    holder->resize(375, 812);
    // The table is a local with a parent: it is destroyed at the end of the test body, before host
    // goes, and leaves its parent then, so holder never deletes it.
    table.setParent(holder);
    table.show();
    holder->show();
    auto *bar = new HomeFilterView(holder);
    bar->move(0, 100);
    bar->show();
    bar->bindTable(&table);
    QList<FollowFilterType::Request> reports;
    bar->filterBlock = [&](const FollowFilterType::Request &r) { reports << r; };
    const auto tap = [&](int i) { QTest::mouseClick(bar->buttons().at(i), Qt::LeftButton); };

    EXPECT_EQ(bar->buttons().at(0)->title(), QStringLiteral("All"));
    tap(2);
    tap(3);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.last().orderCondition, QStringLiteral("PEOPLE"));
    // Sort buttons exclude each other: tapping 3 takes the selection from 2.
    EXPECT_FALSE(bar->buttons().at(2)->isSelected());
    EXPECT_TRUE(bar->buttons().at(3)->isSelected());

    tap(0);
    ASSERT_EQ(reports.size(), 3) << "opening the dropdown reports too";
    EXPECT_EQ(reports.last().categoryCode, QString());
    HomeFilterProductView *dropdown = bar->productView();
    EXPECT_TRUE(dropdown->isVisible());
    EXPECT_EQ(dropdown->parentWidget(), holder);
    // The bar's top at 100 plus its height of 56 gives 156, in the coordinates of holder, which
    // the bar and the dropdown share as parent.
    EXPECT_EQ(dropdown->pos(), QPoint(0, 156)) << "directly under the bar";
    EXPECT_TRUE(bar->buttons().at(0)->isSelected());

    // A category chosen in the dropdown.
    QuotationCategoryModel gold;
    gold.categoryCode = QStringLiteral("GOLD");
    gold.categoryName = QStringLiteral("Gold");
    dropdown->categories.append(gold);
    dropdown->collection()->reloadData();
    // Picks the entry just appended, whatever number came before it. Calling the delegate method
    // directly needs no laid out cell to click.
    dropdown->didSelectItem(dropdown->collection(), IndexPath{0, int(dropdown->categories.size()) - 1});
    EXPECT_FALSE(dropdown->isVisible());
    EXPECT_EQ(bar->buttons().at(0)->title(), QStringLiteral("Gold"));
    EXPECT_TRUE(bar->buttons().at(0)->isSelected());
    EXPECT_EQ(reports.last().categoryCode, QStringLiteral("GOLD"));
    EXPECT_EQ(bar->currentFilter().orderCondition, QStringLiteral("PEOPLE")) << "the sort stays";
}

TEST_F(HomeSectionsTest, ForcedUpdateHasNoCloseAndTheOptionalOneHasOne)
{
    VersionModel v;
    v.currentVersion = QStringLiteral("2.4.1");
    v.info = QStringLiteral("Notes");
    v.url = QStringLiteral("https://apps.apple.com/app/id1");
    UpdatePopup forced;
    forced.version = v;
    // Must be set before setupUI, which decides there whether a close button is made.
    forced.force = true;
    forced.setupUI();
    EXPECT_EQ(forced.closeButton(), nullptr);
    EXPECT_FALSE(forced.backgoundTapDismissEnable);
    EXPECT_TRUE(forced.titleLabel()->text().contains(QStringLiteral("V2.4.1")));
    EXPECT_EQ(forced.contentLabel()->text(), QStringLiteral("Notes"));

    UpdatePopup optional;
    optional.setReleasesWhenHidden(false); // held by the test
    optional.version = v;
    optional.setupUI();
    ASSERT_NE(optional.closeButton(), nullptr);
    EXPECT_TRUE(optional.backgoundTapDismissEnable);
    // Both popups hold the same version and are measured at the same width, so only the close
    // button can account for the difference.
    EXPECT_GT(optional.popupHeight(307), forced.popupHeight(307)) << "the close button sits under the card";

    QStringList opened;
    optional.openUpdate = [&](const QString &url) { opened << url; };
    QTest::mouseClick(optional.actionButton(), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{v.url});
}

TEST_F(HomeSectionsTest, GreetingShowsTheLoginPromptWhenLoggedOut)
{
    HomeUserInfoView greeting(&host);
    EXPECT_EQ(greeting.titleLabel()->text(), QStringLiteral("Login/Register"));
}

} // namespace
