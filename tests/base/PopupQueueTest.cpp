/*
 * Checks the shared popup queue: the popup in front is shown and stays in the queue until it is
 * hidden, then the next one gets its turn. Presenting and hiding finish through the event loop, so
 * the tests wait for a state instead of reading it right after the call. The fixture keeps its
 * popups alive itself, whereas the ownership tests at the end let popups release themselves and
 * watch through QPointer that nothing is left behind.
 */
#include "KitTestSupport.h"

#include "base/KitScreen.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/BasePopupViewGroup.h"
#include "base/view/KitButton.h"

#include <QPointer>
#include <QTest>
#include <functional>

namespace {
class PopupQueueTest : public ::testing::Test
{
protected:
    PopupQueueTest()
    {
        // The queue is shared by the whole process, so entries of an earlier test would stand in
        // front of this one's.
        BasePopupViewGroup::shared().reset();
        root = new BaseViewController();
        nav = phone.setRoot(new NavigationController(root));
    }
    // Runs before the members are destroyed, so the queue is emptied while its popups and the
    // window still exist.
    ~PopupQueueTest() override { BasePopupViewGroup::shared().reset(); }

    AlertActionPopupView *alert(const QString &title, std::vector<AlertActionModel> actions = {})
    {
        auto *p = new AlertActionPopupView(title, AttributedString(QStringLiteral("content")), std::move(actions));
        // The fixture's unique_ptr is the owner; a popup that also deleted itself on hiding would
        // be deleted twice, and the tests could not look at it after hide().
        p->setReleasesWhenHidden(false);
        owned.emplace_back(p);
        return p;
    }
    static bool shown(AlertActionPopupView *p) { return p->isPresented() && p->isVisible(); }

    PhoneWindow phone;
    BaseViewController *root = nullptr;
    NavigationController *nav = nullptr;
    // Declared last and so destroyed first: the popups detach from the window before it would
    // delete them as its children.
    std::vector<std::unique_ptr<AlertActionPopupView>> owned;
};

TEST_F(PopupQueueTest, TwoQueuedPopupsShowOneAfterTheOther)
{
    auto *a = alert("A"), *b = alert("B");
    a->showInQueue();
    b->showInQueue();
    WAIT_TRUE(shown(a));
    EXPECT_FALSE(b->isPresented());
    EXPECT_EQ(BasePopupViewGroup::shared().views(), (std::vector<BasePopupView *>{a, b}));
    a->hide();
    WAIT_TRUE(shown(b));
    EXPECT_FALSE(a->isPresented());
    EXPECT_EQ(BasePopupViewGroup::shared().views(), (std::vector<BasePopupView *>{b}));
    b->hide();
    WAIT_TRUE(BasePopupViewGroup::shared().views().empty());
}

// The queue does not merge duplicates: two entries stand for one popup, and a single hide() has to
// clear both, or the leftover would bring it up again.
TEST_F(PopupQueueTest, SamePopupQueuedTwiceShowsOnceAndLeavesWithBothEntries)
{
    auto *a = alert("A");
    a->showInQueue();
    a->showInQueue();
    WAIT_TRUE(shown(a));
    EXPECT_EQ(BasePopupViewGroup::shared().views().size(), 2u);
    a->hide();
    WAIT_TRUE(BasePopupViewGroup::shared().views().empty());
    // Gives a wrongly repeated presentation the chance to happen before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(a->isPresented());
}

TEST_F(PopupQueueTest, DirectPopupOverAQueuedOneLeavesTheQueueAsItWas)
{
    auto *queued = alert("queued"), *direct = alert("direct");
    queued->showInQueue();
    WAIT_TRUE(shown(queued));
    // Presents the second popup on top of the first one's presenter. Since show() bypasses the
    // queue, hiding this popup must not advance it.
    direct->controller = queued->alertController();
    ASSERT_TRUE(direct->show());
    WAIT_TRUE(shown(direct));
    direct->hide();
    WAIT_TRUE(!direct->isPresented());
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(queued));
    EXPECT_EQ(BasePopupViewGroup::shared().views(), (std::vector<BasePopupView *>{queued}));
}

