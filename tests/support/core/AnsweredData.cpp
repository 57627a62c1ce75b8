/*
 * Unwraps broker answers for tests; listOf reads through dataOf, so both record the same failure.
 */
#include "AnsweredData.h"

#include "AwaitAnswer.h"
#include "network/CommonResponse.h"

#include <gtest/gtest.h>

QJsonValue dataOf(const ORVNetwork &target)
{
    const auto answer = awaitAnswer<CommonResponse>(target);
    // EXPECT does not stop the test, so an answer with another code still returns its data.
    EXPECT_TRUE(answer && answer->code == 200) << (answer ? answer->msg : QString()).toStdString();
    return answer ? answer->data.envelope.data : QJsonValue();
}

QJsonArray listOf(const ORVNetwork &target)
{
    const QJsonValue data = dataOf(target);
    // Data that is neither an array nor an object with "list" gives an empty array.
    return data.isArray() ? data.toArray() : data[QStringLiteral("list")].toArray();
}
