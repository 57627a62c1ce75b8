#pragma once

#include "WithdrawalEpayType.h"

#include <QString>

#include <functional>
#include <memory>

// One row of a beneficiary form. The form's row list and the cell showing the row share one object; the cell
// reports edits through valueChangedBlock and never writes into the row.
struct WithdrawalFillInfoCellModel
{
    QString text;
    QString placeholder;
    QString tip;
    bool canEdit = true;
    std::function<void(const QString &)> valueChangedBlock;
    std::function<void()> didSelectedBlock;
    double widthScale = 1.0;
    WithdrawalEpayType type = WithdrawalEpayType::idType;
    WithdrawalEpayCellType cellType = WithdrawalEpayCellType::normal;
    bool showArrow = false;
};

using WithdrawalFillRow = std::shared_ptr<WithdrawalFillInfoCellModel>;
