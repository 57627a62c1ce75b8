/*
 * Lays out a round avatar with a single line of text beside it and refills both for each record.
 * The views are created on demand: setModel() runs setupIfNeeded() before it touches them, and
 * text() copes with being asked earlier.
 */
#include "FirstDepositCycleCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/OneLineLabel.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

void FirstDepositCycleCell::setupUI()
{
    auto *avatar = new ImageView(this);
    avatar->setObjectName(QStringLiteral("recordAvatar"));
    avatar->setBackgroundColor(Palette::placeholderGray());
    // Half of the 23 by 23 size set below, which makes the avatar a circle.
    avatar->setCornerRadius(11.5);
    avatar->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_imageView = avatar;
    // A long name or amount ends in "…" rather than being cut mid-letter at the card's edge.
    m_textLabel = new OneLineLabel(this);
    m_textLabel->setFont(Fonts::system(11));
    QPalette textPalette = m_textLabel->palette();
    textPalette.setColor(QPalette::WindowText, Palette::whiteText());
    m_textLabel->setPalette(textPalette);
    m_textLabel->setObjectName(QStringLiteral("recordText"));
    AnchorLayout::make(avatar).left(leftOf(this)).centerY(centerYOf(this)).size(23, 23);
    AnchorLayout::make(m_textLabel).left(rightOf(avatar), 8).right(rightOf(this)).centerY(centerYOf(this)).height(16);
}

// An empty model leaves the record already shown in place.
void FirstDepositCycleCell::setModel(const std::optional<FirstDepositRecordModel> &model)
{
    if (!model)
        return;
    setupIfNeeded();
    m_model = model;
    m_imageView->setImageUrl(model->icon);
    m_textLabel->setFullText(model->recordText());
}

// Returns the whole text even when the label shows it shortened.
QString FirstDepositCycleCell::text() const
{
    return m_textLabel ? m_textLabel->fullText() : QString();
}
