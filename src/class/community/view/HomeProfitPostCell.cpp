/*
 * Lays out one ticker line and fills it from a profit post. setupUI creates the widgets with
 * placeholder content and anchors them from both ends towards the middle; setModel then changes
 * texts, colour and avatar, and applies the layout again. The line can be refilled with post after
 * post without rebuilding its widgets.
 */
#include "HomeProfitPostCell.h"

#include "CommunityViewKit.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitIcons.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPainter>

HomeProfitPostCell::HomeProfitPostCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    // Called from this constructor because a virtual call made in a base constructor would not
    // reach this class's setupUI.
    setupIfNeeded();
}

void HomeProfitPostCell::setupUI()
{
    m_imageview = new ImageView(this);
    m_imageview->setContentMode(ImageView::ContentMode::scaleAspectFit);
    m_imageview->setBackgroundColor(Palette::placeholderGray());
    m_imageview->setCornerRadius(12);
    m_imageview->setImageUrl(QString(), KitImage::named(QStringLiteral("icon_avatar_placeholder")));
    m_titleLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    m_rightArrow = new QLabel(this);
    m_rightArrow->setPixmap(KitIcons::pixmap(QStringLiteral("icon_arrow_normal"), QSize(10, 10)));
    m_amountLabel = makeLabel(QString(), Fonts::din(18), Palette::increase(), this);
    m_amountLabel->setWordWrap(false);
    AnchorLayout::make(m_imageview).left(leftOf(this), 15).centerY(centerYOf(this)).size(24, 24);
    AnchorLayout::make(m_rightArrow).right(rightOf(this), -15).centerY(centerYOf(this)).size(10, 10);
    // The amount has no width limit and hangs on the arrow, while the title must end 10 before the
    // amount, so a long deal text gives way and the profit does not.
    AnchorLayout::make(m_amountLabel).right(leftOf(m_rightArrow), -10).centerY(centerYOf(this));
    AnchorLayout::make(m_titleLabel)
        .left(rightOf(m_imageview), 10)
        .centerY(centerYOf(this))
        .rightAtMost(leftOf(m_amountLabel), -10);
}

void HomeProfitPostCell::setModel(const std::optional<ProfitPostModel> &model)
{
    if (!model)
        return;
    m_model = model;
    m_imageview->setImageUrl(model->profilePhoto, KitImage::named(QStringLiteral("icon_avatar_placeholder")));
    m_amountLabel->setText(model->tickerProfitText());
    setLabelColor(m_amountLabel, model->isGain() ? Palette::increase() : Palette::decrease());
    // Both labels take the size of their new text before the layout is applied; otherwise the
    // anchors would work with the previous post's widths.
    m_amountLabel->adjustSize();
    m_titleLabel->setText(model->dealText());
    m_titleLabel->adjustSize();
    AnchorLayout::of(this)->apply();
}

void HomeProfitPostCell::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Palette::background());
}
