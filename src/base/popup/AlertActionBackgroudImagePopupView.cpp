#include "base/popup/AlertActionBackgroudImagePopupView.h"

#include "base/KitScreen.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/AlertCardParts.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/OneLineLabel.h"

#include <QLabel>

AlertActionBackgroudImagePopupView::AlertActionBackgroudImagePopupView(const QString &t,
                                                                       const AttributedString &content,
                                                                       const QPixmap &image,
                                                                       const std::vector<AlertActionModel> &a)
    : backImage(image)
    , title(t)
    , contentAttr(content)
    , actions(AlertActionTypeButtons::cancelFirst(a))
{
    applyWidthRatio();
    setupUI();
}

TextAttributes AlertActionBackgroudImagePopupView::defaultContentAttributes()
{
    return AlertActionPopupView::defaultContentAttributes();
}

double AlertActionBackgroudImagePopupView::widthRatio() const
{
    const double w = KitScreen::width();
    return (w - 50) / w;
}

void AlertActionBackgroudImagePopupView::setupUI()
{
    m_container = AlertCardParts::makeCard(this);
    m_backImageView = new QLabel(m_container);
    m_backImageView->setScaledContents(true);
    m_backImageView->setPixmap(backImage);
    m_titleL = AlertCardParts::makeOneLineTitle(m_container, title);
    m_contentL = AlertCardParts::makeContentLabel(m_container);
    contentAttr.applyTo(m_contentL);
    for (const AlertActionModel &action : actions) {
        KitButton *b = AlertActionTypeButtons::makeButton(action.type, action.title, m_container);
        b->addTapAction([this, action](KitButton *) { performAction(action); });
        m_actionButtons.push_back(b);
    }
    AlertActionTypeButtons::layoutButtons(m_container, m_contentL, m_actionButtons, KitScreen::width());
    AlertCardParts::placeCardTitleAndContent(this, m_container, m_titleL, m_contentL);
    AnchorLayout::make(m_backImageView).size(105.5, 92).top(topOf(m_container)).right(rightOf(m_container));
}

void AlertActionBackgroudImagePopupView::performAction(const AlertActionModel &action)
{
    auto block = action.block;
    setDismissBlock([block] {
        if (block)
            block();
    });
    hide();
}
