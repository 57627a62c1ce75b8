/*
 * Shows one symbol's quote data in a row and keeps it current from the shared socket. setModel
 * only stores the model, so refresh has to be called after it for the row to change. Ticks go
 * through applyHeaderTick together with m_model and lead to a refresh when it returns true; stale
 * changes lead to one regardless. refresh is the one place that fills the labels, and it takes its
 * data from m_model.
 */
#include "QuotationDetailHorizontalTopDataView.h"

#include "base/layout/AnchorLayout.h"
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
#include "quandel/QDLDeviceInfo.h"

#include <QLabel>

namespace {

// "Caption: value" with the value in the figure font.
QString captionLine(const char *key, const QString &value)
{
    // Caption and value end up in rich text, so both are escaped; otherwise a character such as <
    // would be read as markup.
    const QString caption = localized(QLatin1String(key)).toHtmlEscaped() + QStringLiteral(": ");
    if (value.isEmpty())
        return caption;
    // Both values go into a single arg call, so a place marker that happens to be inside one of
    // them is not replaced in turn.
    return caption + QStringLiteral("<span style=\"font-family:'%1'; font-weight:700\">%2</span>")
                         .arg(Fonts::din(12).family(), value.toHtmlEscaped());
}

} // namespace

QuotationDetailHorizontalTopDataView::QuotationDetailHorizontalTopDataView(QWidget *parent)
    : QWidget(parent)
{
    // The width comes from the screen's height because the row is meant for the turned screen.
    // With a height of 812 and a left inset of 44 it is 812 - 44 - 80 = 688.
    const double left = QDLDeviceInfo::safeAreaTopAdapter(15);
    setGeometry(int(left), 0, int(Metrics::kScreenHeight() - left - 80), 60);
    m_symbolView = new TitleValueLabelView(QString(), QString(), Palette::text(), Palette::subText(),
                                           Fonts::system(14, QFont::DemiBold), Fonts::system(12), 1, 0, Qt::AlignLeft,
                                           Qt::AlignLeft, this);
    m_currentPriceLabel = new QLabel(this);
    m_currentPriceLabel->setFont(Fonts::din(16));
    m_offsetView = new TitleValueLabelView(QString(), QString(), Palette::subText(), Palette::subText(), Fonts::din(12),
                                           Fonts::din(12), 3, 0, Qt::AlignLeft, Qt::AlignLeft, this);
    m_highLowView = new TitleValueLabelView(QString(), QString(), Palette::text(), Palette::text(), Fonts::system(12),
                                            Fonts::system(12), 3, 0, Qt::AlignLeft, Qt::AlignLeft, this);
    m_openCloseView = new TitleValueLabelView(QString(), QString(), Palette::text(), Palette::text(), Fonts::system(12),
                                              Fonts::system(12), 3, 0, Qt::AlignLeft, Qt::AlignLeft, this);
    // The format is set outright, since a caption without a value holds no tag for automatic
    // detection to go by.
    for (TitleValueLabelView *v : {m_highLowView, m_openCloseView}) {
        v->topLabel()->setTextFormat(Qt::RichText);
        v->bottomLabel()->setTextFormat(Qt::RichText);
    }
    m_hint = new QuotationReconnectingHint(ReconnectingHintView::Style::Compact, this);
    AnchorLayout::make(m_symbolView).left(leftOf(this)).centerY(centerYOf(this));
    // From here the blocks are chained leftwards from the right edge, each anchored to its right
    // neighbour. If the open/close block grows by 10, the blocks chained to it move 10 to the
    // left; the symbol block stays at the left edge.
    AnchorLayout::make(m_openCloseView).right(rightOf(this)).centerY(centerYOf(this));
    AnchorLayout::make(m_highLowView).right(leftOf(m_openCloseView), -25).centerY(centerYOf(this));
    AnchorLayout::make(m_offsetView).right(leftOf(m_highLowView), -25).centerY(centerYOf(this));
    AnchorLayout::make(m_currentPriceLabel).right(leftOf(m_offsetView), -25).centerY(centerYOf(this));
    AnchorLayout::make(m_hint).right(leftOf(m_currentPriceLabel), -8).centerY(centerYOf(this));
    // Registered after the labels exist, because the callbacks lead to refresh, which writes to
    // them.
    m_listener = QuotationSocket::shared().addListener(this);
}

