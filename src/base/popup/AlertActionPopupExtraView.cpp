#include "base/popup/AlertActionPopupExtraView.h"

#include "base/KitScreen.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/AlertCardParts.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"

#include <QLabel>

AlertActionPopupExtraView::AlertActionPopupExtraView(const QString &t, const AttributedString &content,
                                                     QWidget *extra, const std::vector<AlertActionModel> &a)
    : title(t)
    , contentAttr(content)
    , actions(a)
    , m_extraView(extra)
{
    applyWidthRatio();
    setupUI();
}

TextAttributes AlertActionPopupExtraView::contentAttributes()
{
    return AlertActionPopupView::defaultContentAttributes();
}

double AlertActionPopupExtraView::widthRatio() const
{
    const double w = KitScreen::width();
    return (w - 50) / w;
}

void AlertActionPopupExtraView::setupUI()
{
    m_container = AlertCardParts::makeCard(this);
    m_titleL = AlertCardParts::makeWrappingTitle(m_container, title);
    m_contentL = AlertCardParts::makeContentLabel(m_container);
    contentAttr.applyTo(m_contentL);
    const QSize extraSize = m_extraView->size();
    m_extraView->setParent(m_container);
    m_extraView->setVisible(true);
    for (const AlertActionModel &action : actions) {
        KitButton *b = AlertActionTypeButtons::makeButton(action.type, action.title, m_container);
        b->addTapAction([this, action](KitButton *) { performAction(action); });
        m_actionButtons.push_back(b);
    }
    AlertActionTypeButtons::layoutButtons(m_container, m_extraView, m_actionButtons, KitScreen::width());
    AlertCardParts::placeCardTitleAndContent(this, m_container, m_titleL, m_contentL);
    AnchorLayout::make(m_extraView).centerX(centerXOf(m_container)).size(extraSize.width(), extraSize.height())
        .top(bottomOf(m_contentL), 22);
}

void AlertActionPopupExtraView::performAction(const AlertActionModel &action)
{
    // The action runs once the popup is gone, like every other action popup, so a screen or popup it opens does
    // not meet this one still on screen.
    auto block = action.block;
    setDismissBlock([block] {
        if (block)
            block();
    });
    hide();
}
