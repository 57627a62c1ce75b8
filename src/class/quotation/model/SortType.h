#pragma once

#include <QString>

#include <optional>

// Sort order of the invitation cash list; the raw value goes to the server.
enum class SortType { desc, asc };

inline QString rawValue(SortType type)
{
    return type == SortType::desc ? QStringLiteral("LOST_DESC") : QStringLiteral("LOST_ASC");
}

inline std::optional<SortType> sortTypeFromRaw(const QString &raw)
{
    if (raw == QLatin1String("LOST_DESC"))
        return SortType::desc;
    if (raw == QLatin1String("LOST_ASC"))
        return SortType::asc;
    return std::nullopt;
}
