/*
 * Drives the floating windows the way a user and the quote feed do: dragging, dropping, tapping,
 * receiving quotes, and opening or closing a page with a transition. Windows are added through the
 * manager, which makes the host create a view for them, and the checks then read the views, the
 * records and the stored array. Much of the movement is animated, so positions after a drop are
 * polled with a timeout instead of read at once. The last fixture sends its clicks through the
 * native window to test which widget receives them.
 */
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowDeleteView.h"
#include "class/home/floating/view/FloatingWindowTransition.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"

#include "FloatingWindowsTest.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A quote list standing in for the Markets tab under the windows.
class StandInMarketsPage : public QWidget
{
public:
    explicit StandInMarketsPage(QWidget *parent)
        : QWidget(parent)
    {
        // The page paints itself white throughout, so screenshots and pixel checks have a known
        // colour behind the discs.
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Palette::text());
        QFont title = font();
        title.setPixelSize(17);
        title.setBold(true);
        p.setFont(title);
        p.drawText(QRect(0, 44, width(), 44), Qt::AlignCenter, QStringLiteral("Markets"));
        QFont row = font();
        row.setPixelSize(14);
        p.setFont(row);
        const char *symbols[] = {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "AUDUSD", "USDCAD",
                                 "NZDUSD", "US30",   "NAS100", "BTCUSD", "ETHUSD", "XAGUSD"};
        // Twelve rows of 56 pixels starting at 100 end at 772, which still fits the window height
        // of 812.
        int y = 100;
        for (const char *s : symbols) {
            p.setPen(Palette::text());
            p.drawText(QRect(15, y, 150, 56), Qt::AlignVCenter, QString::fromLatin1(s));
            p.setPen(Palette::subText());
            p.drawText(QRect(200, y, 160, 56), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("1.08412  1.08431"));
            p.fillRect(QRect(15, y + 55, width() - 30, 1), Palette::line());
            y += 56;
        }
    }
};

class FloatingWindowViewTest : public FloatingWindowsTest
{
protected:
    // Called from the base SetUp before the view host exists, so the page lies beneath the
    // windows. The window owns it as its Qt parent, which is why a plain pointer is enough.
    void addContent(QWidget *under) override
    {
        page = new StandInMarketsPage(under);
        page->setGeometry(under->rect());
    }

    QWidget *page = nullptr;
};

TEST_F(FloatingWindowViewTest, ThreeWindowsOverTheMarketsPage)
{
    // The third argument is the reference that the price is compared with for the colour: 1.08412
    // is above 1.08, 1985.2 is below 1990.1, and 151.3 equals 151.3. The three windows thus cover
    // rise, fall and no change.
    manager->addFloatingWindow(QStringLiteral("EURUSD"), QStringLiteral("1.08412"), QStringLiteral("1.08"));
    manager->addFloatingWindow(QStringLiteral("XAUUSD"), QStringLiteral("1985.2"), QStringLiteral("1990.1"));
    manager->addFloatingWindow(QStringLiteral("USDJPY"), QStringLiteral("151.3"), QStringLiteral("151.3"));
    ASSERT_EQ(host->floatingWindowViews().size(), 3);
    // Forces a redraw, because a new view stays grey until its first one and the colour checks
    // below would fail for EURUSD and XAUUSD.
    for (FloatingWindowView *v : host->floatingWindowViews())
        v->updateContent();
    // Move one to the left edge, as a drag would.
    FloatingWindowView *gold = view(QStringLiteral("XAUUSD"));
    gold->panBegan();
    // The second window starts at 320,223, so this offset brings it to 20,423. The left edge is
    // then the nearer one, and the drop slides it to 0,423 with its height on the screen
    // unchanged.
    gold->panChanged(QPointF(-300, 200));
    gold->panEnded();
    QTRY_COMPARE_WITH_TIMEOUT(gold->geometry(), QRect(0, 423, 55, 55), 2000);

    EXPECT_EQ(view(QStringLiteral("EURUSD"))->discColor(), Palette::increase());
    EXPECT_EQ(gold->discColor(), Palette::decrease());
    EXPECT_EQ(view(QStringLiteral("USDJPY"))->discColor(), Palette::subText());
    // The first window docks on the right at 375 - 55 = 320, at the height of 128 that the fixture
    // passes to setScreen.
    EXPECT_EQ(view(QStringLiteral("EURUSD"))->geometry(), QRect(320, 128, 55, 55));
    // The corner shape is polled separately from the geometry, because reaching the final position
    // does not have to coincide with the change from a full disc to a docked badge.
    QTRY_VERIFY_WITH_TIMEOUT(!gold->allCornersRound(), 2000);
    Screenshots::save(window.get(), QStringLiteral("floating_windows_three"));

    // A new drag brings the delete zone in. The wait is 50 ms longer than settleMs so that the
    // picture shows it at rest.
    gold->panBegan();
    QTest::qWait(FloatingWindowViewHost::settleMs + 50);
    Screenshots::save(window.get(), QStringLiteral("floating_windows_delete_zone"));
}

