#include "TradeViewKit.h"

#include "base/view/KitButton.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

namespace TradeViewKit {

KitButton *makeRowButton(const QString &title, QWidget *parent)
{
    auto *button = new KitButton(parent);
    button->setTitle(title);
    button->setTitleFont(Fonts::system(12, QFont::DemiBold));
    button->setCornerRadius(13.5);
    setRowButtonEnabledLook(button, true);
    return button;
}

void setRowButtonEnabledLook(KitButton *button, bool marketOpen)
{
    const QColor &colour = marketOpen ? Palette::theme() : Palette::disabledTheme();
    button->setTitleColor(colour);
    button->setBorder(1, colour);
}

} // namespace TradeViewKit
