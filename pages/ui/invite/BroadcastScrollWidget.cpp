/*
 * Moves a row of pills sideways by driving a hidden scroll bar from a timer. setBroadcasts
 * rebuilds the pills, tick advances m_offset and writes it to the bar, and the bar's valueChanged
 * handler sets the offset back at the end. Though hidden, the bar still holds the range that tells
 * whether there is anything to move.
 */
#include "BroadcastScrollWidget.h"

#include "pages/tools/StringUtils.h"
#include "pages/ui/paged/RewardPage.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/ImageWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace lumen {

namespace {
constexpr QRgb pillFill = 0x73000000; // black at 45 %
}

BroadcastScrollWidget::BroadcastScrollWidget(RewardPage *page, QWidget *parent)
    : QScrollArea(parent)
    , m_page(page)
    , m_strip(new QWidget)
    , m_pills(new QHBoxLayout(m_strip))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("broadcastStrip"));
    setFixedHeight(24);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    m_strip->setAutoFillBackground(false);
    m_strip->setStyleSheet(QStringLiteral("background: transparent;"));
    m_pills->setContentsMargins(0, 0, 0, 0);
    m_pills->setSpacing(24);
    // Keeps the strip at the size its pills ask for, so the scroll range follows the list.
    m_pills->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(m_strip);
    m_timer->setInterval(tickMs);
    connect(m_timer, &QTimer::timeout, this, &BroadcastScrollWidget::tick);
    // At or past the end the strip starts over from its first pill with the next tick.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // This runs inside the setValue call of tick. With a maximum of 300, reaching 300 sets the
        // offset to 0, and the next tick shows position 1.
        if (horizontalScrollBar()->maximum() > 0 && value >= horizontalScrollBar()->maximum())
            m_offset = 0;
    });
}

// The offset is left alone here. If a shorter list lowers the maximum from 500 to 200 while the
// offset is 350, the bar cuts its value to 200, which counts as the end, and the strip starts
// over.
void BroadcastScrollWidget::setBroadcasts(const QList<InviteBroadcastModel> &list)
{
    // takeAt gives up only the layout item; the pill stays a child of the strip and has to be
    // deleted separately.
    while (QLayoutItem *item = m_pills->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (const InviteBroadcastModel &entry : list) {
        auto *pill = new QWidget;
        pill->setObjectName(QStringLiteral("broadcastPill"));
        pill->setFixedHeight(24);
        pill->setAttribute(Qt::WA_StyledBackground);
        pill->setStyleSheet(QStringLiteral("#broadcastPill { %1 }").arg(RewardStyle::box(pillFill, 12)));
        auto *row = new QHBoxLayout(pill);
        row->setContentsMargins(3, 3, 10, 3);
        row->setSpacing(2);
        row->addWidget(m_page->image(entry.profilePhoto.value_or(QString()), 18, 18, true));
        QLabel *name = RewardStyle::label(QStringLiteral("broadcastName"), AppTheme::white, 12, true);
        name->setText(entry.getNameMobile());
        row->addWidget(name);
        row->addSpacing(6);
        QLabel *money = RewardStyle::label(QStringLiteral("broadcastMoney"), RewardStyle::yellow, 12, true);
        money->setText(StringUtils::amountHandle(entry.money));
        row->addWidget(money);
        m_pills->addWidget(pill);
    }
}

void BroadcastScrollWidget::tick()
{
    // Nothing to move while the pills fit (or are not there yet).
    m_offset = horizontalScrollBar()->maximum() > 0 ? m_offset + 1 : 0;
    horizontalScrollBar()->setValue(int(m_offset));
}

// The class first starts its timer here, so the strip does not move before it is shown.
void BroadcastScrollWidget::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    m_timer->stop();
    m_timer->start();
}

} // namespace lumen
