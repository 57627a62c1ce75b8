/*
 * Shows progress towards a reward box: a title, a countdown, a track with numbered steps ending in
 * the box, and a button. setModel drives it all, in order: step labels, fill and bubble, button,
 * title, countdown. A one-second timer feeds tick, which rewrites the countdown line and can ask
 * for a list refresh at the end. Tapping the button or the box picture leads to the same
 * boxAction, which requests the reward, refreshes the list and queues a popup.
 */
#include "TaskProgressHeaderView.h"

#include "TaskActionButton.h"
#include "TaskBubble.h"
#include "TaskColors.h"
#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/text/AttributedString.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "class/task/popup/TaskBoxPopup.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QDateTime>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

AttributedString rewardMessage(const TaskBoxResultModel &result)
{
    TextAttributes attributes;
    attributes.foregroundColor = Palette::amber();
    attributes.font = Fonts::system(18, QFont::DemiBold);
    attributes.alignment = Qt::AlignCenter;
    attributes.lineSpacing = 3;
    attributes.breakAnyCharacter = true;
    return AttributedString(TaskBoxTexts::rewardLines(result).join(u'\n'), attributes);
}

} // namespace

TaskTrackView::TaskTrackView(QWidget *parent)
    : QWidget(parent)
{}

void TaskTrackView::setPath(const QPainterPath &path)
{
    m_path = path;
    update();
}

void TaskTrackView::setFillFraction(double fraction)
{
    // Gradient stops must lie between 0 and 1, so the fraction is limited here before paintEvent
    // uses it.
    m_fraction = std::clamp(fraction, 0.0, 1.0);
    update();
}

QPainterPath TaskTrackView::outline(const TaskBoxTrack &track)
{
    const double cy = track.centerY();
    const double h = track.lineH;
    QPainterPath path;
    // The circles and the bar overlap; with the default odd-even rule the overlaps would turn into
    // holes.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(h / 2, cy), h / 2, h / 2);
    // The bar runs from the centre of the left cap to the centre of the box circle, so both ends
    // are hidden inside round shapes.
    path.addRect(QRectF(h / 2, cy - h / 2, track.boxLeft() + track.boxW / 2 - h / 2, h));
    for (int k = 1; k <= track.steps; ++k)
        path.addEllipse(QRectF(track.stepLeft(k), cy - track.stepW / 2, track.stepW, track.stepW));
    path.addEllipse(QRectF(track.boxLeft(), 0, track.boxW, track.boxW));
    return path.simplified();
}

void TaskTrackView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, width(), 0);
    fill.setColorAt(0, TaskColors::fillStart());
    // With a fraction of 0.5 on a track 300 wide, the colours run from start to end over the first
    // 150, and the pale track colour takes over a hair later. At 1 the pale stops are skipped and
    // the gradient spans the full width.
    fill.setColorAt(m_fraction, TaskColors::fillEnd());
    // The hard edge between done and to do.
    if (m_fraction < 1) {
        fill.setColorAt(std::min(1.0, m_fraction + 1e-6), TaskColors::track());
        fill.setColorAt(1, TaskColors::track());
    }
    p.fillPath(m_path, fill);
}

TaskProgressHeaderView::TaskProgressHeaderView(QWidget *parent)
    : QWidget(parent)
{
    const double screenWidth = KitScreen::width();
    resize(int(screenWidth), 144);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    setPalette(pal);

    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setGeometry(15, 0, int(screenWidth - 30), 144);
    m_titleL = makeLabel(QString(), Fonts::system(13), Palette::text(), m_container);
    m_titleL->setObjectName(QStringLiteral("boxTitle"));
    addTapAction(m_titleL, [this](QWidget *) { showTips(); });
    m_descL = makeLabel(QString(), Fonts::system(12), Palette::subText(), m_container);
    m_descL->setObjectName(QStringLiteral("countdown"));
    m_descL->setWordWrap(false);
    m_actionB = new TaskActionButton(m_container);
    m_actionB->setObjectName(QStringLiteral("boxAction"));
    m_actionB->addTapAction([this](KitButton *) { boxAction(); });
    m_shapeView = new TaskTrackView(m_container);
    m_boxImageView = new QLabel(m_shapeView);
    m_boxImageView->setScaledContents(true);
    m_boxImageView->setPixmap(KitImage::named(QStringLiteral("icon_task_box")));
    m_boxImageView->setObjectName(QStringLiteral("box"));
    addTapAction(m_boxImageView, [this](QWidget *) { boxAction(); });
    m_bubble = new TaskBubble(localized(QStringLiteral("Task_Bubble_Done")), m_container);
    m_bubble->hide();

    AnchorLayout::make(m_actionB).size(70, 30).top(topOf(m_container), 18).right(rightOf(m_container), -15);
    // Title, countdown and steps are filled with placeholders here, so the card is complete before
    // the first model arrives.
    updateTitle();
    m_descL->setText(TaskBoxTexts::countdownLine(QStringLiteral("00:00:00")));
    layoutCard();
    drawSteps();

    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TaskProgressHeaderView::tick);
}

