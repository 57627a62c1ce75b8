#pragma once

#include "AlertViews.h"
#include "base/controller/BaseViewController.h"

#include <QList>
#include <QPointer>

class QVBoxLayout;

// The alerts of one symbol: its prices, its alerts with a switch each, the add button and the way to all alerts.
class QuotationWarningViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit QuotationWarningViewController(QWidget *parent = nullptr);
    std::optional<QuotationSymbolModel> symbol;

    const QList<QuotationWarningModel> &rows() const { return m_rows; }
    void requestWarningList();
    void requestUpdateSwitch(const QuotationWarningModel &warning, bool on);
    void pushAddWarning();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void reloadRows();

    QuotationWarningHeaderView *m_header = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<QuotationWarningModel> m_rows;
    bool m_appeared = false;
};
