#pragma once

#include "AlertViews.h"
#include "base/controller/BaseViewController.h"
#include "class/alert/model/QuotationAddWarningViewModel.h"

#include <memory>

class QButtonGroup;
class QLineEdit;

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

protected:
    void viewDidLoad() override;

private:
    void setupViews();
    QWidget *optionRow(const QString &name, const QList<QPair<QString, QString>> &options, const QString &selected,
                       std::function<void(const QString &code)> chosen);
    QWidget *priceRow();
    void step(int direction);
    void setPrice(const QString &price);
    void submit(QuotationWarningActionType action);

    QLineEdit *m_priceField = nullptr;
    int m_digits = 0;
};
