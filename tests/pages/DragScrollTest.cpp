#include "pages/widget/DragScroll.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/ui/dialog/BaseDialog.h"
#include "pages/ui/paged/PageOverlay.h"
#include "pages/widget/Flick.h"

#include "FakeHost.h"
#include "FingerDrag.h"
#include "support/QStringPrinter.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace lumen;

namespace {

QString longRules(int paragraphs)
{
    QString html;
    for (int i = 0; i < paragraphs; ++i)
        html +=
            QStringLiteral("<p>Rule %1: invite a friend, and both of you earn a reward once they trade.</p>").arg(i);
    return html;
}

// The scroll area of the top page or dialog that can move: the innermost visible one with room to scroll.
QScrollArea *scrollingArea(QWidget *in)
{
    QScrollArea *found = nullptr;
    for (QScrollArea *area : in->findChildren<QScrollArea *>()) {
        if (area->isVisible() && area->verticalScrollBar()->maximum() > 150)
            found = area;
    }
    return found;
}

} // namespace

class DragScrollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        steadyClock = Flick::clock();
        Flick::clock() = [this] { return now; };
    }
    void TearDown() override
    {
        root.reset();
        Flick::clock() = steadyClock;
    }
    ModuleRoot &open(const QString &route, int height = 812)
    {
        table = host.table();
        root = std::make_unique<ModuleRoot>(route, table, QString());
        root->resize(375, height);
        root->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        return *root;
    }
    void openRules()
    {
        open(QStringLiteral("/app/invite/home"));
        root->route(QStringLiteral("/html"),
                    {{QStringLiteral("title"), QStringLiteral("Rules")},
                     {QStringLiteral("htmlList"), QVariantList{longRules(30), longRules(30)}}});
        QTest::qWait(20);
    }
    // Moves the flick clock on and waits for the coasting content to show it.
    int advance(QScrollBar *bar, int ms)
    {
        const int before = bar->value();
        now += ms;
        (void)QTest::qWaitFor([&] { return bar->value() != before; }, 500);
        return bar->value() - before;
    }

    FakeHost host;
    OrvPageHost table{};
    std::unique_ptr<ModuleRoot> root;
    qint64 now = 1000;
    std::function<qint64()> steadyClock;
};

// The rules page, the feedback page and a dialog taller than the screen move with the finger, as every module
// page does, whatever lies under it.
TEST_F(DragScrollTest, rulesFeedbackAndDialogsScrollWhenDragged)
{
    struct Case
    {
        const char *label;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"rules page", [this] { openRules(); }},
        // A short screen (the keyboard up) leaves the form taller than its room.
        {"feedback page", [this] { open(QStringLiteral("/app/feedback"), 360); }},
        {"dialog",
         [this] {
             open(QStringLiteral("/app/invite/home"));
             auto *text = new QLabel(longRules(60));
             text->setWordWrap(true);
             PageOverlay::open(root->topPage(), text, PageOverlay::dialog);
             QTest::qWait(BaseDialog::growMs + 100);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        c.show();
        QScrollArea *area = scrollingArea(root.get());
        ASSERT_TRUE(area) << "content taller than its room";
        QScrollBar *bar = area->verticalScrollBar();
        bar->setValue(0);
        QWidget *viewport = area->viewport();
        const QPoint start(viewport->width() / 2, viewport->height() * 2 / 3);
        QWidget *under = viewport->childAt(start) ? viewport->childAt(start) : viewport;
        fingerDrag(under, under->mapFrom(viewport, start), -120, 200);
        EXPECT_NEAR(bar->value(), 120, 10) << "the content follows the finger";
        fingerDrag(viewport, QPoint(viewport->width() / 2, 20), 100, 200);
        EXPECT_NEAR(bar->value(), 20, 10);
    }
}

// Let go while moving, the content coasts on and slows down; a finger that rested first leaves it where it is.
TEST_F(DragScrollTest, aFlickCoastsAndSlowsDown)
{
    openRules();
    QScrollArea *area = scrollingArea(root.get());
    ASSERT_TRUE(area);
    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 2000);
    DragScroll *drag = area->findChild<DragScroll *>();
    ASSERT_TRUE(drag);
    QWidget *viewport = area->viewport();

    fingerDrag(viewport, QPoint(180, 300), -100, 200);
    EXPECT_FALSE(drag->isCoasting()) << "a resting finger starts nothing";
    EXPECT_EQ(advance(bar, 200), 0);

    fingerDrag(viewport, QPoint(180, 300), -40, 1);
    EXPECT_TRUE(drag->isCoasting());
    QList<int> steps;
    for (int i = 0; i < 4; ++i)
        steps.append(advance(bar, 150));
    for (int i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(steps[i], 0) << "it moves on the way the finger went";
        if (i > 0) {
            EXPECT_LT(steps[i], steps[i - 1]) << "and slows down";
        }
    }
    // In the end it comes to rest.
    advance(bar, 10000);
    EXPECT_FALSE(drag->isCoasting());
    const int rest = bar->value();
    EXPECT_EQ(advance(bar, 500), 0);

    // Flicked the other way it coasts back up, and stops at the top.
    bar->setValue(300);
    fingerDrag(viewport, QPoint(180, 300), 150, 1);
    EXPECT_TRUE(drag->isCoasting());
    advance(bar, 10000);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(drag->isCoasting());
    EXPECT_GT(rest, 400);
}

// A touch on coasting content stops it where it is, and is no tap on the button under the finger.
TEST_F(DragScrollTest, aTapStopsTheCoastingAndTapsNothing)
{
    open(QStringLiteral("/app/feedback"), 360);
    QScrollArea *area = scrollingArea(root.get());
    ASSERT_TRUE(area);
    QScrollBar *bar = area->verticalScrollBar();
    DragScroll *drag = area->findChild<DragScroll *>();
    ASSERT_TRUE(drag);
    auto *confirm = root->findChild<QPushButton *>(QStringLiteral("feedBackConfirm"));
    ASSERT_TRUE(confirm);

    // Near the end, flicked back towards the top.
    bar->setValue(bar->maximum());
    QWidget *viewport = area->viewport();
    fingerDrag(viewport, QPoint(180, 100), 20, 1);
    ASSERT_TRUE(drag->isCoasting());
    advance(bar, 16);
    const int stoppedAt = bar->value();
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_FALSE(drag->isCoasting());
    now += 1000;
    QTest::qWait(50);
    EXPECT_EQ(bar->value(), stoppedAt) << "it stays where the touch stopped it";
    EXPECT_TRUE(root->toastText().isEmpty()) << "the touch that stopped it sent nothing";

    // The next tap is a tap again.
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_FALSE(root->toastText().isEmpty());
}
