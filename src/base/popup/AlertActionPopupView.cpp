#include "base/popup/AlertActionPopupView.h"

#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/OneLineLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

AlertActionPopupView::AlertActionPopupView(const QString &t, const AttributedString &content,
                                           const std::vector<AlertActionModel> &a)
    : title(t)
    , contentAttr(content)
    , actions(AlertActionTypeButtons::cancelFirst(a))
{
    applyWidthRatio();
    setupUI();
}

TextAttributes AlertActionPopupView::defaultContentAttributes()
{
    TextAttributes a;
    a.foregroundColor = Palette::text();
    a.font = Fonts::system(14);
    a.lineSpacing = 3;
    a.alignment = Qt::AlignHCenter;
    a.breakAnyCharacter = true;
    return a;
}

double AlertActionPopupView::widthRatio() const
{
    const double w = KitScreen::width();
    return (w - 50) / w;
}

void AlertActionPopupView::setupUI()
{
    const double W = KitScreen::width();
    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(15);

    m_titleL = new OneLineLabel(m_container);
    m_titleL->setFont(Fonts::system(18, QFont::Medium));
    QPalette tp = m_titleL->palette();
    tp.setColor(QPalette::WindowText, Palette::text());
    m_titleL->setPalette(tp);
    m_titleL->setAlignment(Qt::AlignCenter);
    m_titleL->setFullText(title);

    m_contentL = new QLabel(m_container);
    m_contentL->setWordWrap(true);
    m_contentL->setAlignment(Qt::AlignCenter);
    contentAttr.applyTo(m_contentL);

    for (const AlertActionModel &action : actions) {
        KitButton *b = AlertActionTypeButtons::makeButton(action.type, action.title, m_container);
        b->addTapAction([this, action](KitButton *) { performAction(action); });
        m_actionButtons.push_back(b);
    }
    AlertActionTypeButtons::layoutButtons(m_container, m_contentL, m_actionButtons, W);

    AnchorLayout::of(this)->setMinimumHeight(200);
    AnchorLayout::make(m_container).edges(this);
    AnchorLayout::make(m_titleL).centerX(centerXOf(m_container)).leftAtLeast(leftOf(m_container), 15)
        .top(topOf(m_container), 22);
    AnchorLayout::make(m_contentL).left(leftOf(m_container), 15).right(rightOf(m_container), -15)
        .top(bottomOf(m_titleL), 22).stretchVertically();
}

void AlertActionPopupView::performAction(const AlertActionModel &action)
{
    auto block = action.block;
    setDismissBlock([block] {
        if (block)
            block();
    });
    hide();
}
