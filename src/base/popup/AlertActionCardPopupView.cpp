/*
 * Holds the data and button handling that the action popups share. A subclass constructor passes
 * the texts and actions here, then builds its card and calls addActionButtons; a tap goes through
 * performAction, which hands the action's block to the dismissal.
 */
#include "base/popup/AlertActionCardPopupView.h"

#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

AlertActionCardPopupView::AlertActionCardPopupView(const QString &t, const AttributedString &content,
                                                   std::vector<AlertActionModel> a)
    : title(t)
    , contentAttr(content)
    , actions(std::move(a))
{}

TextAttributes AlertActionCardPopupView::defaultContentAttributes()
{
    TextAttributes a;
    a.foregroundColor = Palette::text();
    a.font = Fonts::system(14);
    a.lineSpacing = 3;
    a.alignment = Qt::AlignHCenter;
    a.breakAnyCharacter = true;
    return a;
}

// The card leaves 50 points of the screen width free: at width 400 the ratio is 350 / 400 = 0.875.
double AlertActionCardPopupView::widthRatio() const
{
    const double w = KitScreen::width();
    return (w - 50) / w;
}

void AlertActionCardPopupView::addActionButtons(QWidget *above)
{
    for (const AlertActionModel &action : actions) {
        KitButton *b = AlertActionTypeButtons::makeButton(action.type, action.title, m_container);
        // The action is captured by copy, so later changes to `actions` do not reach existing
        // buttons.
        b->addTapAction([this, action](KitButton *) { performAction(action); });
        m_actionButtons.push_back(b);
    }
    AlertActionTypeButtons::layoutButtons(m_container, above, m_actionButtons, KitScreen::width());
}

void AlertActionCardPopupView::performAction(const AlertActionModel &action)
{
    // The action runs once the popup is gone, so a screen or popup it opens does not meet this one still on screen.
    auto block = action.block;
    // Must be set before hide(), which starts the dismissal. The check matters because calling an
    // empty std::function throws.
    setDismissBlock([block] {
        if (block)
            block();
    });
    hide();
}
