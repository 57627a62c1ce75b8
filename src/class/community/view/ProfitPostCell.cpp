/*
 * Shows one profit post as a card in a reusable table row. setupUI builds the widgets once, with
 * the anchors that do not depend on content; setModel stores the post, fills the labels and
 * remakes the anchors of the two text blocks whose widths follow their text. The button's action
 * reads the stored post when it is tapped, so it needs no rewiring when the row is filled again.
 */
#include "ProfitPostCell.h"

#include "CommunityViewKit.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/community/controller/CommunityNavigation.h"
#include "extension/TimeAgo.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>

#include <cmath>

ProfitPostCell::ProfitPostCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    // Called here and not left to the base constructor, where a virtual call would not yet reach
    // this class's setupUI.
    setupIfNeeded();
}

void ProfitPostCell::setupUI()
{
    m_container = CommunityViewKit::makeRowCard(this);
    m_container->setBackgroundColor(Palette::background());

    m_avatarImageV = new ImageView(m_container);
    m_avatarImageV->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_avatarImageV->setBackgroundColor(Palette::placeholderGray());
    m_avatarImageV->setCornerRadius(15);
    m_avatarImageV->setImageUrl(QString(), KitImage::named(QStringLiteral("icon_avatar_placeholder")));
    m_nickNameL = makeLabel(QString(), Fonts::system(14), Palette::text(), m_container);
    m_nickNameL->setWordWrap(false);
    m_contentV = new TitleValueLabelView(QString(), QString(), Palette::text(), Palette::subText(), Fonts::system(16),
                                         Fonts::system(12), 4, 0, Qt::AlignLeft | Qt::AlignVCenter,
                                         Qt::AlignLeft | Qt::AlignVCenter, m_container);
    // The profit colour is the scheme's gain colour when the row is made.
    m_profitV =
        new TitleValueLabelView(QString(), localized(QStringLiteral("Position_Profit")), Palette::increase(),
                                Palette::subText(), Fonts::din(16), Fonts::system(12), 4, 0,
                                Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter, m_container);
    m_line = new QWidget(m_container);
    m_line->setAutoFillBackground(true);
    QPalette linePalette = m_line->palette();
    linePalette.setColor(QPalette::Window, Palette::line());
    m_line->setPalette(linePalette);
    // The callback holds a guarded pointer, which turns null when the cell is destroyed, so a late
    // call ends at the check below.
    QPointer<ProfitPostCell> self(this);
    const QString copyTitle = localized(QStringLiteral("Btn_Copy"));
    m_copyB = themeButton(
        copyTitle, Fonts::system(12), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            // A row that has not been filled yet has no symbol to open, so the tap does nothing.
            if (!self || !self->m_model)
                return;
            if (const auto &open = CommunityNavigation::hooks().openSymbol)
                open(self->m_model->symbol);
        },
        13.5, m_container);
    m_copyB->setObjectName(QStringLiteral("copyButton"));
    // The width follows the translated title: an advance of 24.3 is rounded up to 25 and becomes
    // 65 with the 40 of padding.
    const double copyWidth = std::ceil(QFontMetricsF(Fonts::system(12)).horizontalAdvance(copyTitle)) + 40;
    m_timeL = makeLabel(QString(), Fonts::system(12), Palette::subText(), m_container);
    m_timeL->setWordWrap(false);

    AnchorLayout::make(m_avatarImageV).left(leftOf(m_container), 15).top(topOf(m_container), 15).size(30, 30);
    AnchorLayout::make(m_nickNameL)
        .left(rightOf(m_avatarImageV), 8)
        .centerY(centerYOf(m_avatarImageV))
        .rightAtMost(rightOf(m_container), -15);
    // The two blocks refer to each other on different axes: the profit takes its vertical centre
    // from the deal block, and the deal block takes its right limit from the profit.
    AnchorLayout::make(m_profitV).right(rightOf(m_container), -15).centerY(centerYOf(m_contentV)).height(42);
    AnchorLayout::make(m_contentV)
        .left(leftOf(m_container), 15)
        .top(bottomOf(m_avatarImageV), 12)
        .height(42)
        .rightAtMost(leftOf(m_profitV), -15);
    // In a row of kHeight 168 the card is 158 high. The line starts at 15 + 30 + 12 + 42 + 12 =
    // 111, and the button, 27 high and 10 from the bottom, starts at 121.
    AnchorLayout::make(m_line)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .top(bottomOf(m_contentV), 12)
        .height(std::max(1.0, Metrics::kOnePixel()));
    AnchorLayout::make(m_copyB).right(rightOf(m_container), -10).bottom(bottomOf(m_container), -10).size(copyWidth, 27);
    AnchorLayout::make(m_timeL)
        .left(leftOf(m_container), 15)
        .centerY(centerYOf(m_copyB))
        .rightAtMost(leftOf(m_copyB), -15);
}

void ProfitPostCell::setModel(const std::optional<ProfitPostModel> &model)
{
    // The previous post stays both on show and in m_model, so the button still matches what the
    // card displays.
    if (!model)
        return;
    m_model = model;
    m_avatarImageV->setImageUrl(model->profilePhoto, KitImage::named(QStringLiteral("icon_avatar_placeholder")));
    // The server's text as it is: no markup of its own.
    m_nickNameL->setTextFormat(Qt::PlainText);
    m_nickNameL->setText(model->nickname);
    m_nickNameL->adjustSize();
    m_profitV->topLabel()->setText(model->listProfitText());
    m_profitV->resize(m_profitV->sizeHint());
    // The block's width is fixed from its new size hint on each fill, because a reused row would
    // otherwise keep the width of the previous post's profit.
    AnchorLayout::remake(m_profitV)
        .right(rightOf(m_container), -15)
        .centerY(centerYOf(m_contentV))
        .size(m_profitV->sizeHint().width(), 42);
    m_contentV->topLabel()->setText(model->dealText());
    m_contentV->bottomLabel()->setText(model->priceText());
    // The profit is sized first since it limits this block. On a card 345 wide with a profit of
    // 80, the profit starts at 250, so the deal may reach 235 and gets at most 220.
    AnchorLayout::remake(m_contentV)
        .left(leftOf(m_container), 15)
        .top(bottomOf(m_avatarImageV), 12)
        .size(m_contentV->sizeHint().width(), 42)
        .rightAtMost(leftOf(m_profitV), -15);
    // The relative time is worked out at this moment; it does not advance by itself while the row
    // stays on show.
    m_timeL->setText(timeAgoText(model->closeSeconds()));
    m_timeL->adjustSize();
    // Applied last, once every label has its final size, so that all positions come from the same
    // post.
    AnchorLayout::of(m_container)->apply();
}
