#pragma once

#include "CommonFrontConfigType.h"
#include "tool/shell/ShellApi.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One server-side text. The process-wide list holds one model per known text; it is filled once at start-up,
// and a lookup of a missing text fetches it.
class FrontConfigModel : public std::enable_shared_from_this<FrontConfigModel>
{
public:
    using List = std::vector<std::shared_ptr<FrontConfigModel>>;

    explicit FrontConfigModel(CommonFrontConfigType type)
        : type(type)
    {}

    std::optional<CommonFrontConfigType> type;
    std::optional<QString> response;
    std::shared_ptr<ShellTask> task;

    // Created on first access; creating it starts fetchAll.
    static const List &list();
    static void lookup(CommonFrontConfigType type, std::function<void(const std::optional<QString> &)> completion);
    void fetch(std::function<void()> completion = {});
    static void fetchAll(const List &list);
    // The entry of the app language ("zh-Hans" reads "zh"), else the "en" entry, else none.
    static std::optional<QJsonValue> localizedValue(const QJsonObject &map);

    // Drops the list so the next access builds and loads it again (tests).
    static void resetList();

private:
    QString key() const;
};
