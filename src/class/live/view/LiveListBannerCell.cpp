/*
 * Draws one carousel page from a model that holds either a live entry or an announced broadcast.
 * The subviews are stacked in the order they are created: the cover, the gradient, then the tag
 * and title on top. The owner sets the model and then calls reloadContent, which does nothing
 * while the model is empty.
 */
#include "LiveListBannerCell.h"

#include "LiveTagLabel.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

LiveListBannerCell::LiveListBannerCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    // Building here lets reloadContent use the subviews as soon as the cell is constructed.
    setupIfNeeded();
}

void LiveListBannerCell::setupUI()
{
    m_content = new KitView(this);
    m_content->setCornerRadius(15);
    AnchorLayout::make(m_content).edges(this);
    m_imageView = new ImageView(m_content);
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    AnchorLayout::make(m_imageView).edges(m_content);
    m_gradientView = new KitView(m_content);
    m_gradientView->setGradient({Palette::rgb(0xFFFFFF, 0), Palette::rgb(0x000000, 0.5)}, {0, 1},
                                GradientDirection::topToBottom);
    m_gradientView->setAttribute(Qt::WA_TransparentForMouseEvents);
    AnchorLayout::make(m_gradientView).edges(m_content);
    m_tagLabel = LiveTagLabel::make(LiveType::broadcast, m_content);
    AnchorLayout::make(m_tagLabel).left(leftOf(m_content), 10).top(topOf(m_content), 10);
    m_titleLabel = makeLabel(QString(), Fonts::system(13, QFont::Medium), Palette::whiteText(), m_content);
    m_titleLabel->setObjectName(QStringLiteral("bannerTitle"));
    AnchorLayout::make(m_titleLabel)
        .left(leftOf(m_content), 10)
        .bottom(bottomOf(m_content), -12)
        .rightAtMost(rightOf(m_content), -10);
}

void LiveListBannerCell::reloadContent()
{
    if (!model)
        return;
    // The type held by the variant decides the tag: a LiveListModel is live, otherwise it is a
    // broadcast.
    const bool living = std::holds_alternative<LiveListModel>(*model);
    // One generic lambda serves both kinds, which works as long as each has coverImage and title.
    std::visit(
        [this](const auto &entry) {
            m_imageView->setImageUrl(entry.coverImage);
            m_titleLabel->setText(entry.title);
        },
        *model);
    LiveTagLabel::apply(m_tagLabel, living ? LiveType::live : LiveType::broadcast);
    // The tag and title have no fixed width, so the anchors are applied again after their texts
    // change.
    AnchorLayout::of(m_content)->apply();
}
