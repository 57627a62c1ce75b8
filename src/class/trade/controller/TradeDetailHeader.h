#pragma once

#include <QString>

class KLineChartView;
class QWidget;

namespace TradeDetailHeader {
// The small chart of a detail screen for a symbol, loading its default period, placed under `above` in the header
// (at the top when above is nullptr).
KLineChartView *addChart(QWidget *header, QWidget *above, const QString &symbol);
} // namespace TradeDetailHeader
