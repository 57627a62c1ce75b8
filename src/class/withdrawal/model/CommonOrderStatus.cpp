/*
 * Translates between server codes and statuses through one table, whose order must match the Value
 * enum because the index is the value.
 */
#include "CommonOrderStatus.h"

#include <array>

namespace {
constexpr std::array<const char *, 9> codes{"WAIT",   "ORDER",    "SUCCESS",     "FAIL",      "TIMEOUT",
                                            "CANCEL", "REFUNDED", "VERIFY_PASS", "PROCESSING"};
}

std::optional<CommonOrderStatus> CommonOrderStatus::fromRawValue(const QString &code)
{
    for (size_t i = 0; i < codes.size(); ++i) {
        // "SUCCESS" is found at index 2, which is success.
        if (code == QLatin1String(codes[i]))
            return CommonOrderStatus(Value(i));
    }
    return std::nullopt;
}

QString CommonOrderStatus::rawValue() const
{
    return QLatin1String(codes[size_t(m_value)]);
}
