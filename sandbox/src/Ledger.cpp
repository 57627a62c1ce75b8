/*
 * Keeps the account's money as a list of entries in whole cents and works out balance and totals
 * by summing them anew, so there is no running total to keep in step. post adds entries, rollBack
 * cuts off the newest, and exchangeCashback turns cashback credits into balance.
 */
#include "Ledger.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {
// A cashback credit stays out of the balance until it is exchanged; the CashbackExchange entry is
// what adds it.
bool movesBalance(Ledger::Kind kind)
{
    return kind != Ledger::Kind::CashBonus && kind != Ledger::Kind::CashbackCredit;
}
} // namespace

qint64 Ledger::centsOf(double dollars)
{
    return std::llround(dollars * 100);
}

QString Ledger::text(double dollars)
{
    QString figure = QString::number(dollarsOf(centsOf(dollars)), 'f', 2);
    while (figure.endsWith(u'0'))
        figure.chop(1);
    if (figure.endsWith(u'.'))
        figure.chop(1);
    return figure == QLatin1String("-0") ? QStringLiteral("0") : figure;
}

// Gives null when fits refuses the amount. The pointer leads into m_entries, so use it before the
// list changes again. expireTime, source and lots are not filled in here.
Ledger::Entry *Ledger::post(Kind kind, double amount, const QString &title, const QString &reference, qint64 time)
{
    if (!fits(amount))
        return nullptr;
    Entry entry;
    entry.id = m_nextId++;
    entry.kind = kind;
    entry.cents = centsOf(amount);
    entry.title = title;
    entry.reference = reference;
    entry.time = time > 0 ? time : QDateTime::currentMSecsSinceEpoch();
    entry.leftCents = kind == Kind::CashbackCredit ? entry.cents : 0;
    m_entries.append(entry);
    return &m_entries.last();
}

void Ledger::rollBack(qsizetype count)
{
    if (count >= 0 && count < m_entries.size())
        m_entries.resize(count);
}

double Ledger::balance() const
{
    qint64 cents = centsOf(OpeningBalance);
    for (const Entry &e : m_entries) {
        if (!e.opening && movesBalance(e.kind))
            cents += e.cents;
    }
    return dollarsOf(cents);
}

double Ledger::cashBonus() const
{
    return total(Kind::CashBonus);
}

double Ledger::total(Kind kind) const
{
    qint64 cents = 0;
    for (const Entry &e : m_entries) {
        if (e.kind == kind)
            cents += e.cents;
    }
    return dollarsOf(cents);
}

bool Ledger::has(Kind kind) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [kind](const Entry &e) { return e.kind == kind; });
}

bool Ledger::setBalance(double dollars)
{
    if (!fits(dollars))
        return false;
    // Books only the difference: going from 1000 to 950.25 posts -49.75.
    const qint64 change = centsOf(dollars) - centsOf(balance());
    return change == 0 || post(Kind::Adjustment, dollarsOf(change), QStringLiteral("Balance set"));
}

double Ledger::cashbackAvailable(qint64 now) const
{
    qint64 cents = 0;
    for (const Entry &e : m_entries) {
        if (e.kind == Kind::CashbackCredit && e.expireTime > now)
            cents += e.leftCents;
    }
    return dollarsOf(cents);
}

double Ledger::cashbackExchanged() const
{
    return total(Kind::CashbackExchange);
}

double Ledger::cashbackEarned(const QString &source, bool except) const
{
    qint64 cents = 0;
    for (const Entry &e : m_entries) {
        // With except false only the named source counts, with true only the others. It sums
        // cents, not leftCents, so exchanged and expired credits count too.
        if (e.kind == Kind::CashbackCredit && (e.source == source) != except)
            cents += e.cents;
    }
    return dollarsOf(cents);
}

double Ledger::exchangeCashback(qint64 now)
{
    const double available = cashbackAvailable(now);
    // Posting comes first, so a refused entry leaves the credits whole. With 5 and 2.5 still valid
    // and 1 expired, 7.5 is posted and just those two are emptied, so a repeated call returns 0.
    if (available <= 0 || !post(Kind::CashbackExchange, available, QStringLiteral("Cashback exchange"), {}, now))
        return 0;
    for (Entry &e : m_entries) {
        if (e.kind == Kind::CashbackCredit && e.expireTime > now)
            e.leftCents = 0;
    }
    return available;
}

double Ledger::lotsSince(qint64 time) const
{
    double lots = 0;
    for (const Entry &e : m_entries) {
        if (e.kind == Kind::TradeProfit && e.time >= time)
            lots += e.lots;
    }
    return lots;
}
