#pragma once

#include "network/ORVNetwork.h"
#include "network/ORVNetworkProvider.h"

#include <QTest>

#include <memory>
#include <optional>

// What the request road handed one request's handler.
template <typename T> struct RoadAnswer
{
    ResponseData<T> data;
    qint64 code = 0;
    QString msg;
};

// Sends one request through the real road and waits for its answer; nothing when none came in time. The answer
// lands in state the request shares, so one that comes after the wait gave up writes into nothing that is gone (a
// slow run, say under the sanitizers, must fail the test, not write into a returned stack frame).
template <typename T> std::optional<RoadAnswer<T>> awaitAnswer(const ORVNetwork &target, int timeoutMs = 15000)
{
    auto got = std::make_shared<std::optional<RoadAnswer<T>>>();
    ORVNetworkProvider::request<T>(target, [got](const ResponseData<T> &data, qint64 code, const QString &msg) {
        *got = RoadAnswer<T>{data, code, msg};
    });
    if (!QTest::qWaitFor([&got] { return got->has_value(); }, timeoutMs))
        return std::nullopt;
    return *got;
}
