#pragma once

#include "base/controller/BasePagingChildViewController.h"

#include <functional>

class KitButton;
class KLineChartView;
class QuotationDetailForecastView;

// The chart page of the symbol detail: the symbol's K-line chart, a full-screen button that opens the landscape
// page, and the forecast bar under the chart.
class QuotationDetailChartViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    using BasePagingChildViewController::BasePagingChildViewController;

    QString symbolCode;
    // Opens the landscape page for the symbol.
    std::function<void(const QString &symbolCode)> openLandscape;

    KLineChartView *chartView() const { return m_chartView; }
    QuotationDetailForecastView *forecastView() const { return m_forecastView; }
    KitButton *fullscreenButton() const { return m_fullscreenButton; }

protected:
    void viewDidLoad() override;

private:
    KLineChartView *m_chartView = nullptr;
    QuotationDetailForecastView *m_forecastView = nullptr;
    KitButton *m_fullscreenButton = nullptr;
};
