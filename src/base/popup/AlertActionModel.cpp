/*
 * Makes, orders and places the buttons of the action popups. A popup sorts its actions if it wants
 * cancel first, makes one button per action, and passes them all to layoutButtons, which needs the
 * full set to choose between a row and a column.
 */
#include "base/popup/AlertActionModel.h"

#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

namespace AlertActionTypeButtons {

KitButton *makeButton(AlertActionType type, const QString &title, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setTitle(title);
    b->setTitleFont(Fonts::system(14, QFont::DemiBold));
    b->setCornerRadius(19);
    if (type == AlertActionType::sure) {
        b->setBackgroundColor(Palette::theme());
        b->setTitleColor(Palette::whiteText());
    } else {
        b->setBackgroundColor(Qt::transparent);
        b->setTitleColor(Palette::text());
        b->setBorder(1, Palette::subText());
    }
    b->resize(b->sizeHint());
    return b;
}

std::vector<AlertActionModel> cancelFirst(const std::vector<AlertActionModel> &actions)
{
    // Two passes keep the given order inside each group: sure A, cancel B, sure C becomes B, A, C.
    // An action of some further type would be left out.
    std::vector<AlertActionModel> out;
    for (const auto &a : actions) {
        if (a.type == AlertActionType::cancel)
            out.push_back(a);
    }
    for (const auto &a : actions) {
        if (a.type == AlertActionType::sure)
            out.push_back(a);
    }
    return out;
}

void layoutButtons(QWidget *card, QWidget *anchor, const std::vector<KitButton *> &buttons, double W)
{
    if (buttons.empty()) {
        // With no buttons below it, the anchor itself has to tie the content to the card's bottom.
        AnchorLayout::make(anchor).bottom(bottomOf(card), -25);
        return;
    }
    // The card is W - 50 wide; 25 at each side and 15 between the buttons leave W - 115 to share.
    // For W = 375 each gets 130, and 25 + 130 + 15 + 130 + 25 = 325.
    const double half = (W - 115) / 2;
    // One title too wide for its half sends both buttons to the column.
    if (buttons.size() == 2 && buttons[0]->sizeHint().width() <= half && buttons[1]->sizeHint().width() <= half) {
        AnchorLayout::make(buttons[0]).left(leftOf(card), 25).width(half).top(bottomOf(anchor), 25).height(38)
            .bottom(bottomOf(card), -25);
        // Size and vertical place follow the first button, so only that one carries the top and
        // bottom spacing.
        AnchorLayout::make(buttons[1]).right(rightOf(card), -25).width(widthOf(buttons[0]))
            .height(heightOf(buttons[0])).centerY(centerYOf(buttons[0]));
        return;
    }
    std::vector<QWidget *> views;
    for (KitButton *b : buttons) {
        b->resize(int(W - 100), 38);
        views.push_back(b);
    }
    distributeViewsAlong(views, true, bottomOf(anchor), centerXOf(card), bottomOf(card), 25, 15, 25);
}

} // namespace AlertActionTypeButtons
