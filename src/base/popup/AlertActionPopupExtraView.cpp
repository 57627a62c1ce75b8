/*
 * Builds an action card with the caller's widget between content and buttons. The widget must be
 * non-null and already have its final size, since the constructor lays everything out; it becomes
 * a child of the card and is destroyed with it.
 */
#include "base/popup/AlertActionPopupExtraView.h"

#include "base/popup/AlertCardParts.h"
#include "base/view/KitView.h"

#include <QLabel>

AlertActionPopupExtraView::AlertActionPopupExtraView(const QString &t, const AttributedString &content, QWidget *extra,
                                                     const std::vector<AlertActionModel> &a)
    : AlertActionCardPopupView(t, content, a)
    , m_extraView(extra)
{
    applyWidthRatio();
    setupUI();
}

void AlertActionPopupExtraView::setupUI()
{
    m_container = AlertCardParts::makeCard(this);
    m_titleL = AlertCardParts::makeWrappingTitle(m_container, title);
    m_contentL = AlertCardParts::makeContentLabel(m_container);
    contentAttr.applyTo(m_contentL);
    // This size becomes fixed in the layout below.
    const QSize extraSize = m_extraView->size();
    m_extraView->setParent(m_container);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    m_extraView->setVisible(true);
    addActionButtons(m_extraView);
    AlertCardParts::placeCardTitleAndContent(this, m_container, m_titleL, m_contentL);
    AnchorLayout::make(m_extraView)
        .centerX(centerXOf(m_container))
        .size(extraSize.width(), extraSize.height())
        .top(bottomOf(m_contentL), 22);
}
