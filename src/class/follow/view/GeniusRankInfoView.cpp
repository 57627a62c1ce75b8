/*
 * Lays out one record as a title, a gray box of three-column rows and a button that asks the
 * navigation hook for the rankings. Heights are worked out from the inside: a row measures its
 * labels and resizes itself, the view stacks the rows by those heights, then adds up its own. All
 * of it happens in the constructors, so the height can be read from a view that was never shown.
 */
#include "GeniusRankInfoView.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/follow/controller/FollowNavigation.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

GeniusRankInfoItemView::GeniusRankInfoItemView(const GeniusRecordModel::Row &row, QWidget *parent)
    : BaseView(parent)
{
    // The row is 30 narrower than the screen; 15 at each side and two gaps of 15 take the other
    // 60. At 375 a column is 95 wide and the three start at 15, 125 and 235.
    const double w = (KitScreen::width() - 90) / 3;
    m_leftLabel = makeLabel(row.left, Fonts::system(13), Palette::text(), this);
    m_centerLabel = makeLabel(row.center, Fonts::system(13), Palette::subText(), this);
    m_rightLabel = makeLabel(row.right, Fonts::system(13), Palette::subText(), this);
    m_rightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AnchorLayout::make(m_leftLabel).left(leftOf(this), 15).centerY(centerYOf(this)).width(w);
    AnchorLayout::make(m_centerLabel).centerX(centerXOf(this)).centerY(centerYOf(this)).width(w);
    AnchorLayout::make(m_rightLabel).right(rightOf(this), -15).centerY(centerYOf(this)).width(w);
    // The label that needs most height at the column width sets the row's height, so a long text
    // in one column is not cut. The 20 leaves 10 above and below it.
    double tallest = 0;
    for (QLabel *label : {m_leftLabel, m_centerLabel, m_rightLabel})
        tallest = std::max(tallest, double(label->heightForWidth(int(w))));
    resize(int(KitScreen::width() - 30), int(tallest + 20));
}

GeniusRankInfoView::GeniusRankInfoView(const GeniusRecordModel &record, QWidget *parent)
    : BaseView(parent)
{
    const double W = KitScreen::width();
    setBackgroundColor(Palette::background());
    m_titleLabel = makeLabel(record.titleText(), Fonts::system(16, QFont::Medium), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::lightBackground());
    container->setCornerRadius(10);
    // Starts with 5 of padding, and 5 more follow the last row: four rows of 36 give a box of 154,
    // no rows one of 10.
    double y = 5;
    for (const GeniusRecordModel::Row &row : record.recordRows()) {
        auto *item = new GeniusRankInfoItemView(row, container);
        // Rows have their final size once constructed, so they are placed directly and their
        // height is read at once.
        item->move(0, int(y));
        y += item->height();
        m_rows.append(item);
    }
    const double containerHeight = y + 5;
    m_checkButton = FollowViewKit::makeSmallThemeButton(QStringLiteral("Bonus_Btn_Examine"), this);
    m_checkButton->setContentInsets(QMargins(25, 0, 25, 0));
    // The hook is looked up at the click, so it may be installed after this view is built; without
    // one the click does nothing.
    connect(m_checkButton, &KitButton::clicked, this, [] {
        if (FollowNavigation::hooks().openRanking)
            FollowNavigation::hooks().openRanking(QStringLiteral("type=master"));
    });
    AnchorLayout::make(m_titleLabel).left(leftOf(this), 15).top(topOf(this), 25).rightAtMost(rightOf(this), -15);
    AnchorLayout::make(container).left(leftOf(this), 15).top(bottomOf(m_titleLabel), 20).size(W - 30, containerHeight);
    AnchorLayout::make(m_checkButton)
        .right(rightOf(this), -15)
        .top(bottomOf(container), 15)
        .height(27)
        .width(m_checkButton->sizeHint().width());
    const double titleHeight = m_titleLabel->sizeHint().height();
    // Repeats the vertical gaps of the anchors above, so a gap changed there must change here too.
    // A title of 20 and a box of 154 give 25 + 20 + 20 + 154 + 15 + 27 + 25 = 286.
    resize(int(W), int(25 + titleHeight + 20 + containerHeight + 15 + 27 + 25));
}

// Reports the size set in the constructor, or whatever a later resize made of it.
QSize GeniusRankInfoView::sizeHint() const
{
    return size();
}
