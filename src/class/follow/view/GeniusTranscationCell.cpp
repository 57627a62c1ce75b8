/*
 * Shows one order and keeps its figures current. setupUI registers the cell with the quotation
 * socket and builds the widgets; setModel stores the order and its mode; updateContent rewrites
 * the texts from that stored state. Incoming quotes and rates are offered to LiveTrade::apply
 * together with the stored order, and only a true answer leads to a redraw. Each change of content
 * therefore ends in updateContent, which also applies the anchors again.
 */
#include "GeniusTranscationCell.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/follow/controller/FollowNavigation.h"
#include "class/follow/model/FollowLive.h"
#include "class/follow/model/FollowTexts.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {
QString money(const QString &amount)
{
    return formatAmountAsCurrency(amount, QStringLiteral("--"), QStringLiteral("$"));
}
} // namespace

GeniusTranscationCell::GeniusTranscationCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void GeniusTranscationCell::setupUI()
{
    // A quote that arrives before the first setModel is harmless, since both callbacks check
    // m_order first.
    m_listener = QuotationSocket::shared().addListener(this);
    QWidget *content = contentView();
    const double W = KitScreen::width();
    m_titleLabel = makeLabel(QString(), Fonts::system(18, QFont::DemiBold), Palette::text(), content);
    m_titleLabel->setWordWrap(false);
    m_typeLabel =
        EdgeLabel::directionLabel(CommonTranscationType::buy(), localized(QStringLiteral("Deal_Buy")), content);
    m_copyButton = FollowViewKit::makeSmallThemeButton(QStringLiteral("Btn_Copy"), content);
    m_copyButton->setObjectName(QStringLiteral("geniusCopy"));
    // Reads m_order at the click, so a reused cell starts the copy of the order it shows now.
    connect(m_copyButton, &KitButton::clicked, this, [this] {
        if (m_order)
            FollowNavigation::startCopyOrder(*m_order);
    });
    m_timeLabel = makeLabel(QString(), Fonts::din(12), Palette::subText(), content);
    m_grayContainer = new KitView(content);
    m_grayContainer->setBackgroundColor(Palette::lightBackground());
    m_grayContainer->setCornerRadius(10);
    // The first three captions stay for good. The last three fit a latest order and are replaced
    // in updateContent, because history rows show other figures there.
    const QString captions[] = {QStringLiteral("Position_OpenPrice"),        QStringLiteral("Deal_Lot"),
                                QStringLiteral("Position_Profit"),           QStringLiteral("Position_OpenTime"),
                                QStringLiteral("Position_Detail_SLTPPrice"), QStringLiteral("Home_Follows_Number")};
    for (int i = 0; i < 6; ++i)
        m_views[i] = FollowViewKit::makeValueCell(captions[i], i < 3 ? m_grayContainer : content, QStringLiteral("--"));

    AnchorLayout::make(m_titleLabel).left(leftOf(content), 15).top(topOf(content), 28).height(22);
    AnchorLayout::make(m_typeLabel).left(rightOf(m_titleLabel), 8).centerY(centerYOf(m_titleLabel));
    AnchorLayout::make(m_copyButton)
        .right(rightOf(content), -15)
        .centerY(centerYOf(m_titleLabel))
        .height(27)
        .width(m_copyButton->sizeHint().width());
    // Takes the same place as the copy button; updateContent shows one and hides the other.
    AnchorLayout::make(m_timeLabel).right(rightOf(content), -15).centerY(centerYOf(m_titleLabel));
    AnchorLayout::make(m_grayContainer).left(leftOf(content), 15).top(bottomOf(m_copyButton), 12).size(W - 30, 65);
    const double w = (W - 70) / 3;
    for (int i = 0; i < 6; ++i) {
        AnchorLayout::Maker make = AnchorLayout::make(m_views[i]);
        make.size(w, 40);
        // Gives both rows the same three columns: cell 4 has column 1, like cell 1 above it.
        const int col = i % 3;
        if (i < 3)
            make.centerY(centerYOf(m_grayContainer));
        else
            make.top(bottomOf(m_grayContainer), 15);
        QWidget *holder = i < 3 ? static_cast<QWidget *>(m_grayContainer) : content;
        // The upper cells are measured from the gray box, which already starts 15 inside the
        // content, the lower ones from the content itself. The extra 15 lines them up, so the
        // first column begins 40 from the content's left edge in both rows.
        const double offset = i < 3 ? 0 : 15;
        if (col == 0)
            make.left(leftOf(holder), offset + 25);
        else if (col == 1)
            make.centerX(centerXOf(holder));
        else
            make.right(rightOf(holder), -(offset + 25));
    }
}

