/*
 * Lays out the header row, with the day button on the left and two column titles on the right, and
 * keeps the drop-down list of days in step with it. The list is a child of another widget when a
 * list host is given, so its place is worked out again from the button's position at each toggle,
 * move and resize. Picking a day runs through selectDay, which changes the date, the button's
 * title and the list before the callback hears of it.
 */
#include "ProfitRankingHeaderView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitIcons.h"
#include "base/view/KitView.h"
#include "base/view/LabelFit.h"
#include "base/view/ViewExtensions.h"
#include "class/community/model/ProfitRankingModel.h"
#include "extension/DateEnvironment.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {

QLabel *columnTitle(const QString &key, Qt::Alignment alignment, QWidget *parent)
{
    QLabel *label = makeLabel(localized(key), Fonts::system(14), Palette::subText(), parent);
    label->setWordWrap(false);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

// m_date reads m_days in the initializer list, so m_days must stay declared before it in the class
// and must hold at least one day.
ProfitRankingHeaderView::ProfitRankingHeaderView(QWidget *listHost, QWidget *parent)
    : BaseView(parent)
    , m_listHost(listHost)
    , m_days(ProfitRankingDays::days(DateEnvironment::now()))
    , m_date(m_days.first())
{
    setObjectName(QStringLiteral("ProfitRankingHeaderView"));
    resize(int(KitScreen::width()), kHeight);
    setBackgroundColor(Palette::lightBackground());
    m_dateButton = new KitButton(this);
    m_dateButton->setObjectName(QStringLiteral("dateButton"));
    m_dateButton->setTitle(ProfitRankingDays::title(m_date));
    m_dateButton->setTitleColor(Palette::text());
    m_dateButton->setTitleFont(Fonts::din(16));
    m_dateButton->setImage(KitIcons::pixmap(QStringLiteral("icon_arrow_down"), QSize(10, 10)));
    m_dateButton->setTitleBeforeImage(true, 8);
    connect(m_dateButton, &KitButton::clicked, this, &ProfitRankingHeaderView::toggleDateList);
    m_bonusLabel = columnTitle(QStringLiteral("Ranking_Bonus"), Qt::AlignRight, this);
    m_profitLabel = columnTitle(QStringLiteral("Home_Genius_Filter_Profit"), Qt::AlignHCenter, this);
    // The columns are narrow: a title too long for one takes a smaller font, never an ellipsis.
    LabelFit::shrinkToFit(m_bonusLabel, 60, 14, 7);
    LabelFit::shrinkToFit(m_profitLabel, 35, 14, 7);
    // sizeHint is read here because it depends on the title, font and image set above.
    AnchorLayout::make(m_dateButton)
        .left(leftOf(this), 15)
        .centerY(centerYOf(this))
        .size(m_dateButton->sizeHint().width() + 8, 30);
    // The titles are placed from the right edge inwards: the bonus column ends at 30 and is 60
    // wide, so the profit column ends 30 + 60 + 10 = 100 from the edge.
    AnchorLayout::make(m_bonusLabel).right(rightOf(this), -30).centerY(centerYOf(this)).size(60, 20);
    AnchorLayout::make(m_profitLabel).right(leftOf(m_bonusLabel), -10).centerY(centerYOf(this)).size(35, 20);

    m_dateContainer = new KitView(m_listHost ? m_listHost : this);
    m_dateContainer->setObjectName(QStringLiteral("dateContainer"));
    m_dateContainer->setBackgroundColor(Palette::background());
    m_dateContainer->setCornerRadius(2);
    m_dateContainer->resize(66, 136);
    for (int i = 0; i < m_days.size(); ++i) {
        auto *item = new KitButton(m_dateContainer);
        item->setObjectName(QStringLiteral("day_%1").arg(i));
        item->setTitle(ProfitRankingDays::title(m_days.at(i)));
        item->setTitleColor(Palette::text());
        item->setTitleFont(Fonts::din(14));
        // With five days the last row (i = 4) starts at 2 + 104 = 106 and ends at 132, inside the
        // container's 136. More days need a taller container.
        item->setGeometry(0, 2 + 26 * i, 65, 26);
        connect(item, &KitButton::clicked, this, [this, i] { selectDay(i); });
        m_dateButtons.append(item);
    }
    m_dateContainer->hide();
}

// isHidden reads the list's own flag, so the toggle also works while a parent is not on screen;
// isVisible is true only if the parents are visible too.
void ProfitRankingHeaderView::toggleDateList()
{
    placeDateList();
    m_dateContainer->setVisible(m_dateContainer->isHidden());
    if (m_dateContainer->isVisible())
        m_dateContainer->raise();
}

// An index outside the list of days changes nothing. A tap on a row comes while the list is open,
// so the toggle closes it.
void ProfitRankingHeaderView::selectDay(int index)
{
    if (index < 0 || index >= m_days.size())
        return;
    m_date = m_days.at(index);
    m_dateButton->setTitle(ProfitRankingDays::title(m_date));
    toggleDateList();
    if (dateSelectBlock)
        dateSelectBlock(index);
}

// Maps the point 6 below the button's lower edge through global coordinates into the list's
// parent. Only y is taken from it; x is the button's own left inset of 15.
void ProfitRankingHeaderView::placeDateList()
{
    QWidget *host = m_dateContainer->parentWidget();
    const QPoint inHost = host->mapFromGlobal(m_dateButton->mapToGlobal(QPoint(0, m_dateButton->height() + 6)));
    m_dateContainer->move(15, inHost.y());
}

void ProfitRankingHeaderView::resizeEvent(QResizeEvent *event)
{
    BaseView::resizeEvent(event);
    placeDateList();
}

// A list that lives in the host does not move along with the header, so it is placed again here.
void ProfitRankingHeaderView::moveEvent(QMoveEvent *event)
{
    BaseView::moveEvent(event);
    placeDateList();
}
