#pragma once

#include <QList>
#include <QString>

#include <cmath>

// One user's money book. Every money event of the broker posts here, and every money figure it answers (the capital,
// the capital and bonus records, the cashback page, the invitation summary, what a withdrawal may take) is read from
// here, so that no two answers can disagree. Amounts are kept in whole cents.
class Ledger
{
public:
    enum class Kind {
        Deposit,          // a deposit arrived: the balance
        Withdrawal,       // a withdrawal was ordered: taken from the balance (a negative amount)
        WithdrawalReturn, // a withdrawal revoked, failed or refunded: given back
        TradeProfit,      // a position closed: its realised profit or loss
        Cash,             // a reward paid as cash into the balance (friends' cash, chests, sign-in, tasks)
        CashBonus,        // a cash bonus credited to the account (its "Bonus"), not part of the balance
        CashbackCredit,   // cashback earned: waits in the cashback pot until exchanged
        CashbackExchange, // the pot exchanged: leaves the pot, reaches the balance as cash
        Adjustment,       // the balance set by hand (a test's or a hook's)
    };
    struct Entry
    {
        qint64 id = 0;
        Kind kind = Kind::Adjustment;
        qint64 cents = 0;
        QString title;
        // The order, coupon or task the money came with.
        QString reference;
        qint64 time = 0;
        // Part of the account's past: counted in its records, already inside the opening balance.
        bool opening = false;
        // Cashback credits: where it came from ("DEPOSIT", "TRADE", "FRIEND"), when it expires and what is left.
        QString source;
        qint64 expireTime = 0;
        qint64 leftCents = 0;
        // Closed trades: the lots traded.
        double lots = 0;
    };

    static constexpr double OpeningBalance = 10000;
    // The most one event may move either way: far beyond any account, far inside what the sums of cents can hold.
    static constexpr double MaxAmount = 1e12;
    static bool fits(double amount) { return std::isfinite(amount) && std::abs(amount) <= MaxAmount; }

    // Posts an event of so many dollars (cut to cents) and answers the entry posted. An amount that does not fit
    // posts nothing and answers null, so no figure can turn into not-a-number or wrap, and the caller cannot take a
    // refused post for a done one.
    [[nodiscard]] Entry *post(Kind kind, double amount, const QString &title, const QString &reference = {},
                              qint64 time = 0);
    // Takes back every entry posted after the book held `count` entries: one event's later post was refused, so none
    // of its posts stand.
    void rollBack(qsizetype count);
    const QList<Entry> &entries() const { return m_entries; }
    QList<Entry> &entries() { return m_entries; }
    // Starts over with the opening balance and no events.
    void clear() { m_entries.clear(); }

    double balance() const;
    double cashBonus() const;
    // The sum of one kind of event.
    double total(Kind kind) const;
    bool has(Kind kind) const;
    // Posts what moves the balance to this figure; false when the figure does not fit.
    bool setBalance(double dollars);

    // The cashback pot: what is left of the credits that have not expired by then.
    double cashbackAvailable(qint64 now) const;
    // Everything the pot ever paid out into the balance.
    double cashbackExchanged() const;
    // Cashback earned from one source (or from every source but it, when `except`).
    double cashbackEarned(const QString &source, bool except = false) const;
    // Moves what the pot holds at that time into the balance; 0 when it holds nothing.
    double exchangeCashback(qint64 now);
    // Lots traded since that time, by the closes.
    double lotsSince(qint64 time) const;

    static qint64 centsOf(double dollars);
    static double dollarsOf(qint64 cents) { return double(cents) / 100; }
    // Dollars as the broker writes a decimal figure: "12.5", "25", "0".
    static QString text(double dollars);

private:
    QList<Entry> m_entries;
    qint64 m_nextId = 1;
};
