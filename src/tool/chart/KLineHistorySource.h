#pragma once

#include "CommonKLineType.h"
#include "KLineDataModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Where a symbol chart gets its bar history: the API client in the app, a fake in tests.
class KLineHistorySource
{
public:
    // A running request; cancelling it means its completion may never come (the chart drops it anyway).
    class Task
    {
    public:
        virtual ~Task() = default;
        virtual void cancel() = 0;
    };
    // The bars, or nothing when the request failed (the client has told the user).
    using Completion = std::function<void(std::optional<QList<KLineDataModel>>)>;

    virtual ~KLineHistorySource() = default;
    // "/market/kLineByCurrentTradingDay" for the time line, "/market/kLine" otherwise; cursor sent only when > 0.
    virtual std::unique_ptr<Task> requestKLine(const QString &symbolCode, CommonKLineType type, double cursor,
                                               Completion completion) = 0;
};
