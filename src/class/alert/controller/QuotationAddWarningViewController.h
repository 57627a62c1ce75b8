#pragma once

#include "AlertViews.h"
#include "base/controller/BaseViewController.h"
#include "class/alert/model/QuotationAddWarningViewModel.h"

#include <memory>

class QuotationWarningAddView;

enum class QuotationWarningActionType { new_, change, delete_ };

// Adds an alert on a symbol, or changes or deletes one; closes itself once the server took it.
class QuotationAddWarningViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit QuotationAddWarningViewController(QWidget *parent = nullptr);
    std::shared_ptr<QuotationAddWarningViewModel> viewModel;
    bool changeFlag = false;

    void handleBottomAction(QuotationWarningActionType action);
    QuotationWarningAddView *form() const { return m_form; }

protected:
    void viewDidLoad() override;

private:
    void setupViews();
    void submit(QuotationWarningActionType action);

    QuotationWarningAddView *m_form = nullptr;
};
