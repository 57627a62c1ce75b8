#pragma once

#include "network/JsonModel.h"
#include "network/ResponseTypes.h"

#include <optional>

// Where the beneficiary check of a channel leads: the confirm page with the kept record, the form (empty, or
// filled from the record the server sent with 1001/1002), or nowhere (the request layer has shown the error).
namespace WithdrawalBeneficiaryCheck {

enum class Next { confirm, form, nothing };

template <typename T> struct Route
{
    Next next = Next::nothing;
    std::optional<T> record;
};

inline constexpr qint64 IncompleteCode = 1001;
inline constexpr qint64 OutdatedCode = 1002;

template <typename T> Route<T> route(const ResponseData<T> &data, qint64 code)
{
    using Kind = typename ResponseData<T>::Kind;
    if (code == CommonResponse::SuccessCode) {
        if (data.kind == Kind::Model && data.model)
            return {Next::confirm, data.model};
        return {Next::form, std::nullopt};
    }
    if (code == IncompleteCode || code == OutdatedCode) {
        if (data.data.isObject())
            return {Next::form, JsonModel::fromJson<T>(data.data.toObject())};
        return {Next::form, std::nullopt};
    }
    return {};
}

} // namespace WithdrawalBeneficiaryCheck
