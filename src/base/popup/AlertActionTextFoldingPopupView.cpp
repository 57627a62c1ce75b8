/*
 * Builds an action card with a footnote between content and buttons, cancel actions first. setupUI
 * creates and anchors empty labels, then updateContent fills them, and the same method refreshes
 * the card after a field has changed.
 */
#include "base/popup/AlertActionTextFoldingPopupView.h"

#include "base/popup/AlertCardParts.h"
#include "base/view/KitView.h"

#include <QLabel>

AlertActionTextFoldingPopupView::AlertActionTextFoldingPopupView(const QString &t, const AttributedString &content,
                                                                 const AttributedString &folding,
                                                                 const std::vector<AlertActionModel> &a)
    : AlertActionCardPopupView(t, content, AlertActionTypeButtons::cancelFirst(a))
    , foldingAttr(folding)
{
    applyWidthRatio();
    setupUI();
}

void AlertActionTextFoldingPopupView::setupUI()
{
    m_container = AlertCardParts::makeCard(this);
    m_titleL = AlertCardParts::makeWrappingTitle(m_container, title);
    m_contentL = AlertCardParts::makeContentLabel(m_container);
    m_foldingLabel = AlertCardParts::makeContentLabel(m_container);
    // The buttons hang under the footnote, not the content, so they follow its height.
    addActionButtons(m_foldingLabel);
    AlertCardParts::placeCardTitleAndContent(this, m_container, m_titleL, m_contentL);
    AnchorLayout::make(m_foldingLabel)
        .left(leftOf(m_contentL))
        .right(rightOf(m_contentL))
        .top(bottomOf(m_contentL), 12);
    // Comes last because it needs both labels and the card to exist.
    updateContent();
}

void AlertActionTextFoldingPopupView::updateContent()
{
    contentAttr.applyTo(m_contentL);
    // When closed, only the text goes; the label stays, as the buttons are anchored to it.
    if (openFlag)
        foldingAttr.applyTo(m_foldingLabel);
    else
        m_foldingLabel->clear();
    // New text can change the label heights, so the card's layout is applied again.
    AnchorLayout::of(m_container)->apply();
}
