#include "base/popup/AlertActionTextFoldingPopupView.h"

#include "base/KitScreen.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/AlertCardParts.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"

#include <QLabel>

AlertActionTextFoldingPopupView::AlertActionTextFoldingPopupView(const QString &t, const AttributedString &content,
                                                                 const AttributedString &folding,
                                                                 const std::vector<AlertActionModel> &a)
    : title(t)
    , contentAttr(content)
    , actions(AlertActionTypeButtons::cancelFirst(a))
    , foldingAttr(folding)
{
    applyWidthRatio();
    setupUI();
}

TextAttributes AlertActionTextFoldingPopupView::defaultContentAttributes()
{
    return AlertActionPopupView::defaultContentAttributes();
}

double AlertActionTextFoldingPopupView::widthRatio() const
{
    const double w = KitScreen::width();
    return (w - 50) / w;
}

void AlertActionTextFoldingPopupView::setupUI()
{
    m_container = AlertCardParts::makeCard(this);
    m_titleL = AlertCardParts::makeWrappingTitle(m_container, title);
    m_contentL = AlertCardParts::makeContentLabel(m_container);
    m_foldingLabel = AlertCardParts::makeContentLabel(m_container);
    for (const AlertActionModel &action : actions) {
        KitButton *b = AlertActionTypeButtons::makeButton(action.type, action.title, m_container);
        b->addTapAction([this, action](KitButton *) { performAction(action); });
        m_actionButtons.push_back(b);
    }
    AlertActionTypeButtons::layoutButtons(m_container, m_foldingLabel, m_actionButtons, KitScreen::width());
    AlertCardParts::placeCardTitleAndContent(this, m_container, m_titleL, m_contentL);
    AnchorLayout::make(m_foldingLabel).left(leftOf(m_contentL)).right(rightOf(m_contentL))
        .top(bottomOf(m_contentL), 12);
    updateContent();
}

void AlertActionTextFoldingPopupView::updateContent()
{
    contentAttr.applyTo(m_contentL);
    if (openFlag)
        foldingAttr.applyTo(m_foldingLabel);
    else
        m_foldingLabel->clear();
    AnchorLayout::of(m_container)->apply();
}

void AlertActionTextFoldingPopupView::performAction(const AlertActionModel &action)
{
    auto block = action.block;
    setDismissBlock([block] {
        if (block)
            block();
    });
    hide();
}