TEST_F(PopupQueueTest, APopupThatCannotBeShownDoesNotHoldUpTheOnesBehindIt)
{
    // The second popup asks for a screen that is not on screen, so its presentation is refused.
    auto *first = alert("first"), *refused = alert("refused"), *third = alert("third");
    BaseViewController offscreen;
    first->showInQueue();
    WAIT_TRUE(shown(first));
    refused->controller = &offscreen;
    refused->showInQueue();
    third->showInQueue();
    // Hiding the first makes the queue try the refused popup, drop it and go on to the third
    // without a further call.
    first->hide();
    WAIT_TRUE(shown(third));
    EXPECT_FALSE(refused->isPresented());
    EXPECT_EQ(BasePopupViewGroup::shared().views(), (std::vector<BasePopupView *>{third}));
}

TEST_F(PopupQueueTest, WithoutAnyScreenAQueuedPopupIsDroppedAndTheNextStillShows)
{
    KeyWindow::setRootViewController(nullptr, nullptr);
    auto *lost = alert("lost");
    lost->showInQueue();
    // Checked without waiting: the popup is dropped within showInQueue() itself. If its entry
    // stayed in front, the next popup would never get its turn.
    EXPECT_TRUE(BasePopupViewGroup::shared().views().empty());
    phone.setRoot(new BaseViewController());
    auto *next = alert("next");
    next->showInQueue();
    WAIT_TRUE(shown(next));
}

TEST_F(PopupQueueTest, APopupOutlivingTheScreenThatShowedItStillHidesAndTheQueueMovesOn)
{
    // A language switch rebuilds the window: the screen that presented the popup in front is gone.
    auto *front = alert("front"), *next = alert("next");
    front->showInQueue();
    WAIT_TRUE(shown(front));
    next->showInQueue();
    phone.setRoot(new BaseViewController());
    // Deletions requested with deleteLater() are carried out here, so the old screen is really
    // gone before the popup is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(shown(front));
    // Over the new root, not under it: a tap at its middle lands on the popup.
    const QPoint middle = front->mapTo(phone.window.get(), front->rect().center());
    // Gives the topmost child at that point, often a label or button inside the popup, which is
    // why descendants count as a hit too.
    QWidget *tapped = phone.window->childAt(middle);
    EXPECT_TRUE(tapped == front || front->isAncestorOf(tapped)) << (tapped ? tapped->metaObject()->className() : "");
    // The screen that presented the popup no longer exists, so hiding has to work without it, and
    // the next popup has to find the new root.
    front->hide();
    WAIT_TRUE(!front->isVisible());
    WAIT_TRUE(shown(next));
    EXPECT_EQ(BasePopupViewGroup::shared().views(), (std::vector<BasePopupView *>{next}));
}

TEST_F(PopupQueueTest, ActionBlockRunsAfterThePopupHasGoneAndReplacesTheCallersBlock)
{
    QStringList log;
    // Declared ahead because the action refers to it. The action reads it when it runs, long after
    // the assignment, to record whether the popup was still up.
    AlertActionPopupView *p = nullptr;
    p = alert("ask", {{"OK", AlertActionType::sure, [&] { log << (p->isPresented() ? "ok-while-shown" : "ok"); }}});
    p->setDismissBlock([&] { log << "caller"; });
    p->showInQueue();
    WAIT_TRUE(shown(p));
    p->actionButtons()[0]->click();
    EXPECT_TRUE(log.isEmpty());
    // The list holds "ok" alone: the action took the place of the caller's block, and it ran once
    // the popup was no longer presented.
    WAIT_TRUE((log) == (QStringList{"ok"}));
}

