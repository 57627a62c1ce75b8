/*
 * Shows one ranking entry as a card row, with a medal look for the first three places and a plain
 * one for the others. setupUI lays out fixed columns, setModel fills them from the entry, and
 * updateRankStyle then sets everything that depends on the place. Rows are reused, so each fill
 * sets fonts, colours and the medal's visibility anew.
 */
#include "ProfitRankingCell.h"

#include "CommunityViewKit.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/LabelFit.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

ProfitRankingCell::ProfitRankingCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    // Called here because a virtual call from a base constructor would not reach this class's
    // setupUI.
    setupIfNeeded();
}

void ProfitRankingCell::setupUI()
{
    m_container = CommunityViewKit::makeRowCard(this);
    m_container->setClipsChildren(true);
    m_rankLabel = makeLabel(QString(), Fonts::din(16), Palette::text(), m_container);
    m_rankLabel->setWordWrap(false);
    m_rankLabel->setAlignment(Qt::AlignCenter);
    m_rankBackgroundView = new KitView(m_container);
    m_rankBackgroundView->setCornerRadius(10);
    m_avatarImageView = new ImageView(m_container);
    m_avatarImageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_avatarImageView->setCornerRadius(18.5);
    m_nickNameLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), m_container);
    m_nickNameLabel->setWordWrap(false);
    m_profitLabel = makeLabel(QString(), Fonts::din(14), Palette::text(), m_container);
    m_profitLabel->setWordWrap(false);
    m_profitLabel->setAlignment(Qt::AlignCenter);
    m_bonusLabel = makeLabel(QString(), Fonts::din(14), Palette::amber(), m_container);
    m_bonusLabel->setWordWrap(false);
    m_bonusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The place sits on its medal.
    m_rankLabel->raise();

    AnchorLayout::make(m_rankLabel).left(leftOf(m_container), 2).centerY(centerYOf(m_container)).size(36, 22);
    // The medal shares the label's centre: the label spans 2 to 38 on the card, so the medal of 20
    // spans 10 to 30.
    AnchorLayout::make(m_rankBackgroundView)
        .centerX(centerXOf(m_rankLabel))
        .centerY(centerYOf(m_rankLabel))
        .size(20, 20);
    AnchorLayout::make(m_avatarImageView).left(leftOf(m_container), 45).centerY(centerYOf(m_container)).size(38, 38);
    // Bonus and profit have fixed widths so that the columns line up from row to row. On a card
    // 345 wide the bonus spans 270 to 330, the profit 225 to 260, and the nickname gets 93 to 215.
    AnchorLayout::make(m_bonusLabel).right(rightOf(m_container), -15).centerY(centerYOf(m_container)).size(60, 20);
    AnchorLayout::make(m_profitLabel).right(leftOf(m_bonusLabel), -10).centerY(centerYOf(m_container)).size(35, 20);
    AnchorLayout::make(m_nickNameLabel)
        .left(rightOf(m_avatarImageView), 10)
        .right(leftOf(m_profitLabel), -10)
        .centerY(centerYOf(m_container))
        .height(20);
}

void ProfitRankingCell::setModel(const std::optional<ProfitRankingListModel> &model)
{
    // Without an entry the row keeps its former contents and style, and m_model stays in step with
    // them.
    if (!model)
        return;
    m_model = model;
    // The server's text as it is: no markup of its own.
    m_nickNameLabel->setTextFormat(Qt::PlainText);
    m_nickNameLabel->setText(model->nickname);
    m_profitLabel->setText(model->profitText());
    m_bonusLabel->setText(model->bonusText());
    // The full size is restored before fitting; a font reduced for a long figure in a former entry
    // would otherwise carry over to this one.
    m_profitLabel->setFont(Fonts::din(14));
    m_bonusLabel->setFont(Fonts::din(14));
    LabelFit::shrinkToFit(m_profitLabel, 35, 14, 7);
    LabelFit::shrinkToFit(m_bonusLabel, 60, 14, 7);
    m_avatarImageView->setImageUrl(model->profilePhoto);
    m_index = model->index();
    // Runs after m_model is stored, since the place and its text are read from there and not
    // passed in.
    updateRankStyle();
}

void ProfitRankingCell::updateRankStyle()
{
    // Without a model the place counts as 3, the first value outside the medal range, which gives
    // the plain style.
    const int place = m_model ? m_model->placeIndex() : 3;
    const auto [first, second] = Palette::rankingPlaceColors(place);
    // The first of the place's two colours also rings the avatar, in both styles; the second is
    // used just for the medal's gradient.
    m_avatarImageView->setBorder(1, first);
    m_rankLabel->setText(m_model ? m_model->rankText() : QString());
    // Places count from 0, so 0, 1 and 2 get the medal. Both branches set the same properties, so
    // a row reused from place 1 to place 7 loses every trace of the medal look.
    if (place < 3) {
        m_container->setBackgroundColor(Palette::background());
        m_rankBackgroundView->setGradient({first, second}, {0, 1}, GradientDirection::topToBottom);
        m_rankBackgroundView->show();
        m_rankLabel->setFont(Fonts::din(14));
        setLabelColor(m_rankLabel, Palette::whiteText());
        m_avatarImageView->setBackgroundColor(Palette::lightBackground());
    } else {
        m_container->setBackgroundColor(Palette::lightBackground());
        m_rankBackgroundView->hide();
        m_rankLabel->setFont(Fonts::din(16));
        setLabelColor(m_rankLabel, Palette::text());
        m_avatarImageView->setBackgroundColor(Palette::background());
    }
    // The fit comes after the branches because each sets its own starting font, 14 on the medal
    // and 16 without it, and the limit passed here has to match.
    LabelFit::shrinkToFit(m_rankLabel, 36, place < 3 ? 14 : 16, 7);
}
