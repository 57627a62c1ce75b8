#pragma once

#include "network/model/TranscationSubmitModel.h"

#include <QList>
#include <QString>

#include <optional>

struct VouchersInfoModel;

// What an accepted close did to the position: gone (the whole volume, compared as numbers) or what remains.
struct CloseResult
{
    bool whole = true;
    QString remaining;
};
// No lots: the whole volume.
CloseResult closeResult(const QString &volume, const std::optional<QString> &lots);

// One row of the deal-success popup.
struct DealSuccessRow
{
    QString title;
    QString desc;
};
QList<DealSuccessRow> dealSuccessRows(const TranscationSubmitModel &model);
QList<DealSuccessRow> voucherDealSuccessRows(const TranscationSubmitModel &model, const VouchersInfoModel &voucher);
