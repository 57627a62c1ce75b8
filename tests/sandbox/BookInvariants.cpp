/*
 * Recomputes what a broker's book should hold and compares it with what the broker answers. The
 * checks read the answers as JSON text, the form a client gets, and return a gtest result whose
 * message names the figure that broke the rule. They change nothing in the book, so a test can
 * call them after each request and compare item counts before and after a refused one.
 */
#include "BookInvariants.h"

#include <QJsonObject>

#include <cmath>

namespace {

// Text such as "nan" or "inf" converts successfully, so the finite test is needed besides ok. A
// JSON value that is not a string reads as empty text and fails.
bool finiteText(const QJsonValue &value)
{
    bool ok = false;
    const double figure = value.toString().toDouble(&ok);
    return ok && std::isfinite(figure);
}

// A level's text: "" for none, else a finite price.
bool levelText(const QJsonValue &value)
{
    return value.toString().isEmpty() || finiteText(value);
}

} // namespace

::testing::AssertionResult booksHold(const TradeOperations &trade, const TradeOperations::Book &book)
{
    // The balance from the posts themselves, not from the ledger's own sum.
    qint64 cents = std::llround(Ledger::OpeningBalance * 100);
    // The opening entry is skipped because the sum already starts from the opening balance; cash
    // bonuses and cashback credits do not count towards the balance. Posts of +500 and -200 cents
    // beside a bonus of 1000 move the sum by 300.
    for (const Ledger::Entry &e : book.ledger->entries()) {
        if (!e.opening && e.kind != Ledger::Kind::CashBonus && e.kind != Ledger::Kind::CashbackCredit)
            cents += e.cents;
    }
    const QJsonObject capital = trade.capitalJson(book);
    if (capital.isEmpty())
        return ::testing::AssertionFailure() << "the capital holds a figure that is not a number";
    for (const char *key : {"balance", "equity", "floatProfitLoss", "margin", "freeMargin", "marginLevel"}) {
        if (!finiteText(capital.value(QLatin1String(key))))
            return ::testing::AssertionFailure()
                   << "capital " << key << " is " << capital.value(QLatin1String(key)).toString().toStdString();
    }
    // Rounding to whole cents removes floating-point error, so the two sums can be compared
    // exactly.
    const qint64 answered = std::llround(capital.value(QStringLiteral("balance")).toString().toDouble() * 100);
    if (answered != cents)
        return ::testing::AssertionFailure() << "balance " << answered << " cents, the posts add up to " << cents;
    // Both the stored figures and the answered texts are tested. Stop loss and take profit may be
    // empty in the answer, but profit and margin may not.
    for (const TradeOperations::Position &p : book.positions) {
        const QJsonObject json = trade.positionJson(p, book.leverage);
        if (!std::isfinite(p.openPrice) || !std::isfinite(p.volume) || !std::isfinite(p.sl) || !std::isfinite(p.tp) ||
            !finiteText(json.value(QStringLiteral("profit"))) || !finiteText(json.value(QStringLiteral("margin"))) ||
            !levelText(json.value(QStringLiteral("sl"))) || !levelText(json.value(QStringLiteral("tp"))))
            return ::testing::AssertionFailure() << "position " << p.orderId << " holds a figure that is not a number";
    }
    for (const TradeOperations::Pending &p : book.pendings) {
        if (!std::isfinite(p.pendingPrice) || p.pendingPrice <= 0 || !std::isfinite(p.volume) || !std::isfinite(p.sl) ||
            !std::isfinite(p.tp))
            return ::testing::AssertionFailure()
                   << "pending order " << p.orderId << " holds a figure that is not a number";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult marginCovered(const TradeOperations &trade, const TradeOperations::Book &book)
{
    const QJsonObject capital = trade.capitalJson(book);
    const double free = capital.value(QStringLiteral("freeMargin")).toString().toDouble();
    // An empty capital would read as a free margin of 0 and pass, so it is refused by itself. The
    // negated comparison also fails for NaN, which "free < 0" would let through.
    if (capital.isEmpty() || !(free >= 0))
        return ::testing::AssertionFailure() << "free margin " << free << " against margin "
                                             << capital.value(QStringLiteral("margin")).toString().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult aboveStopOut(const TradeOperations &trade, const TradeOperations::Book &book)
{
    const QJsonObject capital = trade.capitalJson(book);
    const double margin = capital.value(QStringLiteral("margin")).toString().toDouble();
    const double level = capital.value(QStringLiteral("marginLevel")).toString().toDouble();
    // With no margin held the level has nothing to measure, so it is not compared. A level that is
    // NaN fails, since its comparison is false.
    if (capital.isEmpty() || !(margin == 0 || level >= TradeOperations::StopOutLevel))
        return ::testing::AssertionFailure()
               << "margin level " << level << " % with " << book.positions.size() << " positions open";
    return ::testing::AssertionSuccess();
}

BookCounts BookCounts::of(const TradeOperations::Book &book)
{
    return {book.positions.size(), book.pendings.size(), book.ledger->entries().size()};
}

// gtest finds this function by argument lookup and uses it to print the counts when a comparison
// of them fails.
void PrintTo(const BookCounts &counts, std::ostream *out)
{
    *out << counts.positions << " positions, " << counts.pendings << " pending orders, " << counts.posts << " posts";
}
