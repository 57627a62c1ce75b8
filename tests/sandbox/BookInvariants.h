#pragma once

#include "TradeOperations.h"

#include <gtest/gtest.h>

// What every book of the broker holds after any request: its balance is the opening balance plus what was posted,
// and every figure of its capital, of every position and of every pending order is a finite number. Call it after
// each request a test sends.
::testing::AssertionResult booksHold(const TradeOperations &trade, const TradeOperations::Book &book);

// The broker's margin after a request it took at a quote that has not moved since: the free margin is never below
// zero, whatever the request made or changed.
::testing::AssertionResult marginCovered(const TradeOperations &trade, const TradeOperations::Book &book);
// The broker's margin after a settle: the margin level is at least the stop-out level, or no position holds margin.
::testing::AssertionResult aboveStopOut(const TradeOperations &trade, const TradeOperations::Book &book);

// What a refused request must leave as it was: the positions, the pending orders and the posts of a book.
struct BookCounts
{
    qsizetype positions = 0;
    qsizetype pendings = 0;
    qsizetype posts = 0;

    static BookCounts of(const TradeOperations::Book &book);
    friend bool operator==(const BookCounts &, const BookCounts &) = default;
};
void PrintTo(const BookCounts &counts, std::ostream *out);