void QuotationDetailHorizontalTopDataView::refresh()
{
    // Without a symbol the row keeps its earlier texts and colours.
    if (!m_model || !m_model->symbol)
        return;
    m_symbolView->topLabel()->setText(m_model->symbol->symbolCode);
    m_symbolView->bottomLabel()->setText(m_model->symbol->desc);
    m_currentPriceLabel->setText(m_model->symbol->bid);
    const QuotationDetailPriceChange change = QuotationDetailPriceChange::compute(m_model->symbol, m_model->detail);
    // Price, percentage and change share this one colour, so they turn grey together.
    const QColor color = QuotationDetailColors::priceColor(change.direction, isStale());
    QuotationDetailColors::setTextColor(m_currentPriceLabel, color);
    m_offsetView->topLabel()->setText(change.landscapePercent());
    m_offsetView->bottomLabel()->setText(change.landscapeChange());
    QuotationDetailColors::setTextColor(m_offsetView->topLabel(), color);
    QuotationDetailColors::setTextColor(m_offsetView->bottomLabel(), color);
    // Without a day summary these four lines keep what they showed before.
    if (const auto &detail = m_model->detail) {
        m_highLowView->topLabel()->setText(captionLine("Deal_Setting_Max", detail->h));
        m_highLowView->bottomLabel()->setText(captionLine("Deal_Setting_Min", detail->l));
        m_openCloseView->topLabel()->setText(captionLine("Deal_Today_Open", detail->o));
        m_openCloseView->bottomLabel()->setText(captionLine("Deal_Yesterday_Close", detail->c));
    }
    // New texts change the sizes the anchors work from, so the blocks are resized first and the
    // layout is applied afterwards.
    for (QWidget *v : {static_cast<QWidget *>(m_symbolView), static_cast<QWidget *>(m_currentPriceLabel),
                       static_cast<QWidget *>(m_offsetView), static_cast<QWidget *>(m_highLowView),
                       static_cast<QWidget *>(m_openCloseView)})
        v->adjustSize();
    AnchorLayout::of(this)->apply();
}

QString QuotationDetailHorizontalTopDataView::priceText() const
{
    return m_currentPriceLabel->text();
}

QString QuotationDetailHorizontalTopDataView::topText(int block) const
{
    // The array order gives the block numbers, and bottomText has to list the same order. A number
    // outside 0 to 2 gives an empty string.
    const TitleValueLabelView *views[3] = {m_offsetView, m_highLowView, m_openCloseView};
    return block >= 0 && block < 3 ? views[block]->topLabel()->text() : QString();
}

QString QuotationDetailHorizontalTopDataView::bottomText(int block) const
{
    const TitleValueLabelView *views[3] = {m_offsetView, m_highLowView, m_openCloseView};
    return block >= 0 && block < 3 ? views[block]->bottomLabel()->text() : QString();
}

QColor QuotationDetailHorizontalTopDataView::priceColor() const
{
    // Reads the palette role that setTextColor writes, so this is the colour of the last refresh
    // and not a new calculation.
    return m_currentPriceLabel->palette().color(QPalette::WindowText);
}

bool QuotationDetailHorizontalTopDataView::isStale() const
{
    return m_model && QuotationDetailColors::isStale(m_model->symbol);
}

void QuotationDetailHorizontalTopDataView::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    if (!m_model || !QuotationDetailRules::applyHeaderTick(*m_model, quote))
        return;
    refresh();
}

void QuotationDetailHorizontalTopDataView::quotationStaleChanged(const QString &, bool)
{
    // The arguments are not needed: refresh asks isStale again for the shown symbol, which handles
    // channel-wide and single-symbol changes alike.
    refresh();
}