TaskProgressHeaderView::~TaskProgressHeaderView()
{
    m_timer.stop();
}

std::function<qint64()> &TaskProgressHeaderView::now()
{
    // Returned by reference, so the clock can be replaced; the replacement then applies to every
    // header, as the static is shared.
    static std::function<qint64()> clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return clock;
}

TaskBoxTrack TaskProgressHeaderView::track() const
{
    TaskBoxTrack t;
    // Has to equal the width layoutCard gives the track view: the screen less 30 for the card's
    // margins and 30 for the track's. A screen 375 wide gives 315 in both.
    t.width = KitScreen::width() - 60;
    t.steps = m_taskCount;
    return t;
}

void TaskProgressHeaderView::setModel(const std::optional<TaskBoxProgressModel> &model)
{
    // A null model keeps whatever the card already shows, including a running countdown.
    if (!model)
        return;
    m_model = model;
    m_taskCount = std::max(0, model->totalMission);
    // Comes before updateFill, which looks up the bubble's anchor among the step labels made here.
    drawSteps();
    m_progressCount = model->finishedMission;
    updateFill();
    // updateFill has just set m_boxOpen from the new progress, so each model with a complete track
    // shakes the box again.
    if (m_boxOpen)
        shake(m_boxImageView, 5);
    m_actionB->setType(commonTaskStatusFromRaw(model->boxStatus).value_or(CommonTaskStatus::init));
    updateTitle();
    restartCountdown();
}

void TaskProgressHeaderView::drawSteps()
{
    // qDeleteAll frees the labels but leaves their pointers in the list, hence the clear right
    // after it.
    qDeleteAll(m_stepLabels);
    m_stepLabels.clear();
    const TaskBoxTrack t = track();
    m_shapeView->setPath(TaskTrackView::outline(t));
    for (int k = 1; k <= t.steps; ++k) {
        QLabel *label =
            makeLabel(QString::number(k), Fonts::system(16, QFont::DemiBold), Palette::whiteText(), m_shapeView);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        label->setGeometry(QRect(int(std::lround(t.stepLeft(k))), int(std::lround(t.centerY() - t.stepW / 2)),
                                 int(t.stepW), int(t.stepW)));
        // A child added to a parent that is already visible stays hidden until it is shown.
        label->show();
        m_stepLabels.append(label);
    }
    m_boxImageView->setGeometry(int(std::lround(t.boxLeft() + (t.boxW - 32) / 2)), int(std::lround(t.centerY() - 16)),
                                32, 32);
    m_boxImageView->raise();
}

void TaskProgressHeaderView::updateFill()
{
    const TaskBoxFill fill = boxFill(track(), m_progressCount);
    m_boxOpen = fill.complete;
    m_boxImageView->setPixmap(
        KitImage::named(fill.complete ? QStringLiteral("icon_task_box_open") : QStringLiteral("icon_task_box")));
    m_shapeView->setFillFraction(fill.fraction);
    // Brings the track view's geometry up to date before it is read for the bubble below.
    layoutCard();
    const QRect track = m_shapeView->geometry();
    QWidget *anchor = nullptr;
    if (fill.bubble == TaskBoxFill::Bubble::box)
        anchor = m_boxImageView;
    else if (fill.bubble == TaskBoxFill::Bubble::step)
        anchor = m_stepLabels.value(fill.bubbleStep - 1);
    if (!anchor) {
        m_bubble->hide();
        return;
    }
    // The anchor's position is relative to the track view while the bubble lives in the card, so
    // the track's offset is added: track at 15 and step centre at 100 give 115, and a bubble 60
    // wide starts at 85.
    const int centerX = track.x() + anchor->geometry().center().x();
    m_bubble->move(centerX - m_bubble->width() / 2, track.y() - m_bubble->height());
    m_bubble->show();
    m_bubble->raise();
}