TEST_F(FloatingWindowViewTest, QuoteForItsSymbolRedrawsAndOthersAreIgnored)
{
    manager->addFloatingWindow(QStringLiteral("TESTFX"), QStringLiteral("1.1"), QStringLiteral("1.1"));
    FloatingWindowView *v = view(QStringLiteral("TESTFX"));
    EXPECT_EQ(v->discColor(), Palette::subText()) << "grey until the first redraw";
    // A quote for a symbol without a window must leave this record untouched. The value under "b"
    // is what becomes the price when the symbol does match.
    QuotationSocket::shared().onQuotation(QStringLiteral(R"({"s":"TESTGB","b":"2"})"));
    EXPECT_EQ(v->viewModel()->price, QStringLiteral("1.1"));
    QuotationSocket::shared().onQuotation(QStringLiteral(R"({"s":"TESTFX","b":"1.0999"})"));
    EXPECT_EQ(v->viewModel()->price, QStringLiteral("1.0999"));
    // The manager's record is checked as well as the view's, since the quote is applied to one
    // object that both refer to; a copy in the view would leave the manager with 1.1.
    EXPECT_EQ(manager->floatingWindowModels()[0]->price, QStringLiteral("1.0999")) << "record shared with view";
    EXPECT_EQ(v->discColor(), Palette::decrease());
    EXPECT_EQ(v->contentText(), QStringLiteral("TESTFX\n1.0999"));
}

TEST_F(FloatingWindowViewTest, DragKeepsInsideAndDropOnZoneCloses)
{
    manager->addFloatingWindow(QStringLiteral("EURUSD"), QStringLiteral("1"), QStringLiteral("1"));
    FloatingWindowView *v = view(QStringLiteral("EURUSD"));
    v->panBegan();
    EXPECT_TRUE(host->deleteZoneShown());
    // The offset would put the disc at 420,-872. It is held at the right edge, 375 - 55 = 320, and
    // at the top, 0. The record's frame follows during the drag, before any drop.
    v->panChanged(QPointF(100, -1000));
    EXPECT_EQ(v->geometry(), QRect(320, 0, 55, 55)) << "clamped to the window";
    EXPECT_EQ(manager->floatingWindowModels()[0]->frame(), QRectF(320, 0, 55, 55));
    // Lets the delete zone settle before the disc is moved onto it.
    QTest::qWait(FloatingWindowViewHost::settleMs + 50);
    // 320 - 160 = 160, and half a disc further is 187.5, the middle of the 375-wide window. The
    // large downward offset takes the disc to the bottom, where it meets the zone.
    v->panChanged(QPointF(-160, 2000));
    EXPECT_TRUE(host->floatingWindowDeleteView()->highlighted());
    EXPECT_EQ(host->floatingWindowDeleteView()->circleColor(), QColor(255, 25, 17, 127));
    // Dropping while the zone is highlighted removes the record from the manager and the view from
    // the host, and the zone is hidden again.
    v->panEnded();
    EXPECT_TRUE(manager->floatingWindowModels().isEmpty());
    EXPECT_TRUE(host->floatingWindowViews().isEmpty());
    EXPECT_FALSE(host->deleteZoneShown());
}