TEST_F(PopupQueueTest, BackgroundTapRunsTheCallersBlockOnlyWhenAllowed)
{
    int runs = 0;
    auto *p = alert("tap");
    p->setDismissBlock([&] { ++runs; });
    p->backgoundTapDismissEnable = false;
    p->showInQueue();
    WAIT_TRUE(shown(p));
    p->alertController()->tapBackground();
    // Without this pass a dismissal that was merely delayed would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(p));
    p->hide();
    WAIT_TRUE((runs) == (1));

    auto *q = alert("tap2");
    // Adds 10 where the first block adds 1, so the total tells which block ran and how often: 1
    // after the first popup, 11 after both.
    q->setDismissBlock([&] { runs += 10; });
    q->showInQueue();
    WAIT_TRUE(shown(q));
    q->alertController()->tapBackground();
    WAIT_TRUE((runs) == (11));
    WAIT_TRUE(BasePopupViewGroup::shared().views().empty());
}

TEST(BasePopupView, WidthIsAShareOfTheScreenWidth)
{
    // Two ratios are in play: 0.91 at 375 and 390 (375 gives 341.25), and 0.8 at 400 and 414 (400
    // gives 320).
    struct Case
    {
        double screen;
        double expected;
    } cases[] = {{375, 341.25}, {390, 354.9}, {400, 320}, {414, 331.2}};
    for (const Case &c : cases) {
        KitScreen::setSizeOverride(c.screen);
        BasePopupView p;
        EXPECT_NEAR(p.widthRatio() * c.screen, c.expected, 1e-9) << "screen " << c.screen;
    }
    KitScreen::setSizeOverride(std::nullopt);
}

TEST_F(PopupQueueTest, ExtraViewPopupRunsItsActionAfterDismissalAndKeepsTheExtraViewInTheCard)
{
    QStringList log;
    auto *rows = new QWidget();
    rows->resize(200, 60);
    // Turns null if the popup deletes the view, so the checks below also show that it survived
    // being placed in the card.
    QPointer<QWidget> extra(rows);
    std::unique_ptr<AlertActionPopupExtraView> popup;
    popup = std::make_unique<AlertActionPopupExtraView>(
        QStringLiteral("Please confirm the withdrawal account and amount"), AttributedString(QStringLiteral("100 USD")),
        rows,
        std::vector<AlertActionModel>{{"Cancel", AlertActionType::cancel, [&] { log << "cancel"; }},
                                      {"Confirm", AlertActionType::sure, [&] {
                                           // The action can reach the popup just through the
                                           // variable assigned after construction, hence the null
                                           // test before asking its state.
                                           log << (popup && popup->isPresented() ? "confirm-while-shown" : "confirm");
                                       }}});
    popup->setReleasesWhenHidden(false);
    popup->setDismissBlock([&] { log << "caller"; });
    popup->showInQueue();
    WAIT_TRUE(popup->isPresented() && popup->isVisible());
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->size(), QSize(200, 60)) << "laid out at the size the caller gave";
    EXPECT_TRUE(popup->isAncestorOf(extra));
    ASSERT_EQ(popup->actionButtons().size(), 2u);
    KitButton *confirm = popup->actionButtons()[1];
    // The view is 60 high, so its last row is 59 below its top; the button must start beyond that
    // row.
    EXPECT_GT(confirm->mapTo(popup.get(), QPoint()).y(), extra->mapTo(popup.get(), QPoint()).y() + 59)
        << "the buttons sit under the extra view";
    // A real mouse event rather than click(), so the button also has to be reachable at its place
    // in the card.
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_TRUE(log.isEmpty()) << "nothing runs while the popup is still shown";
    WAIT_TRUE(log == QStringList{"confirm"});
}

