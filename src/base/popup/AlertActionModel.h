#pragma once

#include "base/layout/AnchorLayout.h"

#include <QString>

#include <functional>
#include <vector>

class KitButton;
class QWidget;

enum class AlertActionType { cancel, sure };

// One button of an action popup.
struct AlertActionModel
{
    QString title;
    AlertActionType type = AlertActionType::sure;
    std::function<void()> block;
};

namespace AlertActionTypeButtons {
// sure: theme fill, white title; cancel: no fill, text colour, 1-point grey border. 14 semibold, radius 19, fitted.
KitButton *makeButton(AlertActionType type, const QString &title, QWidget *parent = nullptr);
// Cancel actions first, then sure actions, each group in the order given.
std::vector<AlertActionModel> cancelFirst(const std::vector<AlertActionModel> &actions);
// The shared button layout of the action popups, under anchor inside card, for a screen width W: two short
// buttons side by side ((W - 115) / 2 each), otherwise a centred column of W - 100 by 38; without buttons the
// anchor ends 25 above the card's bottom.
void layoutButtons(QWidget *card, QWidget *anchor, const std::vector<KitButton *> &buttons, double screenWidth);
} // namespace AlertActionTypeButtons
