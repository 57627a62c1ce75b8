/*
 * Keeps each history request with its completion callback, so a test can answer in whatever order
 * and at whatever moment it likes.
 */
#pragma once

#include "tool/chart/KLineHistorySource.h"

#include <vector>

// Answers only when the test says so.
class FakeHistorySource : public KLineHistorySource
{
public:
    struct Request
    {
        QString symbol;
        CommonKLineType type;
        Completion completion;
    };
    class NoTask : public Task
    {
    public:
        // Cancelling does nothing, so a dropped request can still be answered late.
        void cancel() override {}
    };
    std::unique_ptr<Task> requestKLine(const QString &symbolCode, CommonKLineType type, double,
                                       Completion completion) override
    {
        requests.push_back(Request{symbolCode, type, std::move(completion)});
        return std::make_unique<NoTask>();
    }
    std::vector<Request> requests;
};
