/*
 * Builds the bar with the user's own ranking entry and fills or empties it. The constructor
 * creates the widgets and anchors rank and avatar from the left and the profit from the right,
 * with the nickname in the space between. setModel can be called again at any time: each call
 * rewrites every text and the photo, so nothing of an earlier entry remains.
 */
#include "ProfitRankingBottomView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/LabelFit.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

ProfitRankingBottomView::ProfitRankingBottomView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("ProfitRankingBottomView"));
    resize(int(KitScreen::width()), kHeight);
    setBackgroundColor(Palette::background());
    setCornerRadius(15, TopLeft | TopRight);
    // A one-point line along the top edge.
    setShadow(Palette::grayGreen(), 0, QPointF(0, -1), 1);
    m_rankLabel = makeLabel(QString(), Fonts::din(14), Palette::text(), this);
    m_rankLabel->setWordWrap(false);
    m_rankLabel->setAlignment(Qt::AlignCenter);
    m_avatarImageView = new ImageView(this);
    m_avatarImageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_avatarImageView->setCornerRadius(18.5);
    m_avatarImageView->setBackgroundColor(Palette::lightBackground());
    m_avatarImageView->setBorder(1, Palette::lightBackground());
    m_nickNameLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), this);
    m_nickNameLabel->setWordWrap(false);
    m_profitLabel = makeLabel(QString(), Fonts::din(14), Palette::text(), this);
    m_profitLabel->setWordWrap(false);
    m_profitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The rank has a fixed column, so its length does not move the rest: it spans 17 to 53, the
    // avatar 60 to 98, and the nickname starts at 113.
    AnchorLayout::make(m_rankLabel).left(leftOf(this), 17).centerY(centerYOf(this)).size(36, 22);
    AnchorLayout::make(m_avatarImageView).left(rightOf(m_rankLabel), 7).centerY(centerYOf(this)).size(38, 38);
    AnchorLayout::make(m_profitLabel).right(rightOf(this), -15).centerY(centerYOf(this)).height(22);
    AnchorLayout::make(m_nickNameLabel)
        .left(rightOf(m_avatarImageView), 15)
        .centerY(centerYOf(this))
        .height(22)
        .rightAtMost(leftOf(m_profitLabel), -10);
}

void ProfitRankingBottomView::setModel(const std::optional<ProfitRankingListModel> &model)
{
    // Unlike the ranking rows, the bar stores an absent model too, so model() reports that there
    // is no entry.
    m_model = model;
    m_rankLabel->setText(model ? model->ranking : QString());
    // The label may still have a font reduced for an earlier, longer rank; going back to 14 first
    // lets a short rank appear at full size again.
    m_rankLabel->setFont(Fonts::din(14));
    LabelFit::shrinkToFit(m_rankLabel, 36, 14, 7);
    // The server's text as it is: no markup of its own.
    m_nickNameLabel->setTextFormat(Qt::PlainText);
    m_nickNameLabel->setText(model ? model->nickname : QString());
    m_nickNameLabel->adjustSize();
    m_profitLabel->setText(model ? model->ownProfitText() : QString());
    // The profit's width has to be settled before the layout is applied, because it decides how
    // far the nickname may reach.
    m_profitLabel->adjustSize();
    m_avatarImageView->setImageUrl(model ? model->profilePhoto : QString());
    AnchorLayout::of(this)->apply();
}
