#include "AppSandbox.h"
#include "base/view/scroll/ScrollView.h"
#include "support/Screenshots.h"

#include <QWheelEvent>

namespace {

using TabRootScrollEndTest = AppSandbox;

// The scroll views of a tab's screen that reach down to where the tab bar lies.
QList<ScrollView *> listsUnderTheBar(QWidget *screen, QWidget *window, const QRect &barArea)
{
    QList<ScrollView *> lists;
    for (ScrollView *scroll : screen->findChildren<ScrollView *>()) {
        if (!scroll->isVisible() || scroll->contentSize().height() <= 0)
            continue;
        const QRect area(scroll->mapTo(window, QPoint()), scroll->size());
        if (area.intersects(barArea))
            lists.append(scroll);
    }
    return lists;
}

// Wheels the list down until it moves no more, as a user scrolling to its end.
void scrollToEnd(ScrollView *scroll)
{
    const QPointF at(scroll->width() / 2.0, scroll->height() / 2.0);
    for (int turn = 0; turn < 400; ++turn) {
        const double before = scroll->contentOffset().y();
        QWheelEvent wheel(at, scroll->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scroll, &wheel);
        if (scroll->contentOffset().y() == before)
            break;
    }
    QCoreApplication::processEvents();
}

// The bottom edge, in window coordinates, of the lowest row the list shows.
int lastRowBottom(ScrollView *scroll, QWidget *window)
{
    int bottom = -1;
    for (QObject *child : scroll->contentView()->children()) {
        auto *row = qobject_cast<QWidget *>(child);
        if (!row || row->isHidden() || row->height() <= 0)
            continue;
        bottom = std::max(bottom, row->mapTo(window, QPoint(0, row->height())).y());
    }
    return bottom;
}

// Each tab's lists, scrolled to their end, show their last row whole above the tab bar (the Me tab's bonus and
// cashback record rows among them).
TEST_F(TabRootScrollEndTest, EveryTabRootsLastRowEndsAboveTheTabBar)
{
    signIn();
    launch();
    QWidget *window = wiring->window();
    const QRect barArea(tabs->tabBar()->mapTo(window, QPoint()), tabs->tabBar()->size());
    const char *names[] = {"home", "markets", "trade", "community", "me"};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(names[tab]);
        tabs->setSelectedIndex(tab);
        ASSERT_TRUE(settle());
        QWidget *screen = tabs->tabScreen(tab);
        ASSERT_NE(screen, nullptr);
        // The tab's first load fills its lists.
        QList<ScrollView *> lists;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                lists = listsUnderTheBar(screen, window, barArea);
                return !lists.isEmpty();
            },
            5000));
        QTest::qWait(300);
        lists = listsUnderTheBar(screen, window, barArea);
        ASSERT_FALSE(lists.isEmpty());
        for (ScrollView *scroll : lists) {
            SCOPED_TRACE(scroll->metaObject()->className());
            scrollToEnd(scroll);
            const int bottom = lastRowBottom(scroll, window);
            EXPECT_GT(bottom, 0);
            EXPECT_LE(bottom, barArea.top()) << "the last row ends " << bottom - barArea.top() << " under the bar";
        }
        Screenshots::save(window, QStringLiteral("app-tab-end-%1").arg(QLatin1String(names[tab])));
    }
}

} // namespace
