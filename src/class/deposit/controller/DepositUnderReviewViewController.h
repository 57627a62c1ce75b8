#pragma once

#include "base/controller/BaseViewController.h"

// Where a paid web deposit leads until the order audit timeline exists: the order number and that the deposit is
// under review.
class DepositUnderReviewViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit DepositUnderReviewViewController(const QString &orderNo, QWidget *parent = nullptr);

    QString orderNo() const { return m_orderNo; }

protected:
    void viewDidLoad() override;

private:
    QString m_orderNo;
};
