/*
 * Draws three blocks with a master standing on each. The blocks are anchored to the bottom edge,
 * and the digits and places are anchored to the blocks, so heightFor has to leave room for the
 * highest block and its place. setModel hands one entry to each place, which then refits its name
 * row and profit chip. Each place asks the header for its type only when tapped, so the profile
 * opens for the period set at that moment.
 */
#include "GeniusRankingHeaderView.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "class/follow/controller/FollowNavigation.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// Height over width of the three blocks.
constexpr double kRatios[3] = {170.0 / 115, 134.0 / 115, 95.0 / 115};
} // namespace

// The index runs from 0 to 2 and is fixed for the view's life: it picks the frame colour, and 0
// alone gets the crown.
GeniusRankingHeaderItemView::GeniusRankingHeaderItemView(int index, QWidget *parent)
    : BaseView(parent)
    , m_index(index)
{
    const double w = (KitScreen::width() - 30) / 3;
    resize(int(w), 100);
    m_avatarImageView = FollowViewKit::makeAvatar(50, this, Palette::rankingPlaceColors(index).first);
    // Builds the name row now, so nameLabel() is valid before the first model. It must follow the
    // avatar, which the row is anchored to.
    makeName(QString());
    m_profitLabel = new EdgeLabel(this);
    m_profitLabel->setBackgroundColor(Palette::lightBackground());
    m_profitLabel->setCornerRadius(10);
    m_profitLabel->setEdge(QMarginsF(5, 0, 5, 0));
    m_profitLabel->setTextColor(Palette::subText());
    m_profitLabel->setAlignment(Qt::AlignCenter);
    m_profitLabel->setFont(Fonts::din(12));
    AnchorLayout::make(m_avatarImageView).centerX(centerXOf(this)).top(topOf(this), 1).size(50, 50);
    // The 30 under the avatar is where the name row goes: a gap of 6, the row's 20 and 4 left
    // over.
    AnchorLayout::make(m_profitLabel).centerX(centerXOf(this)).top(bottomOf(m_avatarImageView), 30).size(72, 20);
    // A tap does nothing until both a model and the period callback are set.
    addTapAction(this, [this](QWidget *) {
        if (m_model && period)
            FollowNavigation::openMaster(m_model->userId, period());
    });
}

// The first call creates the row, with a crown for index 0; later calls only change the text and
// the width, so the label pointer stays the same.
void GeniusRankingHeaderItemView::makeName(const QString &name)
{
    const double w = (KitScreen::width() - 30) / 3;
    const bool crown = m_index == 0;
    if (!m_nameRow) {
        m_nameRow = new QWidget(this);
        auto *row = new QHBoxLayout(m_nameRow);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(1);
        if (crown) {
            auto *icon = new QLabel(m_nameRow);
            icon->setPixmap(KitImage::named(QStringLiteral("icon_genius_crown")));
            icon->setScaledContents(true);
            icon->setFixedSize(23, 17);
            row->addWidget(icon);
        }
        m_nameLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), m_nameRow);
        m_nameLabel->setWordWrap(false);
        row->addWidget(m_nameLabel);
    }
    m_nameLabel->setText(name);
    // Never wider than the place.
    const double width = std::min(w, QFontMetricsF(m_nameLabel->font()).horizontalAdvance(name) + (crown ? 24 : 0) + 2);
    // The row is anchored anew because its width follows the name. The 24 is the crown's 23 plus
    // the spacing of 1, and 2 is slack. On a 375 screen a name 60 wide gives 86 in first place and
    // 62 elsewhere, while one 200 wide is held to 115.
    AnchorLayout::remake(m_nameRow).centerX(centerXOf(this)).top(bottomOf(m_avatarImageView), 6).size(width, 20);
}

QLabel *GeniusRankingHeaderItemView::nameLabel() const
{
    return m_nameLabel;
}

