/*
 * Lays out one history row and fills it from a stored model. setupUI() creates the views with
 * empty values and declares their constraints; setModel() only stores the trade, and configure()
 * then writes the texts and applies the layout. The constructor creates no views, so setupUI()
 * must have run before configure() is called with a model.
 */
#include "TradeHistoryListCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {
TitleValueLabelImageView *figureView(const QString &caption, QWidget *parent)
{
    // The value starts empty and is written by configure() through topLabel(); the caption below
    // it is fixed here.
    return new TitleValueLabelImageView(QString(), caption, Palette::text(), Palette::subText(), Fonts::din(14),
                                        Fonts::system(12), 4, 0, {}, {}, false, parent);
}
} // namespace

TradeHistoryListCell::TradeHistoryListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void TradeHistoryListCell::setupUI()
{
    QWidget *content = contentView();
    m_header = TradeViewKit::makeRowHeader(content, true);
    m_containerView = TradeViewKit::makeRowPanel(content);
    m_openPriceView = figureView(localized(QStringLiteral("Deal_Success_OpenPrice")), m_containerView);
    m_openPriceView->setObjectName(QStringLiteral("openPrice"));
    m_closedPriceView = figureView(localized(QStringLiteral("Position_ClosePrice")), m_containerView);
    m_closedPriceView->setObjectName(QStringLiteral("closePrice"));
    // Despite the member's name, this view holds the close time, in its caption as well as in its
    // value.
    m_openTimeView = new TitleValueLabelView(QString(), localized(QStringLiteral("Position_CloseTime")),
                                             Palette::text(), Palette::subText(), Fonts::din(14), Fonts::system(12), 4,
                                             0, Qt::AlignLeft, Qt::AlignLeft, m_containerView);
    m_openTimeView->setObjectName(QStringLiteral("closeTime"));
    // Comes last because the constraints refer to the header labels, the panel and the three views
    // made above.
    layoutViews();
}

void TradeHistoryListCell::layoutViews()
{
    using A = AnchorLayout::Attr;
    QWidget *content = contentView();
    // The 70 is the panel's two 15 margins, 10 inside each of its edges and two gaps of 10. On a
    // 375 wide screen 305 remain: 76.25 for each price and 152.5 for the time, which fill the
    // panel exactly.
    const double inner = Metrics::kScreenWidth() - 70;
    // This row's header labels keep fixed heights (the tag is a little taller than in the Trade tab's rows).
    AnchorLayout::make(m_header.titleLabel).height(25);
    AnchorLayout::make(m_header.lotsLabel).height(20);
    AnchorLayout::make(m_header.typeLabel).height(20);
    AnchorLayout::make(m_header.amountLabel).height(25);
    // In a row of kRowHeight the panel is 154 - 62 - 28 = 64 high, which leaves 12 above and below
    // the 40 high figures.
    AnchorLayout::make(m_containerView)
        .left({content, A::Left}, 15)
        .right({content, A::Right}, -15)
        .top({content, A::Top}, 62)
        .bottom({content, A::Bottom}, -28);
    AnchorLayout::make(m_openPriceView)
        .left({m_containerView, A::Left}, 10)
        .centerY({m_containerView, A::CenterY})
        .width(inner / 4)
        .height(40);
    AnchorLayout::make(m_closedPriceView)
        .left({m_openPriceView, A::Right}, 10)
        .centerY({m_containerView, A::CenterY})
        .width(inner / 4)
        .height(40);
    // Anchored to the right edge, so the time keeps its place even if the price columns change
    // width.
    AnchorLayout::make(m_openTimeView)
        .right({m_containerView, A::Right}, -10)
        .centerY({m_containerView, A::CenterY})
        .width(inner / 2)
        .height(40);
}

void TradeHistoryListCell::configure()
{
    // Without a model the texts of the previous fill stay as they are; nothing is cleared.
    if (!m_model)
        return;
    const ClosePositionModel &m = *m_model;
    TradeViewKit::fillRowHeader(m_header, m.symbol, m.volume, m.isBuy());
    // The amount's text and its profit flag both come from the same profit string, so a zero
    // profit is passed as not profitable.
    TradeViewKit::setRowAmount(m_header, prefixedAmount(m.profit, QStringLiteral("$")), m.isProfitable());
    m_openPriceView->topLabel()->setText(m.openPrice);
    m_closedPriceView->topLabel()->setText(m.closePrice);
    // No zone is passed, so the time is shown in the system's zone.
    m_openTimeView->topLabel()->setText(TradeHistoryText::dateTime(m.closeTime));
    // The new texts can change the labels' widths, so their size hints are announced as changed
    // before the layout is applied. The casts give the list one element type, as typeLabel is an
    // EdgeLabel.
    for (QWidget *w : {static_cast<QWidget *>(m_header.titleLabel), static_cast<QWidget *>(m_header.lotsLabel),
                       static_cast<QWidget *>(m_header.typeLabel), static_cast<QWidget *>(m_header.amountLabel)})
        w->updateGeometry();
    // The content goes first because it gives the panel its frame; the figures are then centred
    // within that frame.
    AnchorLayout::of(contentView())->apply();
    AnchorLayout::of(m_containerView)->apply();
}
