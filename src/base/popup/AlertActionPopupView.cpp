/*
 * Builds the plain action card: one-line title, content and buttons, cancel actions first. All of
 * it happens in the constructor, so later changes to the title or content fields do not reach the
 * labels.
 */
#include "base/popup/AlertActionPopupView.h"

#include "base/popup/AlertCardParts.h"
#include "base/view/KitView.h"
#include "base/view/OneLineLabel.h"

#include <QLabel>

AlertActionPopupView::AlertActionPopupView(const QString &t, const AttributedString &content,
                                           const std::vector<AlertActionModel> &a)
    : AlertActionCardPopupView(t, content, AlertActionTypeButtons::cancelFirst(a))
{
    applyWidthRatio();
    setupUI();
}

OneLineLabel *AlertActionPopupView::titleL() const
{
    // The cast holds because setupUI creates the title with makeOneLineTitle; another kind of
    // label there would break it.
    return static_cast<OneLineLabel *>(AlertActionCardPopupView::titleL());
}

void AlertActionPopupView::setupUI()
{
    m_container = AlertCardParts::makeCard(this);
    m_titleL = AlertCardParts::makeOneLineTitle(m_container, title);
    m_contentL = AlertCardParts::makeContentLabel(m_container);
    contentAttr.applyTo(m_contentL);
    AlertCardParts::fillWithCardColour(m_contentL);
    addActionButtons(m_contentL);
    AlertCardParts::placeCardTitleAndContent(this, m_container, m_titleL, m_contentL);
}