void GeniusRankingHeaderItemView::setModel(const GeniusRankingListModel &model)
{
    m_model = model;
    FollowViewKit::setAvatar(m_avatarImageView, model.profilePhoto);
    makeName(model.nickname);
    const QString profit = localized(QStringLiteral("Position_Profit")) + u' ' + model.profitPercent + u'%';
    m_profitLabel->setText(profit);
    // Shrinks to fit the chip.
    m_profitLabel->setFont(Fonts::fittedDin(profit, 62, 12, 8));
    AnchorLayout::of(this)->apply();
}

// The first block has the largest ratio, so it alone decides the height. At 375 a block is 115
// wide and the first is 170 high; the place needs 100 with 15 spare above it, and 15 stay free
// below: 300 in all.
double GeniusRankingHeaderView::heightFor(double screenWidth)
{
    return (screenWidth - 30) / 3 * kRatios[0] + 115 + 15;
}

GeniusRankingHeaderView::GeniusRankingHeaderView(QWidget *parent)
    : BaseView(parent)
{
    const double W = KitScreen::width();
    const double w = (W - 30) / 3;
    resize(int(W), int(heightFor(W)));
    setBackgroundColor(Palette::background());
    QLabel *blocks[3];
    for (int i = 0; i < 3; ++i) {
        blocks[i] = new QLabel(this);
        blocks[i]->setPixmap(KitImage::named(QStringLiteral("icon_genius_%1").arg(i + 1)));
        blocks[i]->setScaledContents(true);
    }
    for (int i = 0; i < 3; ++i) {
        m_places[i] = new GeniusRankingHeaderItemView(i, this);
        m_places[i]->setObjectName(QStringLiteral("podium%1").arg(i + 1));
        // Captures the header rather than the value of type, so changing type is enough and the
        // places need not be filled again.
        m_places[i]->period = [this] { return type; };
    }
    QLabel *digits[3];
    for (int i = 0; i < 3; ++i) {
        digits[i] = makeLabel(QString::number(i + 1), Fonts::din(60), Palette::whiteText(), this);
        digits[i]->setWordWrap(false);
    }
    auto *bottomShapeView = new KitView(this);
    bottomShapeView->setBackgroundColor(Palette::lightBackground());
    bottomShapeView->setCornerRadius(15, KitView::TopLeft | KitView::TopRight);

    AnchorLayout::make(blocks[0]).centerX(centerXOf(this)).bottom(bottomOf(this), -15).size(w, w * kRatios[0]);
    AnchorLayout::make(blocks[1]).left(leftOf(this), 15).bottom(bottomOf(this), -15).size(w, w * kRatios[1]);
    AnchorLayout::make(blocks[2]).right(rightOf(this), -15).bottom(bottomOf(this), -15).size(w, w * kRatios[2]);
    for (int i = 0; i < 3; ++i) {
        // The digits sit a little below the block's middle, by 10 at a width of 375 and in
        // proportion on other screens.
        AnchorLayout::make(digits[i]).centerX(centerXOf(blocks[i])).centerY(centerYOf(blocks[i]), 10 * W / 375);
        AnchorLayout::make(m_places[i]).centerX(centerXOf(blocks[i])).bottom(topOf(blocks[i])).size(w, 100);
    }
    // Half of the strip hangs below the view, where Qt clips it. The visible 15 begin exactly at
    // the blocks' feet and show only the rounded top corners.
    AnchorLayout::make(bottomShapeView).left(leftOf(this)).bottom(bottomOf(this), 15).size(W, 30);
}

void GeniusRankingHeaderView::setModel(const GeniusRankingModel &model)
{
    const QList<GeniusRankingListModel> podium = model.podium();
    // Checking before the loop keeps at(i) in range and means the places never mix entries of two
    // rankings.
    if (podium.size() < 3)
        return;
    for (int i = 0; i < 3; ++i)
        m_places[i]->setModel(podium.at(i));
}
