#include "GeniusRankingHeaderView.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "class/follow/controller/FollowNavigation.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {
// Height over width of the three blocks.
constexpr double kRatios[3] = {170.0 / 115, 134.0 / 115, 95.0 / 115};
} // namespace

GeniusRankingHeaderItemView::GeniusRankingHeaderItemView(int index, QWidget *parent)
    : BaseView(parent)
    , m_index(index)
{
    const double w = (KitScreen::width() - 30) / 3;
    resize(int(w), 100);
    m_avatarImageView = FollowViewKit::makeAvatar(50, this, Palette::rankingPlaceColors(index).first);
    makeName(QString());
    m_profitLabel = new EdgeLabel(this);
    m_profitLabel->setBackgroundColor(Palette::lightBackground());
    m_profitLabel->setCornerRadius(10);
    m_profitLabel->setEdge(QMarginsF(5, 0, 5, 0));
    m_profitLabel->setTextColor(Palette::subText());
    m_profitLabel->setAlignment(Qt::AlignCenter);
    m_profitLabel->setFont(Fonts::din(12));
    AnchorLayout::make(m_avatarImageView).centerX(centerXOf(this)).top(topOf(this), 1).size(50, 50);
    AnchorLayout::make(m_profitLabel).centerX(centerXOf(this)).top(bottomOf(m_imageTextView), 4).size(72, 20);
    addTapAction(this, [this](QWidget *) {
        if (m_model && period)
            FollowNavigation::openMaster(m_model->userId, period());
    });
}

void GeniusRankingHeaderItemView::makeName(const QString &name)
{
    // The crown and the name are one measured view: made again for each name.
    delete m_imageTextView;
    const double w = (KitScreen::width() - 30) / 3;
    const bool crown = m_index == 0;
    m_imageTextView = new ImageTextView(crown ? KitImage::named(QStringLiteral("icon_genius_crown")) : QPixmap(), name,
                                        ImageTextPosition::imageLeft, Palette::text(), Fonts::system(14, QFont::Medium),
                                        1, crown ? 23 : 0, crown ? 17 : 0, 1, w - 30, this);
    AnchorLayout::make(m_imageTextView)
        .centerX(centerXOf(this))
        .top(bottomOf(m_avatarImageView), 6)
        .size(m_imageTextView->sizeHint());
    m_imageTextView->show();
}

QLabel *GeniusRankingHeaderItemView::nameLabel() const
{
    return m_imageTextView->textL();
}

void GeniusRankingHeaderItemView::setModel(const GeniusRankingListModel &model)
{
    m_model = model;
    FollowViewKit::setAvatar(m_avatarImageView, model.profilePhoto);
    makeName(model.nickname);
    AnchorLayout::remake(m_profitLabel).centerX(centerXOf(this)).top(bottomOf(m_imageTextView), 4).size(72, 20);
    const QString profit = localized(QStringLiteral("Position_Profit")) + u' ' + model.profitPercent + u'%';
    m_profitLabel->setText(profit);
    // Shrinks to fit the chip.
    for (double size = 12; size >= 8; size -= 0.5) {
        m_profitLabel->setFont(Fonts::din(size));
        if (QFontMetricsF(m_profitLabel->font()).horizontalAdvance(profit) <= 62)
            break;
    }
    AnchorLayout::of(this)->apply();
}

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
        AnchorLayout::make(digits[i]).centerX(centerXOf(blocks[i])).centerY(centerYOf(blocks[i]), 10 * W / 375);
        AnchorLayout::make(m_places[i]).centerX(centerXOf(blocks[i])).bottom(topOf(blocks[i])).size(w, 100);
    }
    AnchorLayout::make(bottomShapeView).left(leftOf(this)).bottom(bottomOf(this), 15).size(W, 30);
}

void GeniusRankingHeaderView::setModel(const GeniusRankingModel &model)
{
    const QList<GeniusRankingListModel> podium = model.podium();
    if (podium.size() < 3)
        return;
    for (int i = 0; i < 3; ++i)
        m_places[i]->setModel(podium.at(i));
}
