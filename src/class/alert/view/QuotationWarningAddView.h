#pragma once

#include "base/view/BaseView.h"
#include "class/alert/model/QuotationAddWarningViewModel.h"

#include <memory>

class AmountAddOrMinusView;
class QLabel;
class QuotationAddWarningGridView;
class QuotationWarningHeaderView;

// The alert form: the symbol with its prices, the benchmark side, the comparison, the price stepper and the
// frequency. Every choice is written into the shared alert at once. The reference prices are filled once.
class QuotationWarningAddView : public BaseView
{
    Q_OBJECT
public:
    explicit QuotationWarningAddView(QWidget *parent = nullptr);

    std::shared_ptr<QuotationAddWarningViewModel> viewModel;

    // Builds the form for viewModel and sizes it to its fitted height.
    void setupUI();

    QuotationWarningHeaderView *header() const { return m_header; }
    AmountAddOrMinusView *editView() const { return m_editView; }
    QuotationAddWarningGridView *benchmarkBid() const { return m_benchmarkBid; }
    QuotationAddWarningGridView *benchmarkAsk() const { return m_benchmarkAsk; }
    QuotationAddWarningGridView *directionMore() const { return m_directionMore; }
    QuotationAddWarningGridView *directionLess() const { return m_directionLess; }
    QuotationAddWarningGridView *remindOnce() const { return m_remindOnce; }
    QuotationAddWarningGridView *remindPerDay() const { return m_remindPerDay; }
    QuotationAddWarningGridView *remindEveryTime() const { return m_remindEveryTime; }

private:
    void refreshViews();
    void refreshReferencePrices();
    QWidget *sectionHeader(const QString &key);
    QWidget *optionRow(const QString &name, double height);
    // Runs change on the alert while the form and the alert exist.
    std::function<void()> writer(std::function<void(QuotationWarningAddView *, QuotationWarningModel &)> change);

    QuotationWarningHeaderView *m_header = nullptr;
    AmountAddOrMinusView *m_editView = nullptr;
    QuotationAddWarningGridView *m_benchmarkBid = nullptr;
    QuotationAddWarningGridView *m_benchmarkAsk = nullptr;
    QuotationAddWarningGridView *m_directionMore = nullptr;
    QuotationAddWarningGridView *m_directionLess = nullptr;
    QuotationAddWarningGridView *m_remindOnce = nullptr;
    QuotationAddWarningGridView *m_remindPerDay = nullptr;
    QuotationAddWarningGridView *m_remindEveryTime = nullptr;
};
