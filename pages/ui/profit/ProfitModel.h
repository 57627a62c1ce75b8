/*
 * Holds a post with optional fields, so that a missing value stays distinct from an empty text or
 * a zero.
 */
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumen {

// One profit post: a closed winning trade of another user.
struct ProfitModel
{
    std::optional<QString> closePrice;
    std::optional<qint64> closeTime;
    std::optional<QString> nickname;
    std::optional<QString> openDirection;
    std::optional<QString> openPrice;
    std::optional<QString> profilePhoto;
    std::optional<QString> profit;
    std::optional<QString> symbol;
    std::optional<QString> volume;

    static ProfitModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    // The comparison is case-sensitive, and a missing direction is not equal to the text, so it
    // gives false.
    bool isBuy() const { return openDirection == QStringLiteral("BUY"); }
};

} // namespace lumen
