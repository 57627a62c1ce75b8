/*
 * Builds the chart page as one content widget that becomes the header of the page's table: the
 * K-line chart, a full-screen button laid over it and the forecast bar beneath. Everything is
 * created and placed once, when the view loads, from the frame in the chart configuration. The
 * symbol code must be set before that, because the first candle request goes out during loading.
 */
#include "QuotationDetailChartViewController.h"

#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/table/TableView.h"
#include "class/quotation/view/detail/QuotationDetailForecastView.h"
#include "extension/ui/Metrics.h"
#include "tool/chart/view/KLineChartView.h"
#include "tool/chart/view/YYKlineView.h"

#include <QPointer>

void QuotationDetailChartViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    const KLineChartViewConfig config =
        KLineChartViewConfig::detailConfig(QSizeF(Metrics::kScreenWidth(), Metrics::kScreenHeight()));
    auto *content = new QWidget;
    m_chartView = new KLineChartView(config, content);
    m_chartView->setSymbolCode(symbolCode);
    m_chartView->requestKLineData(m_chartView->lineTypes().at(m_chartView->currentIndex()).type, 0);

    m_fullscreenButton = new KitButton(content);
    m_fullscreenButton->setImage(KitImage::named(QStringLiteral("icon_quotation_fullscreen")));
    const QPointer<QuotationDetailChartViewController> self(this);
    connect(m_fullscreenButton, &KitButton::clicked, this, [self] {
        if (self && self->openLandscape)
            self->openLandscape(self->symbolCode);
    });
    m_forecastView = new QuotationDetailForecastView(content);

    const QRectF frame = config.frame;
    m_chartView->setGeometry(frame.toRect());
    // Left of the value axis, so that the axis' top price stays readable.
    const QWidget *engine = m_chartView->klineView();
    // Adding the frame's left edge and the engine's own offset turns the scroll view's width into
    // a position in the content. With the axis at 300, the button starts at 300 - 8 - 25 = 267 and
    // ends 8 short of the axis.
    const double axisLeft = frame.left() + engine->x() + m_chartView->klineView()->scrollViewWidth();
    m_fullscreenButton->setGeometry(int(axisLeft - 8 - 25), int(frame.top() + config.topAdditionHeight + 40 + 5), 25,
                                    25);
    m_forecastView->setGeometry(0, int(frame.bottom()), int(frame.width()), m_forecastView->height());
    // The content gets its full height, chart plus forecast bar, before it is handed over as the
    // table header.
    content->resize(int(frame.width()), int(frame.height()) + m_forecastView->height());
    orv_table()->setTableHeaderView(content);
}
