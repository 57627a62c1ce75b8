/*
 * Builds the portrait price header and keeps it in step with live quotes. The view works on its
 * own copy of the bundle: the host's data, live ticks and stale notices all end in refresh, which
 * writes the labels from that copy and then runs the layout again. A tick therefore has to reach
 * the bundle before refresh can show it. The text and colour getters read back from the widgets,
 * so they report what was last drawn, not what was last set.
 */
#include "QuotationDetailTopDataView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitImage.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/quotation/model/detail/QuotationDetailPriceChange.h"
#include "class/quotation/model/detail/QuotationDetailRules.h"
#include "class/quotation/view/QuotationReconnectingHint.h"
#include "class/quotation/view/detail/QuotationDetailColors.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QLabel>

QuotationDetailTopDataView::QuotationDetailTopDataView(QWidget *parent)
    : QWidget(parent)
{
    // The size comes first because setupUI derives the row width from width(). The listener is
    // added last, so a callback finds the labels already built.
    resize(int(Metrics::kScreenWidth()), 180);
    setupUI();
    m_listener = QuotationSocket::shared().addListener(this);
}

void QuotationDetailTopDataView::setupUI()
{
    m_titleView = new TitleValueLabelView(QString(), QString(), Palette::text(), Palette::subText(), Fonts::system(14),
                                          Fonts::system(13), 5, 0, Qt::AlignLeft, Qt::AlignLeft, this);
    m_closeView =
        new ImageTextView(KitImage::named(QStringLiteral("icon_quotation_closed")), QStringLiteral("Closed"),
                          ImageTextPosition::imageLeft, Palette::subText(), Fonts::system(13), 1, 10, 10, 3, 200, this);
    m_closeView->hide();
    m_currentPriceLabel = new QLabel(this);
    m_currentPriceLabel->setFont(Fonts::system(25, QFont::DemiBold));
    QuotationDetailColors::setTextColor(m_currentPriceLabel, Palette::subText());
    m_priceOffsetL = new QLabel(this);
    m_priceOffsetL->setFont(Fonts::system(14));
    QuotationDetailColors::setTextColor(m_priceOffsetL, Palette::subText());
    m_hint = new QuotationReconnectingHint(ReconnectingHintView::Style::Pill, this);
    // The index order, open, close, high, low, is shared with the values in refresh and with
    // rowValue; change one and the others must follow.
    const char *captions[4] = {"Position_OpenPrice", "Position_ClosePrice", "Deal_Setting_Max", "Deal_Setting_Min"};
    for (int i = 0; i < 4; ++i) {
        m_rows[i] = new HorizonalTitleValueView(
            localized(QLatin1String(captions[i])), QString(), true, Palette::subText(), Palette::text(),
            Fonts::system(14), Fonts::system(14), 5, Qt::AlignLeft, Qt::AlignRight, std::nullopt, std::nullopt, this);
    }

    // The title stops at least 90 short of the right edge, where the closed marker sits on the
    // same line.
    AnchorLayout::make(m_titleView).left(leftOf(this), 15).top(topOf(this), 12).rightAtMost(rightOf(this), -90);
    AnchorLayout::make(m_closeView).right(rightOf(this), -15).centerY(centerYOf(m_titleView));
    AnchorLayout::make(m_currentPriceLabel).left(leftOf(this), 15).height(30).top(bottomOf(m_titleView), 25);
    AnchorLayout::make(m_priceOffsetL).left(rightOf(m_currentPriceLabel), 25).bottom(bottomOf(m_currentPriceLabel));
    // Above the price row's right end, clear of the change figures however long they get.
    AnchorLayout::make(m_hint).right(rightOf(this), -15).bottom(topOf(m_currentPriceLabel), -2);
    // The 45 is two side margins of 15 and a gap of 15 between the columns: a width of 375 gives
    // rows of 165.
    const double rowWidth = (width() - 45) / 2.0;
    AnchorLayout::make(m_rows[0]).left(leftOf(this), 15).top(bottomOf(m_currentPriceLabel), 12).size(rowWidth, 18);
    AnchorLayout::make(m_rows[1]).left(leftOf(this), 15).top(bottomOf(m_rows[0]), 12).size(rowWidth, 18);
    AnchorLayout::make(m_rows[2]).right(rightOf(this), -15).top(topOf(m_rows[0])).size(rowWidth, 18);
    AnchorLayout::make(m_rows[3]).right(rightOf(this), -15).top(topOf(m_rows[1])).size(rowWidth, 18);
}

// Without a bundle nothing changes. Without a symbol the title and closed marker keep their last
// state, and without a detail the four row values do, while the price and change are computed in
// each case.
void QuotationDetailTopDataView::refresh()
{
    if (!m_model)
        return;
    if (const auto &symbol = m_model->symbol) {
        m_titleView->topLabel()->setText(symbol->symbolCode);
        m_titleView->bottomLabel()->setText(symbol->desc);
        m_closeView->setVisible(!symbol->tradeOpen);
    }
    const QuotationDetailPriceChange change = QuotationDetailPriceChange::compute(m_model->symbol, m_model->detail);
    const QColor color = QuotationDetailColors::priceColor(change.direction, isStale());
    m_currentPriceLabel->setText(change.price);
    QuotationDetailColors::setTextColor(m_currentPriceLabel, color);
    m_priceOffsetL->setText(change.portraitLine());
    QuotationDetailColors::setTextColor(m_priceOffsetL, color);
    if (const auto &detail = m_model->detail) {
        const QString values[4] = {detail->o, detail->c, detail->h, detail->l};
        for (int i = 0; i < 4; ++i)
            m_rows[i]->rightLabel()->setText(values[i]);
    }
    // These labels take their width from their text, and the change figure is anchored to the
    // price's right edge. Sizing first and applying the layout after moves it along when the price
    // grows or shrinks.
    m_titleView->adjustSize();
    m_currentPriceLabel->adjustSize();
    m_priceOffsetL->adjustSize();
    AnchorLayout::of(this)->apply();
}

QString QuotationDetailTopDataView::priceText() const
{
    return m_currentPriceLabel->text();
}

QString QuotationDetailTopDataView::changeText() const
{
    return m_priceOffsetL->text();
}

QColor QuotationDetailTopDataView::priceColor() const
{
    return m_currentPriceLabel->palette().color(QPalette::WindowText);
}

// Gives the value alone, without the caption; a row outside 0 to 3 gives an empty string.
QString QuotationDetailTopDataView::rowValue(int row) const
{
    return row >= 0 && row < 4 ? m_rows[row]->rightLabel()->text() : QString();
}

bool QuotationDetailTopDataView::isStale() const
{
    return m_model && QuotationDetailColors::isStale(m_model->symbol);
}

// Both arguments are ignored: refresh asks for the staleness of the view's own symbol, so a notice
// about another one just redraws the same state.
void QuotationDetailTopDataView::quotationStaleChanged(const QString &, bool)
{
    refresh();
}

bool QuotationDetailTopDataView::isClosedMarkerShown() const
{
    // isHidden tells whether the marker itself was hidden, so the answer holds even while the
    // header or its page is not on screen.
    return !m_closeView->isHidden();
}

void QuotationDetailTopDataView::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    // The rule's result decides whether a redraw is needed; a quote it turns down costs no layout
    // pass.
    if (!m_model || !QuotationDetailRules::applyHeaderTick(*m_model, quote))
        return;
    refresh();
}
