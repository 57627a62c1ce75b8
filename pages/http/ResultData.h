#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace lumen {

// The API's envelope as the pages read it.
struct ResultData
{
    static constexpr int success = 200;
    static constexpr int loginExpired = 402;
    static constexpr int badFormat = -99;
    static constexpr int requestError = -100;

    int code = requestError;
    QString msg;
    QJsonValue data;

    // What a request decodes its data into: a success whose data has another shape is a format error, as the app's
    // client treats it. Absent or null data fits every shape (nothing to show).
    enum class Shape { any, object, list };
    static bool fits(const QJsonValue &data, Shape shape);

    static ResultData formatError();
    static ResultData error();
    // Nothing when "code" is no integer or "msg" no text.
    static std::optional<ResultData> fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// One page of a paged list inside an envelope's data.
struct ResultPageData
{
    bool haveNext = false;
    std::optional<qint64> totalRecords;
    QJsonArray list;
    static std::optional<ResultPageData> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
};

struct ConfigChildText
{
    std::optional<QString> key;
    std::optional<QString> locale;
    std::optional<QString> value;
    static ConfigChildText fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// The server texts of "/front/common/text".
struct ConfigText
{
    std::optional<QList<ConfigChildText>> list;
    static ConfigText fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    std::optional<QString> valueOf(const QString &key) const;
};

} // namespace lumen
