#pragma once

#include "base/controller/BaseNormalPagingViewController.h"

#include <QPointer>
#include <QVariantMap>

class KitButton;
class QuotationDetailChartViewController;
class QuotationDetailLiveView;
class QuotationDetailTopDataView;
class QuotationDetailTranscationOperationView;
class QuotationDetailViewModel;
class QuotationSelectView;
class BasePagingChildViewController;

// The portrait page of one trading symbol: the header with the live top data, the chart, market analysis and copy
// trading pages under a pinned segment bar, the trade bar at the bottom and the symbol switcher over everything.
// It loads its data once, through its view model; a failed load keeps the error state with a retry.
class QuotationDetailViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit QuotationDetailViewController(QWidget *parent = nullptr);
    ~QuotationDetailViewController() override;

    QString symbolCode;

    QuotationDetailViewModel *viewModel() const { return m_viewModel; }
    QuotationDetailChartViewController *chart() const { return m_chart; }
    QuotationDetailTopDataView *topDataView() const { return m_topDataView; }
    QuotationDetailLiveView *liveView() const { return m_liveView; }
    QuotationDetailTranscationOperationView *operationView() const { return m_operationView; }
    QuotationSelectView *selectView() const { return m_selectView; }
    KitButton *switcherButton() const { return m_expandB; }
    KitButton *starButton() const { return m_starB; }

    void showSwitcher();
    // The more-actions sheet and its actions.
    void showMoreSheet();
    void toggleFloatingWindow(bool close);
    void updateFluctuationSwitch(bool on);
    void showFluctuationOffTip();
    void shareSymbol();
    KitButton *moreButton() const { return m_moreB; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool shouldInterceptBack() override { return true; }
    void interceptedBack() override { backAction(); }
    // A drag that starts on the chart scrolls its bars: it neither leaves the page nor turns it.
    bool gestureRecognizerShouldBegin(PanGesture *gesture) override;
    void viewDidDisappear(bool animated) override;

private:
    void setupNavigation();
    void setupChildren();
    void setupBottom();
    void setupHeader();
    void dataArrived();
    void chooseSymbol(const QString &code);
    void layoutBottom();
    bool startsOnChart(QPoint globalPos) const;
    // "symbolCode" and "status" (the switch status's raw text) of the subscription notice.
    void analysisSubscriptionChanged(const QVariantMap &userInfo);

    QuotationDetailChartViewController *m_chart = nullptr;
    BasePagingChildViewController *m_analysis = nullptr;
    BasePagingChildViewController *m_follow = nullptr;
    QuotationDetailViewModel *m_viewModel = nullptr;
    QuotationDetailTopDataView *m_topDataView = nullptr;
    QuotationDetailLiveView *m_liveView = nullptr;
    QuotationDetailTranscationOperationView *m_operationView = nullptr;
    QuotationSelectView *m_selectView = nullptr;
    KitButton *m_expandB = nullptr;
    KitButton *m_starB = nullptr;
    KitButton *m_moreB = nullptr;
    bool m_built = false;
};
