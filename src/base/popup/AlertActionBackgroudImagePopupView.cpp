/*
 * Builds an action card with a picture pinned to its top-right corner. The constructor puts the
 * cancel actions first, stores the picture and lays the card out in one pass, so the title,
 * content, picture and actions must all be final by then.
 */
#include "base/popup/AlertActionBackgroudImagePopupView.h"

#include "base/popup/AlertCardParts.h"
#include "base/view/KitView.h"
#include "base/view/OneLineLabel.h"

#include <QLabel>

AlertActionBackgroudImagePopupView::AlertActionBackgroudImagePopupView(const QString &t,
                                                                       const AttributedString &content,
                                                                       const QPixmap &image,
                                                                       const std::vector<AlertActionModel> &a)
    : AlertActionCardPopupView(t, content, AlertActionTypeButtons::cancelFirst(a))
    , backImage(image)
{
    applyWidthRatio();
    // A virtual call in a constructor stops at this class, so a further subclass's setupUI would
    // not run from here.
    setupUI();
}

void AlertActionBackgroudImagePopupView::setupUI()
{
    m_container = AlertCardParts::makeCard(this);
    // Made before the title and content so that it is stacked under them, as later siblings are
    // drawn on top.
    m_backImageView = new QLabel(m_container);
    m_backImageView->setScaledContents(true);
    m_backImageView->setPixmap(backImage);
    m_titleL = AlertCardParts::makeOneLineTitle(m_container, title);
    m_contentL = AlertCardParts::makeContentLabel(m_container);
    contentAttr.applyTo(m_contentL);
    addActionButtons(m_contentL);
    AlertCardParts::placeCardTitleAndContent(this, m_container, m_titleL, m_contentL);
    AnchorLayout::make(m_backImageView).size(105.5, 92).top(topOf(m_container)).right(rightOf(m_container));
}
