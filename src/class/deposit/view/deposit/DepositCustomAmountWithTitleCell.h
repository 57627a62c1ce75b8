#pragma once

#include "class/deposit/view/deposit/DepositCustomAmountCell.h"

class QLabel;

// The amount row with its "Amount" title above the chips (the plain deposit page).
class DepositCustomAmountWithTitleCell : public DepositCustomAmountCell
{
    Q_OBJECT
public:
    explicit DepositCustomAmountWithTitleCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

protected:
    void setupUI() override;
    double gridTop() const override;

private:
    QLabel *m_titleLabel = nullptr;
};
