/*
 * Adds a symbol's chart to a trade detail header, placed under a given view and sized by the
 * chart's own configuration.
 */
#include "TradeDetailHeader.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "tool/chart/view/KLineChartView.h"

namespace TradeDetailHeader {

KLineChartView *addChart(QWidget *header, QWidget *above, const QString &symbol)
{
    const KLineChartViewConfig config =
        KLineChartViewConfig::positionConfig(QSizeF(KitScreen::width(), KitScreen::height()));
    auto *chart = new KLineChartView(config, header);
    chart->setSymbolCode(symbol);
    // With no line types, at() would be out of range, so the chart is then placed without
    // requesting data.
    if (!chart->lineTypes().isEmpty())
        chart->requestKLineData(chart->lineTypes().at(chart->currentIndex()).type, 0);
    AnchorLayout::make(chart)
        .left(leftOf(header))
        .top(above ? bottomOf(above) : topOf(header))
        .size(config.frame.width(), config.frame.height());
    return chart;
}

} // namespace TradeDetailHeader
