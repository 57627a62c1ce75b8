/*
 * Builds a fixed deposit row once, in setupUI: a rounded card with a title, the Binance icon and
 * name, a description, a buy button and, under a separator line, a tutorial button across the full
 * card width. The row takes no model; its texts come from the localization tables, and three of
 * them are decoded by caption. Taps are passed on through buyAction and tutorialAction, which the
 * owner sets; while one is unset, its tap does nothing.
 */
#include "DepositBinanceCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/KitButton.h"
#include "base/view/KitIcons.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

DepositBinanceCell::DepositBinanceCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

// Decoding is strict: one character outside the Base64 alphabet gives an empty string rather than
// partly decoded text. A stored "QnV5" gives "Buy", while a plain "Buy now" gives nothing because
// of its space.
QString DepositBinanceCell::caption(const QString &key)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(localized(key).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

// Has to cover the fixed offsets in setupUI: the description ends at 20 + 22 + 14 + 22 + 6 + 32 =
// 116, and the 60-high tutorial button starts at 192 - 60 = 132, which leaves 16 between them.
double DepositBinanceCell::preferredHeight() const
{
    return 192;
}

void DepositBinanceCell::setupUI()
{
    setSelectionStyle(SelectionStyle::None);
    auto *bg = new BaseView(contentView());
    bg->setBackgroundColor(Palette::lightBackground());
    AnchorLayout::make(bg).edges(contentView());
    auto *card = new BaseView(contentView());
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(10);
    AnchorLayout::make(card).edges(contentView(), QMarginsF(15, 0, 15, 0));

    QLabel *title = makeLabel(caption(QStringLiteral("Pellam_Coin_Recommend")), Fonts::system(16, QFont::Medium),
                              Palette::text(), card);
    auto *icon = new QLabel(card);
    icon->setPixmap(KitIcons::pixmap(QStringLiteral("icon_deposit_binance"), QSize(35, 35)));
    QLabel *name = makeLabel(QStringLiteral("BINANCE"), Fonts::system(16, QFont::Medium), Palette::text(), card);
    // Both tap handlers go through this guarded pointer, which turns null if the cell is destroyed
    // before a tap is delivered.
    QPointer<DepositBinanceCell> self(this);
    const QString buyTitle = caption(QStringLiteral("Pellam_Coin_Buy"));
    KitButton *buy = themeButton(
        buyTitle, Fonts::system(14, QFont::Medium), Palette::orange(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self && self->buyAction)
                self->buyAction();
        },
        5, card);
    buy->setObjectName(QStringLiteral("buyButton"));
    QLabel *desc = makeLabel(caption(QStringLiteral("Pellam_Coin_Desc")), Fonts::system(12), Palette::subText(), card);
    auto *line = new BaseView(card);
    line->setBackgroundColor(Palette::line());
    auto *video = new KitButton(card);
    video->setObjectName(QStringLiteral("tutorialButton"));
    video->setTitle(localized(QStringLiteral("Pellam_Coin_Video")));
    video->setTitleFont(Fonts::system(14, QFont::Medium));
    video->setTitleColor(Palette::text());
    video->setImage(KitIcons::pixmap(QStringLiteral("icon_deposit_binance_play"), QSize(16, 16)));
    video->setTitleBeforeImage(false, 5);
    video->addTapAction([self](KitButton *) {
        if (self && self->tutorialAction)
            self->tutorialAction();
    });

    // Measured in the same font as the button's title, plus 20 of padding. The two fonts have to
    // change together, or the width no longer suits the text.
    const double buyWidth = QFontMetrics(Fonts::system(14, QFont::Medium)).horizontalAdvance(buyTitle) + 20;
    AnchorLayout::make(title).left(leftOf(card), 15).top(topOf(card), 20).right(rightOf(card), -15).height(22);
    AnchorLayout::make(icon).left(leftOf(card), 15).top(bottomOf(title), 18).size(35, 35);
    AnchorLayout::make(name).left(rightOf(icon), 10).top(bottomOf(title), 14).height(22).right(rightOf(card), -100);
    AnchorLayout::make(buy).right(rightOf(card), -15).centerY(centerYOf(icon)).size(buyWidth, 24);
    AnchorLayout::make(desc).left(leftOf(name)).top(bottomOf(name), 6).right(leftOf(buy), -10).height(32);
    AnchorLayout::make(video).left(leftOf(card)).right(rightOf(card)).bottom(bottomOf(card)).height(60);
    AnchorLayout::make(line).left(leftOf(card), 15).right(rightOf(card), -15).top(topOf(video)).height(1);
}