void TaskProgressHeaderView::updateTitle()
{
    const TaskBoxTexts::Title title =
        TaskBoxTexts::title(m_model ? m_model->totalMission : m_taskCount, m_model ? m_model->boxLevel : 0);
    AttributedString text(title.text, TextAttributes{Palette::text(), Fonts::system(13)});
    // A negative start means there is nothing to highlight.
    if (title.highlightStart >= 0)
        text.addAttributes(TextAttributes{Palette::orange()}, title.highlightStart, title.highlightLength);
    text.applyTo(m_titleL);
    m_titleL->setWordWrap(true);
    // A title that grows or shrinks by a line moves the countdown and the track, so the card is
    // laid out again.
    layoutCard();
}

void TaskProgressHeaderView::layoutCard()
{
    // The title takes at most two lines beside the button; the countdown and the track follow it.
    AnchorLayout::of(m_container)->apply();
    // Left margin, gap to the button, button width and right margin: a card 345 wide leaves 230
    // for the text.
    const int textWidth = m_container->width() - 15 - 15 - 70 - 15;
    const int twoLines = Fonts::linesHeight(m_titleL->font(), 2) + 2;
    const int titleHeight = std::min(twoLines, m_titleL->heightForWidth(textWidth));
    m_titleL->setGeometry(15, 12, textWidth, titleHeight);
    // QRect::bottom() is y + height - 1, so 1 is added to reach the true edge: a title at 12 and
    // 32 high puts this line at 48, a gap of 4.
    m_descL->setGeometry(15, m_titleL->geometry().bottom() + 1 + 4, textWidth, m_descL->fontMetrics().height());
    m_shapeView->setGeometry(15, m_descL->geometry().bottom() + 1 + 30, m_container->width() - 30, 40);
}

void TaskProgressHeaderView::restartCountdown()
{
    m_timer.stop();
    m_countdown.start(m_model ? m_model->activityExpireTime : 0, now()());
    // Ticks at once so the new time shows without a second's wait; the timer starts only if the
    // countdown is still running after that.
    tick();
    if (m_countdown.isRunning())
        m_timer.start();
}

void TaskProgressHeaderView::tick()
{
    const TaskBoxCountdown::Tick t = m_countdown.tick(now()());
    if (t.clock.isEmpty())
        return;
    m_descL->setText(TaskBoxTexts::countdownLine(t.clock));
    if (!t.ended)
        return;
    // Stopped before the post, so that a listener answering with a new model can start the timer
    // again without it being stopped here afterwards.
    m_timer.stop();
    if (t.postsRefresh)
        NotificationCenter::shared().post(CommonNotificationType::taskListRefresh);
}

void TaskProgressHeaderView::boxAction()
{
    if (!TaskBoxTexts::opens(m_model))
        return;
    auto lock = ScreenLock::hold(KeyWindow::topViewController());
    // The handler captures only the lock and no header, so the reply may arrive after this view is
    // gone.
    ORVNetworkProvider::request<TaskBoxResultModel>(
        ORVNetwork::boxOpen(boxTypeFor(type)),
        [lock](const ResponseData<TaskBoxResultModel> &data, qint64 code, const QString &) {
            // Released first, so the screen is freed on failure too. The refresh is also posted
            // whatever the result, and only the popup needs code 200 and a model.
            lock->release();
            NotificationCenter::shared().post(CommonNotificationType::taskListRefresh);
            if (code != 200 || !data.model)
                return;
            auto *popup = new TaskBoxPopup(rewardMessage(*data.model));
            popup->showInQueue();
        });
}

void TaskProgressHeaderView::showTips()
{
    // The tip's text comes from the model, so taps on the title do nothing until one has been set.
    if (!m_model)
        return;
    auto *alert =
        new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                 AttributedString(m_model->desc, AlertActionPopupView::defaultContentAttributes()), {});
    alert->showInQueue();
}
