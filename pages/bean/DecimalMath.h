#pragma once

#include <QString>

#include <optional>

namespace lumen::DecimalMath {

// a - b of two decimal texts, exactly, in the shortest form ("12.5" - "2.5" = "10"); nothing when either is no
// number.
std::optional<QString> subtract(const QString &a, const QString &b);

} // namespace lumen::DecimalMath