// A drop whose docked place would cover another window is refused: the view goes back to where the
// drag began, and that position is what gets saved.
TEST_F(FloatingWindowViewTest, DropOnAnotherWindowReturnsToOriginAndSaves)
{
    manager->addFloatingWindow(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    manager->addFloatingWindow(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("1"));
    FloatingWindowView *b = view(QStringLiteral("B"));
    b->panBegan();
    // Docking would move it to 320,143. A occupies 128 to 183 on the same edge, so the two would
    // overlap.
    b->panChanged(QPointF(-20, -80)); // 300,143: its edge place overlaps A at 128
    b->panEnded();
    QTRY_COMPARE_WITH_TIMEOUT(b->geometry(), QRect(320, 223, 55, 55), 2000);
    const auto stored = UserDefaults::standard().array(QStringLiteral("kFloatingWindowCacheKey_42"));
    // Index 1 is B, as the records are stored in the order they were added. The coordinate is kept
    // as text with one decimal, so an integer comparison would not match.
    EXPECT_EQ(stored->at(1).toObject().value(QStringLiteral("y")).toString(), QStringLiteral("223.0"));
}

TEST_F(FloatingWindowViewTest, TapOpensDetailAndRestoreKeepsTheTopPagesWindowHidden)
{
    manager->addFloatingWindow(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    manager->addFloatingWindow(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("1"));
    QString opened;
    host->openDetail = [&](FloatingWindowView *v) { opened = v->symbolCode(); };
    QTest::mouseClick(view(QStringLiteral("B")), Qt::LeftButton);
    EXPECT_EQ(opened, QStringLiteral("B"));
    EXPECT_EQ(host->currentFloatingWindowView(), view(QStringLiteral("B")));

    // Both are hidden first so that the restore has something to change. It brings back A but
    // skips the window whose symbol topDetailSymbolCode reports, because that symbol's page is
    // still open.
    view(QStringLiteral("A"))->setAlpha(0);
    view(QStringLiteral("B"))->setAlpha(0);
    host->topDetailSymbolCode = [] { return std::optional<QString>(QStringLiteral("B")); };
    host->restoreFloatingWindowsAlpha();
    EXPECT_EQ(view(QStringLiteral("A"))->alpha(), 1);
    EXPECT_EQ(view(QStringLiteral("B"))->alpha(), 0);
}

TEST_F(FloatingWindowViewTest, RebuildReplacesEveryView)
{
    manager->addFloatingWindow(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    // A QPointer turns null when its widget is deleted, so the comparison below stays meaningful
    // even if the new view is allocated at the old address.
    QPointer<FloatingWindowView> before = view(QStringLiteral("A"));
    manager->handleLoginStatusChanged();
    ASSERT_EQ(host->floatingWindowViews().size(), 1);
    EXPECT_NE(view(QStringLiteral("A")), before.data());
    EXPECT_EQ(view(QStringLiteral("A"))->parentWidget(), window.get());
}

// Checks the state during the animation and again after it, for both directions. The transition
// borrows the tab bar, blocks touches on the target page and hides the window, and it has to
// return what it borrowed exactly as found.
TEST_F(FloatingWindowViewTest, TransitionsPutBarsBackAndRestoreInteraction)
{
    struct Case
    {
        const char *label;
        CommonTransitionType type;
        bool toAcceptedTouches;
    };
    const Case cases[] = {
        {"spread", CommonTransitionType::spread, true},
        {"shrink", CommonTransitionType::shrink, true},
        {"spread into a page that took no touches", CommonTransitionType::spread, false},
    };
    for (const Case &c : cases) {
        manager->addFloatingWindow(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
        FloatingWindowView *w = view(QStringLiteral("A"));
        // Lives on the stack for one case and takes the holder, bars and pages with it at the end
        // of the loop body. The animation must therefore have finished by then, which the wait for
        // finished ensures.
        QWidget container(window.get());
        container.setGeometry(window->rect());
        container.show();
        auto *tabHolder = new QWidget(&container);
        auto *tabBar = new QWidget(tabHolder);
        // A sibling created after the tab bar, so that putting the bar back at the wrong place in
        // the child order can be noticed.
        auto *other = new QWidget(tabHolder);
        tabBar->setGeometry(0, 729, 375, 83);
        auto *from = new QWidget(&container);
        auto *to = new QWidget(&container);
        from->setGeometry(container.rect());
        to->setGeometry(container.rect());
        // In the third case the page refuses touches from the start. The transition must restore
        // that earlier setting and not simply switch touches on at the end.
        to->setAttribute(Qt::WA_TransparentForMouseEvents, !c.toAcceptedTouches);
        bool finished = false;
        FloatingWindowTransitionContext context;
        context.containerView = &container;
        context.fromView = from;
        context.toView = to;
        context.tabBar = tabBar;
        context.window = window.get();
        context.completeTransition = [&](bool ok) { finished = ok; };
        FloatingWindowTransition transition(c.type, w);
        transition.animateTransition(context);
        // Runs for the first case alone. Waiting half the duration leaves the animation
        // unfinished, so the checks that follow still see the state in between.
        if (c.type == CommonTransitionType::spread && c.toAcceptedTouches) {
            // Half-way: the page is a rounded shape between the disc and the screen over the darkening page.
            from->setStyleSheet(QStringLiteral("background: white;"));
            to->setStyleSheet(QStringLiteral("background: #4F61C0;"));
            from->setAttribute(Qt::WA_StyledBackground);
            to->setAttribute(Qt::WA_StyledBackground);
            QTest::qWait(FloatingWindowTransition::durationMs / 2);
            Screenshots::save(window.get(), QStringLiteral("floating_window_spread_halfway"));
        }
        // While the animation runs, the disc is hidden, the tab bar sits directly in the container
        // and the target page takes no touches. The bar is hidden as well for a shrink but stays
        // visible for a spread.
        EXPECT_EQ(w->alpha(), 0) << c.label;
        EXPECT_EQ(tabBar->parentWidget(), &container) << c.label;
        EXPECT_TRUE(to->testAttribute(Qt::WA_TransparentForMouseEvents)) << c.label;
        EXPECT_EQ(tabBar->isHidden(), c.type == CommonTransitionType::shrink) << c.label;
        QTRY_VERIFY_WITH_TIMEOUT(finished, 2000);
        EXPECT_FALSE(tabBar->isHidden()) << c.label;
        EXPECT_TRUE(transition.isTransitionCompletion()) << c.label;
        EXPECT_EQ(tabBar->parentWidget(), tabHolder) << c.label;
        EXPECT_EQ(tabBar->geometry(), QRect(0, 729, 375, 83)) << c.label;
        // The bar must be directly before its sibling again; appending it to the holder would
        // place it after and change the stacking.
        EXPECT_EQ(tabHolder->children().indexOf(tabBar), tabHolder->children().indexOf(other) - 1) << c.label;
        EXPECT_EQ(to->testAttribute(Qt::WA_TransparentForMouseEvents), !c.toAcceptedTouches) << c.label;
        EXPECT_FALSE(from->testAttribute(Qt::WA_TransparentForMouseEvents)) << c.label;
        // After a shrink the user is back at the disc, so it is visible again. After a spread the
        // page is open and the disc stays hidden.
        EXPECT_EQ(w->alpha(), c.type == CommonTransitionType::shrink ? 1 : 0) << c.label;
        // Frees the symbol so that the next case can add it again at the same starting place.
        manager->removeFloatingWindow(QStringLiteral("A"));
    }
}

TEST(FloatingWindowTransitionPathTest, MaskRunsBetweenDiscAndBounds)
{
    const QRectF disc(320, 128, 55, 55);
    const QRectF bounds(0, 0, 375, 812);
    struct Case
    {
        const char *label;
        CommonTransitionType type;
        double progress;
        QRectF box;
    };
    const Case cases[] = {
        {"spread starts at the disc", CommonTransitionType::spread, 0, disc},
        {"spread fills the bounds at 80 %", CommonTransitionType::spread, 0.8, bounds},
        {"spread ends at the bounds", CommonTransitionType::spread, 1, bounds},
        {"shrink starts at the bounds", CommonTransitionType::shrink, 0, bounds},
        {"shrink still full at 20 %", CommonTransitionType::shrink, 0.2, bounds},
        {"shrink ends at the disc", CommonTransitionType::shrink, 1, disc},
    };
    for (const Case &c : cases) {
        const QRectF box = FloatingWindowTransition::maskPath(c.type, disc, bounds, c.progress).boundingRect();
        // The tolerance absorbs rounding in the path's curves; the boxes are whole numbers.
        EXPECT_NEAR(box.x(), c.box.x(), 0.01) << c.label;
        EXPECT_NEAR(box.y(), c.box.y(), 0.01) << c.label;
        EXPECT_NEAR(box.width(), c.box.width(), 0.01) << c.label;
        EXPECT_NEAR(box.height(), c.box.height(), 0.01) << c.label;
    }
}

} // namespace

namespace {

// Taps and looks of a window as the mouse and the eye meet them over a white page.
class FloatingWindowLooksTest : public FloatingWindowViewTest
{
protected:
    // Sent to the native window and not to a widget, so that Qt itself picks the receiver under
    // the point. A click addressed to the view would reach it even when it ought to let taps
    // through.
    void click(QPoint at)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
};

TEST_F(FloatingWindowLooksTest, AWindowAtAlphaZeroLetsTapsThroughToTheScreen)
{
    auto *under = new QPushButton(page);
    // Covers 300 to 375 across and 120 to 195 down, which encloses the disc at 320,128 with its 55
    // pixels. A tap on the disc's centre therefore lies on the button too.
    under->setGeometry(300, 120, 75, 75);
    under->show();
    int underClicks = 0;
    QObject::connect(under, &QPushButton::clicked, [&] { ++underClicks; });
    int opened = 0;
    host->openDetail = [&](FloatingWindowView *) { ++opened; };
    manager->addFloatingWindow(QStringLiteral("EURUSD"), QStringLiteral("1.08412"), QStringLiteral("1.08"));
    FloatingWindowView *v = view(QStringLiteral("EURUSD"));
    ASSERT_TRUE(v->geometry().intersects(under->geometry()));
    const QPoint centre = v->geometry().center();

    click(centre);
    EXPECT_EQ(opened, 1) << "a shown window takes the tap";
    EXPECT_EQ(underClicks, 0);

    v->setAlpha(0);
    // The same point is clicked at alpha 0, so a change of receiver can come from the alpha alone.
    // Setting it back to 1 must make the window tappable again.
    click(centre);
    EXPECT_EQ(opened, 1) << "a hidden window does not";
    EXPECT_EQ(underClicks, 1) << "the screen under it gets the tap";

    v->setAlpha(1);
    click(centre);
    EXPECT_EQ(opened, 2);
}

TEST_F(FloatingWindowLooksTest, TextFitsTheDiscAndTheBadgeShowsOnWhite)
{
    struct Case
    {
        const char *label;
        QString code;
        QString price;
    };
    const Case cases[] = {
        {"forex", QStringLiteral("EURUSD"), QStringLiteral("1.08412")},
        {"crypto, long price", QStringLiteral("BTCUSD"), QStringLiteral("67226.48")},
        {"index", QStringLiteral("US30"), QStringLiteral("39157.9")},
    };
    for (const Case &c : cases) {
        manager->addFloatingWindow(c.code, c.price, c.price);
        FloatingWindowView *v = view(c.code);
        ASSERT_NE(v, nullptr) << c.label;
        const QFont font = v->contentFont();
        // A lower limit, so that the text cannot be made to fit by shrinking it until it is
        // unreadable.
        EXPECT_GE(font.pixelSize(), 7) << c.label;
        const QFontMetricsF metrics(font);
        const double radius = 45 / 2.0;
        const double reach = metrics.lineSpacing(); // two lines: their outer edges a line from the centre
        // Width of the circle at that height. With a line spacing of 9 it is 2 x sqrt(22.5² - 9²),
        // about 41.2, and both lines must fit within it. A spacing above 22.5 gives no number, and
        // the comparison then fails.
        const double chord = 2 * std::sqrt(radius * radius - reach * reach);
        for (const QString &line : {c.code, c.price})
            EXPECT_LE(metrics.horizontalAdvance(line), chord) << c.label << " " << line.toStdString();
    }

    // Docked on the right over white: the badge's rounded left edge is drawn, not white on white.
    FloatingWindowView *v = view(QStringLiteral("EURUSD"));
    const QImage shot = window->grab().toImage();
    // The leftmost column at half height, where the rounded edge of a badge docked on the right
    // touches the page.
    const QPoint edge = v->geometry().topLeft() + QPoint(0, v->height() / 2);
    // The light fill alone (#F8FAFF) is next to invisible on white; its outline is clearly darker.
    EXPECT_LT(qGray(shot.pixel(edge)), qGray(Palette::lightBackground().rgb()) - 15) << "the badge's outline shows";
    Screenshots::save(window.get(), QStringLiteral("floating_windows_outline"));
}

} // namespace
