/*
 * Builds the notice in its constructor: the frame width is set first, then the labels, picture and
 * constraints. The popup has no fixed height, because the constraints run from the picture through
 * both texts to the card's bottom and the base class asks the layout for the fitting height.
 */
#include "base/popup/AlertPopupView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "extension/ui/Palette.h"

#include <QLabel>

AlertPopupView::AlertPopupView(const QPixmap &img, const std::optional<AttributedString> &c,
                               const std::optional<AttributedString> &t)
    : image(img)
    , content(c)
    , tips(t)
{
    applyWidthRatio();
    setupUI();
}

double AlertPopupView::widthRatio() const
{
    // applyWidthRatio multiplies by the screen width again, so the width stays 260: on a 390 wide
    // screen, 260 / 390 of 390.
    return 260 / KitScreen::width();
}

void AlertPopupView::setupUI()
{
    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(30);
    m_imageView = new QLabel(this);
    m_imageView->setScaledContents(true);
    m_imageView->setPixmap(image);
    m_contentL = new QLabel(m_container);
    m_contentL->setWordWrap(true);
    m_contentL->setAlignment(Qt::AlignCenter);
    if (content)
        content->applyTo(m_contentL);
    m_tipL = new QLabel(m_container);
    m_tipL->setWordWrap(true);
    m_tipL->setAlignment(Qt::AlignCenter);
    if (tips)
        tips->applyTo(m_tipL);

    AnchorLayout::of(this)->setMinimumHeight(240);
    // The card starts 40 down, so 40 of the picture's 88 stand above it and 48 overlap it. The
    // content text starts at 40 + 70 = 110, which leaves 22 under the picture.
    AnchorLayout::make(m_container).width(260).left(leftOf(this)).right(rightOf(this)).bottom(bottomOf(this))
        .top(topOf(this), 40);
    AnchorLayout::make(m_imageView).size(88, 88).top(topOf(this)).centerX(centerXOf(this));
    AnchorLayout::make(m_contentL).left(leftOf(m_container), 15).right(rightOf(m_container), -15)
        .top(topOf(m_container), 70);
    AnchorLayout::make(m_tipL).left(leftOf(m_contentL)).right(rightOf(m_contentL))
        .topAtLeast(bottomOf(m_contentL), 10).bottom(bottomOf(m_container), -35);
}