// A popup waiting behind another belongs to the queue until it shows: it goes when the window it waits for goes, or
// when the queue is emptied, instead of living on with nobody to delete it.
TEST(PopupQueueOwnership, AWaitingPopupGoesWithItsWindowOrTheEmptiedQueue)
{
    struct Case
    {
        const char *label;
        bool windowGoes;
    } cases[] = {{"the window goes", true}, {"the queue is emptied", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        BasePopupViewGroup::shared().reset();
        auto phone = std::make_unique<PhoneWindow>();
        phone->setRoot(new NavigationController(new BaseViewController()));
        // Neither popup is told to stay after hiding, and the test holds no ownership, so whoever
        // the queue or window leaves it to must delete it.
        QPointer<AlertActionPopupView> showing =
            new AlertActionPopupView(QStringLiteral("A"), AttributedString(QStringLiteral("content")), {});
        QPointer<AlertActionPopupView> waiting =
            new AlertActionPopupView(QStringLiteral("B"), AttributedString(QStringLiteral("content")), {});
        showing->showInQueue();
        waiting->showInQueue();
        WAIT_TRUE(showing->isPresented());
        ASSERT_FALSE(waiting->isPresented());
        // A waiting popup has no parent widget, so no destructor of a parent would delete it; the
        // queue has to.
        ASSERT_EQ(waiting->parentWidget(), nullptr);

        if (c.windowGoes)
            phone.reset();
        else
            BasePopupViewGroup::shared().reset();
        EXPECT_TRUE(waiting.isNull());
        // The two sides must differ, which means the showing popup is gone exactly when the window
        // went. Emptying the queue leaves it alive until the window is released below.
        EXPECT_NE(showing.isNull(), !c.windowGoes) << "the showing popup belongs to its window";
        phone.reset();
        EXPECT_TRUE(showing.isNull());
        EXPECT_TRUE(BasePopupViewGroup::shared().views().empty());
    }
}

// A popup closed while it is still coming in, by anything but its own hide (a tap on the dim, a close from inside
// it, the screen under it closing its dialog as a link leaves the page), is let go by its presenter: it must then go
// once nothing holds it, and the presenter's running entrance must not dress it again.
TEST(PopupQueueOwnership, APopupClosedWhileComingInGoes)
{
    struct Case
    {
        const char *label;
        // Three ways to close a popup without its own hide(): through its presenter, from its
        // content, and through the screen that presents it.
        std::function<void(PopupPresenter *, BasePopupView *)> close;
    } cases[] = {
        {"tap on the dim", [](PopupPresenter *presenter, BasePopupView *) { presenter->tapBackground(); }},
        {"closed from inside",
         [](PopupPresenter *, BasePopupView *popup) { PopupPresenter::hideFromController(popup); }},
        {"the screen under it closes its dialog",
         [](PopupPresenter *presenter, BasePopupView *) { presenter->presentingViewController()->dismiss(false); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        BasePopupViewGroup::shared().reset();
        PhoneWindow phone;
        phone.setRoot(new NavigationController(new BaseViewController()));
        KitAnimation::setScale(1); // the entrance must still be running when the popup is closed
        QPointer<AlertActionPopupView> popup =
            new AlertActionPopupView(QStringLiteral("A"), AttributedString(QStringLiteral("content")), {});
        popup->showInQueue();
        // No wait is needed: with an empty queue showInQueue() presents at once, and waiting would
        // let the entrance finish.
        ASSERT_TRUE(popup->isPresented());
        QPointer<PopupPresenter> presenter = popup->alertController();
        c.close(presenter, popup);
        // The result is kept and reported later, so the animation scale is set back before a
        // failure is noted.
        const bool gone = waitFor([&] { return popup.isNull(); });
        KitAnimation::setScale(0);
        EXPECT_TRUE(gone) << "the let-go popup lives on with nobody to delete it";
        EXPECT_TRUE(BasePopupViewGroup::shared().views().empty());
        // Does nothing when the popup has gone, as deleting null is allowed; otherwise it keeps a
        // failed case from disturbing the next one.
        delete popup.data();
    }
}

} // namespace
