#pragma once

#include "network/JsonModel.h"

#include <optional>

// An optional nested record of the mapper: absent (or null) in the JSON leaves it absent. Found by argument-dependent
// lookup from the mapper for records declared in the global namespace.
template <JsonModel::Mappable M> bool read(const QJsonValue &json, std::optional<M> &out)
{
    if (json.isNull() || json.isUndefined())
        return true;
    M model{};
    if (!JsonModel::read(json, model))
        return false;
    out = std::move(model);
    return true;
}

template <JsonModel::Mappable M> QJsonValue write(const std::optional<M> &model)
{
    return model ? QJsonValue(JsonModel::toJson(*model)) : QJsonValue(QJsonValue::Undefined);
}
