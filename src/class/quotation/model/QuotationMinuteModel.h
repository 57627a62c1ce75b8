#pragma once

#include "network/JsonModel.h"

#include <QString>

// One recent minute bar of a symbol; the mini price line reads only the closes.
struct QuotationMinuteModel
{
    QString c;
    QString h;
    QString l;
    QString o;
    double t = 0;

    static auto jsonFields()
    {
        return std::make_tuple(
            JsonModel::field("c", &QuotationMinuteModel::c), JsonModel::field("h", &QuotationMinuteModel::h),
            JsonModel::field("l", &QuotationMinuteModel::l), JsonModel::field("o", &QuotationMinuteModel::o),
            JsonModel::field("t", &QuotationMinuteModel::t));
    }
    bool operator==(const QuotationMinuteModel &) const = default;
};
