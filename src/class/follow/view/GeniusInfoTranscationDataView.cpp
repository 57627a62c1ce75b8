/*
 * Shows six figures of a master in a card, three in a grey box and three below it. The constructor
 * builds and places the cells with dashes in them; setInfo then replaces texts and colours and can
 * be called again with newer figures. The cells keep their size whatever the figures, so no new
 * layout pass is run.
 */
#include "GeniusInfoTranscationDataView.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Palette.h"

#include <QLabel>

GeniusInfoTranscationDataView::GeniusInfoTranscationDataView(QWidget *parent)
    : BaseView(parent)
{
    const double W = KitScreen::width();
    resize(int(W), int(kHeight));
    setBackgroundColor(Palette::background());
    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(15);
    // The shadow is drawn around the card, which is why the card is smaller than the view: it
    // keeps 15 free at each side, 5 above and 10 below.
    m_container->setShadow(Palette::grayGreen(), 15, QPointF(0, 3), 1);
    m_grayContainer = new KitView(m_container);
    m_grayContainer->setBackgroundColor(Palette::lightBackground());
    m_grayContainer->setCornerRadius(10);
    const QString dash = QStringLiteral("--");
    m_roi = FollowViewKit::makeValueCell(QStringLiteral("Genius_Profit_Rate"), m_grayContainer, dash);
    m_profit = FollowViewKit::makeValueCell(QStringLiteral("Genius_Profit_Amount"), m_grayContainer, dash);
    m_loss = FollowViewKit::makeValueCell(QStringLiteral("Genius_Loss_Amount"), m_grayContainer, dash);
    m_fans = FollowViewKit::makeValueCell(QStringLiteral("Genius_Fans_Number"), m_container, dash);
    m_follow = FollowViewKit::makeValueCell(QStringLiteral("Home_Follows_Number"), m_container, dash);
    m_order = FollowViewKit::makeValueCell(QStringLiteral("Genius_My_Follow_Publish"), m_container, dash);
    // Colours for the time before an info arrives; setInfo replaces them by the sign of each
    // amount.
    setLabelColor(m_profit->topLabel(), Palette::increase());
    setLabelColor(m_loss->topLabel(), Palette::decrease());

    AnchorLayout::make(m_container).left(leftOf(this), 15).top(topOf(this), 5).size(W - 30, kHeight - 15);
    AnchorLayout::make(m_grayContainer).left(leftOf(m_container), 15).top(topOf(m_container), 15).size(W - 60, 65);
    // Three cells and two gaps of 10 take W - 80 of the grey box's W - 60, so 10 stay free at each
    // end. At a width of 390 a cell is about 96.7 wide.
    const double w = (W - 100) / 3;
    TitleValueLabelView *top[] = {m_roi, m_profit, m_loss};
    TitleValueLabelView *bottom[] = {m_fans, m_follow, m_order};
    for (int i = 0; i < 3; ++i) {
        // Offsets from the centre: the middle cell sits on it, the outer ones w + 10 to either
        // side. The box is centred in the card, so both rows line up although they are anchored to
        // different views.
        AnchorLayout::make(top[i])
            .centerX(centerXOf(m_grayContainer), (i - 1) * (w + 10))
            .centerY(centerYOf(m_grayContainer))
            .size(w, 40);
        // This row starts at 15 + 65 + 8 = 88 in the card and ends at 128 of its 141.
        AnchorLayout::make(bottom[i])
            .centerX(centerXOf(m_container), (i - 1) * (w + 10))
            .top(bottomOf(m_grayContainer), 8)
            .size(w, 40);
    }
}

void GeniusInfoTranscationDataView::setInfo(const std::optional<GeniusInfoModel> &info)
{
    if (!info)
        return;
    const auto money = [](const QString &amount) {
        return formatAmountAsCurrency(amount, QStringLiteral("--"), QStringLiteral("$"));
    };
    // The percent sign is added only to a figure that is there: "12.5" becomes "12.5%", an empty
    // one becomes dashes without a sign.
    m_roi->topLabel()->setText(info->lastProfitPercent.isEmpty() ? QStringLiteral("--")
                                                                 : info->lastProfitPercent + u'%');
    m_profit->topLabel()->setText(money(info->totalProfit));
    m_loss->topLabel()->setText(money(info->lossProfit));
    // Colours go by the numbers in the info, not by the formatted texts, and zero takes the normal
    // text colour. They are set on each call, so a figure that changes sign does not keep its
    // earlier colour.
    setLabelColor(m_roi->topLabel(), FollowViewKit::signColor(info->lastProfitPercent, Palette::text()));
    setLabelColor(m_profit->topLabel(), FollowViewKit::signColor(info->totalProfit, Palette::text()));
    setLabelColor(m_loss->topLabel(), FollowViewKit::signColor(info->lossProfit, Palette::text()));
    m_fans->topLabel()->setText(QString::number(info->fansCount));
    m_follow->topLabel()->setText(QString::number(info->followPeopleCount));
    m_order->topLabel()->setText(QString::number(info->publishOrderCount));
}