// Live prices are applied to the order stored here, so a later setModel starts again from whatever
// the caller passes in.
void GeniusTranscationCell::setModel(const FollowListModel &order, bool isLatest)
{
    m_order = order;
    m_isLatest = isLatest;
    updateContent();
}

void GeniusTranscationCell::updateContent()
{
    if (!m_order)
        return;
    const FollowListModel &m = *m_order;
    m_copyButton->setVisible(m_isLatest);
    m_timeLabel->setVisible(!m_isLatest);
    m_timeLabel->setText(m_isLatest ? QString()
                                    : FollowTexts::dateText(m.lastCloseTime, QStringLiteral("MM/dd HH:mm")));
    m_titleLabel->setText(m.symbol);
    EdgeLabel::updateDirection(m_typeLabel, m.isBuy() ? CommonTranscationType::buy() : CommonTranscationType::sell());
    // The text for buy and for sell can differ in width, so the label is refitted before the
    // anchors are applied below.
    m_typeLabel->sizeToFit();
    m_views[0]->topLabel()->setText(m.openPrice);
    m_views[1]->topLabel()->setText(m.lots());
    m_views[2]->topLabel()->setText(money(m.shownProfit()));
    const QString stops = m.sl + u'/' + m.tp;
    const QString copiers = QString::number(m.followPeopleCount);
    // Holds the caption as a key, which the loop below translates.
    struct Cell
    {
        const char *caption;
        QString value;
    };
    // History drops the open time, moves the other two figures one cell to the left and puts the
    // bonus last. Cell 4, for example, holds the stops of a latest order but the copiers of a past
    // one, so what valueView(3) to valueView(5) show depends on isLatest().
    const Cell tail[3] = {
        m_isLatest ? Cell{"Position_OpenTime", FollowTexts::dateText(m.openTime, QStringLiteral("MM/dd HH:mm"))}
                   : Cell{"Position_Detail_SLTPPrice", stops},
        m_isLatest ? Cell{"Position_Detail_SLTPPrice", stops} : Cell{"Home_Follows_Number", copiers},
        m_isLatest ? Cell{"Home_Follows_Number", copiers} : Cell{"Genius_Bonus_Amount", money(m.totalBonusProfit)}};
    for (int i = 0; i < 3; ++i) {
        m_views[3 + i]->bottomLabel()->setText(localized(QLatin1String(tail[i].caption)));
        // The width must stay equal to the cell width in setupUI, about 101.7 on a 375 screen, or
        // values would be fitted to the wrong space.
        FollowViewKit::setFittedValue(m_views[3 + i], tail[i].value, (KitScreen::width() - 70) / 3);
    }
    AnchorLayout::of(contentView())->apply();
}

// m_order is tested first because apply needs an order to work on. When apply returns false, the
// texts and the layout stay as they are.
void GeniusTranscationCell::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    if (m_order && LiveTrade::apply(*m_order, quote))
        updateContent();
}

// Takes the same path as a quote, so a rate too can redraw the whole cell.
void GeniusTranscationCell::didReceiveLatestRate(const LatestRateModel &rate)
{
    if (m_order && LiveTrade::apply(*m_order, rate))
        updateContent();
}
