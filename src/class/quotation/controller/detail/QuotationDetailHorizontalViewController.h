#pragma once

#include "base/controller/BaseViewController.h"

class KitButton;
class KLineChartView;
class QuotationDetailHorizontalIndicatorView;
class QuotationDetailHorizontalTopDataView;
class QuotationDetailViewModel;

// The full-screen landscape chart of one symbol: top data, a large chart with its own periods, the indicator column
// and a close button. It loads the symbol's detail itself and forgets its choices when closed. The phone window is
// turned to landscape while it shows.
class QuotationDetailHorizontalViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit QuotationDetailHorizontalViewController(QWidget *parent = nullptr);

    QString symbolCode;

    KLineChartView *chartView() const { return m_chartView; }
    QuotationDetailHorizontalTopDataView *dataView() const { return m_dataView; }
    QuotationDetailHorizontalIndicatorView *indicatorView() const { return m_indicatorView; }
    KitButton *closeButton() const { return m_closeButton; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void applyDetail();
    void close();

    KLineChartView *m_chartView = nullptr;
    QuotationDetailHorizontalTopDataView *m_dataView = nullptr;
    QuotationDetailHorizontalIndicatorView *m_indicatorView = nullptr;
    KitButton *m_settingButton = nullptr;
    KitButton *m_closeButton = nullptr;
    QuotationDetailViewModel *m_viewModel = nullptr;
    QSize m_portraitWindow;
};
