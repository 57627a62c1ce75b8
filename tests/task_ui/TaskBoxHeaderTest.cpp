#include "base/KitTestSupport.h"
#include "class/task/view/TaskActionButton.h"
#include "class/task/view/TaskBubble.h"
#include "class/task/view/TaskProgressHeaderView.h"
#include "platform/NotificationCenter.h"
#include "support/QStringPrinter.h"

#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A box card on its own, on a clock the test moves; the refresh notices it posts are counted.
class TaskBoxHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = TaskProgressHeaderView::now();
        TaskProgressHeaderView::now() = [this] { return clock; };
        header = std::make_unique<TaskProgressHeaderView>();
        header->show();
        NotificationCenter::addNotificationObserver(&observer, CommonNotificationType::taskListRefresh,
                                                    [this](const Notification &) { ++refreshes; });
    }
    void TearDown() override { TaskProgressHeaderView::now() = saved; }

    static TaskBoxProgressModel model(int total, int finished, double expireMs, const QString &status = "INIT")
    {
        TaskBoxProgressModel m;
        m.totalMission = total;
        m.finishedMission = finished;
        m.activityExpireTime = expireMs;
        m.boxStatus = status;
        m.boxLevel = 2;
        return m;
    }
    int bubbleCenter() const { return header->bubble()->geometry().center().x(); }
    int centerOf(QWidget *onTrack) const { return header->shapeView()->x() + onTrack->geometry().center().x(); }

    std::function<qint64()> saved;
    qint64 clock = 5'000'000;
    std::unique_ptr<TaskProgressHeaderView> header;
    QObject observer;
    int refreshes = 0;
};

TEST_F(TaskBoxHeaderTest, TrackFillAndBubble)
{
    EXPECT_EQ(header->stepLabels().size(), 4); // before any reply

    header->setModel(model(5, 0, 3'600'000));
    ASSERT_EQ(header->stepLabels().size(), 5);
    EXPECT_EQ(header->stepLabels().at(4)->text(), "5");
    EXPECT_FALSE(header->bubble()->isVisible());
    EXPECT_FALSE(header->boxIsOpen());
    EXPECT_NEAR(header->shapeView()->fillFraction(), (125.0 / 12) / 315, 1e-9);
    EXPECT_TRUE(header->shapeView()->path().contains(header->stepLabels().at(2)->geometry().center()));
    EXPECT_TRUE(header->shapeView()->path().contains(header->boxImageView()->geometry().center()));
    EXPECT_FALSE(header->shapeView()->path().contains(QPointF(header->stepLabels().at(2)->geometry().center().x(), 1)));
    // The title shows the text with its two blanks, as the text table has it.
    QTextDocument shown;
    shown.setHtml(header->titleL()->text());
    EXPECT_TRUE(shown.toPlainText().contains(QStringLiteral("Complete 5  LV2 missions to open")))
        << shown.toPlainText().toStdString();

    header->setModel(model(5, 3, 3'600'000));
    EXPECT_TRUE(header->bubble()->isVisible());
    EXPECT_EQ(bubbleCenter(), centerOf(header->stepLabels().at(2)));

    // More missions done than there are steps: the bubble stays on the box, never on a step that is not drawn.
    header->setModel(model(3, 5, 3'600'000, "CAN_RECEIVE"));
    EXPECT_EQ(header->stepLabels().size(), 3);
    EXPECT_TRUE(header->boxIsOpen());
    EXPECT_EQ(bubbleCenter(), centerOf(header->boxImageView()));
    EXPECT_DOUBLE_EQ(header->shapeView()->fillFraction(), 1);
    EXPECT_EQ(header->actionB()->type(), CommonTaskStatus::receive);

    // A new period with fewer done shows the closed box again.
    header->setModel(model(3, 1, 3'600'000, "UNKNOWN"));
    EXPECT_FALSE(header->boxIsOpen());
    EXPECT_EQ(header->actionB()->type(), CommonTaskStatus::init);
}

TEST_F(TaskBoxHeaderTest, CountdownFollowsTheClock)
{
    header->setModel(model(3, 0, 3'600'000));
    EXPECT_EQ(header->descL()->text(), "till end 00:59:59");
    EXPECT_TRUE(header->isCountingDown());
    clock += 1000;
    header->tick();
    EXPECT_EQ(header->descL()->text(), "till end 00:59:58");
    clock += 3000; // ticks that came late
    header->tick();
    EXPECT_EQ(header->descL()->text(), "till end 00:59:55");

    // A new reply restarts the countdown from its own time.
    header->setModel(model(3, 0, 360'001'000));
    EXPECT_EQ(header->descL()->text(), "till end 100:00:00");
    EXPECT_EQ(refreshes, 0);
}

// The lists reload once when the time runs out; a reply that comes with no time left asks for nothing, so the
// header and its lists cannot reload each other for ever.
TEST_F(TaskBoxHeaderTest, EndOfTimeRefreshesOnce)
{
    header->setModel(model(3, 0, 2500));
    EXPECT_EQ(header->descL()->text(), "till end 00:00:01");
    clock += 1000;
    header->tick();
    EXPECT_EQ(refreshes, 0);
    clock += 1000;
    header->tick();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(header->isCountingDown());
    header->tick();
    EXPECT_EQ(refreshes, 1);

    // The reload's reply: still no time left.
    for (double left : {0.0, 800.0, 1000.0, -5000.0}) {
        SCOPED_TRACE(left);
        header->setModel(model(3, 0, left));
        EXPECT_EQ(header->descL()->text(), "till end 00:00:00");
        EXPECT_FALSE(header->isCountingDown());
        clock += 1000;
        header->tick();
    }
    EXPECT_EQ(refreshes, 1);
}

} // namespace
