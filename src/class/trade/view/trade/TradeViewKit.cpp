/*
 * Builds and refreshes the widgets that trade rows share: the outlined buttons, the header line
 * and the figures panel. A row calls makeRowHeader once and keeps the returned struct, then passes
 * it to fillRowHeader and setRowAmount whenever its data changes, so labels are reused and not
 * rebuilt. Nothing is stored here: the widgets belong to the parent passed in, and RowHeader holds
 * plain pointers that must not outlive it.
 */
#include "TradeViewKit.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

namespace TradeViewKit {

KitButton *makeRowButton(const QString &title, QWidget *parent)
{
    auto *button = new KitButton(parent);
    button->setTitle(title);
    button->setTitleFont(Fonts::system(12, QFont::DemiBold));
    button->setCornerRadius(13.5);
    // A new button starts with the open-market look; a row on a closed market has to call
    // setRowButtonEnabledLook itself.
    setRowButtonEnabledLook(button, true);
    return button;
}

void setRowButtonEnabledLook(KitButton *button, bool marketOpen)
{
    const QColor &colour = marketOpen ? Palette::theme() : Palette::disabledTheme();
    button->setTitleColor(colour);
    button->setBorder(1, colour);
}

RowHeader makeRowHeader(QWidget *content, bool withAmount)
{
    RowHeader h;
    h.titleLabel = makeLabel(QString(), Fonts::system(18, QFont::DemiBold), Palette::text(), content);
    h.titleLabel->setWordWrap(false);
    h.titleLabel->setObjectName(QStringLiteral("symbol"));
    h.lotsLabel = makeLabel(QString(), Fonts::din(14), Palette::text(), content);
    h.lotsLabel->setWordWrap(false);
    h.lotsLabel->setObjectName(QStringLiteral("lots"));
    // Sell is only a placeholder here: fillRowHeader sets the real direction.
    h.typeLabel = EdgeLabel::directionLabel(CommonTranscationType::sell(), std::nullopt, content);
    h.typeLabel->setObjectName(QStringLiteral("direction"));
    // The three labels form a chain, each starting 10 after the one before, so a longer symbol
    // pushes lots and direction to the right.
    AnchorLayout::make(h.titleLabel).left(leftOf(content), 15).top(topOf(content), 25);
    AnchorLayout::make(h.lotsLabel).left(rightOf(h.titleLabel), 10).centerY(centerYOf(h.titleLabel));
    AnchorLayout::make(h.typeLabel).left(rightOf(h.lotsLabel), 10).centerY(centerYOf(h.titleLabel));
    if (withAmount) {
        h.amountLabel = makeLabel(QString(), Fonts::din(18), Palette::text(), content);
        h.amountLabel->setWordWrap(false);
        h.amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h.amountLabel->setObjectName(QStringLiteral("profit"));
        // One line that changes on every tick: its height is fixed here, so a tick does not measure it again.
        h.amountLabel->setText(QStringLiteral("0"));
        const int lineHeight = h.amountLabel->sizeHint().height();
        h.amountLabel->clear();
        AnchorLayout::make(h.amountLabel)
            .right(rightOf(content), -15)
            .centerY(centerYOf(h.titleLabel))
            .size(140, lineHeight);
    }
    return h;
}

// Pass the bare volume: the localized lot unit is appended directly after it.
void fillRowHeader(const RowHeader &header, const QString &symbol, const QString &volume, bool isBuy)
{
    header.titleLabel->setText(symbol);
    header.lotsLabel->setText(volume + localized(QStringLiteral("Deal_Lot")));
    EdgeLabel::updateDirection(header.typeLabel, isBuy ? CommonTranscationType::buy() : CommonTranscationType::sell());
}

// Only for headers made with withAmount true; otherwise amountLabel is nullptr and is dereferenced
// here.
void setRowAmount(const RowHeader &header, const QString &text, bool rise)
{
    header.amountLabel->setText(text);
    setLabelColor(header.amountLabel, rise ? Palette::increase() : Palette::decrease());
}

KitView *makeRowPanel(QWidget *content)
{
    auto *panel = new KitView(content);
    panel->setBackgroundColor(Palette::lightBackground());
    panel->setCornerRadius(10);
    return panel;
}

} // namespace TradeViewKit
