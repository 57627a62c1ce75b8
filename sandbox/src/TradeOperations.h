#pragma once

#include "Ledger.h"
#include "SandboxServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>

class ApiOperations;
class QuoteSimulator;

// The trading side of the broker, kept per user: one demo account with its balance, leverage, open positions and
// pending orders. Market orders fill at the simulator's current price (ask for a buy, bid for a sell) when the free
// margin covers them (code 803 otherwise); capital and positions are answered from that state at current prices, the
// margin at the account's leverage.
class TradeOperations
{
public:
    // userOf names the user of a request ("" when none is signed in).
    using UserOf = std::function<QString(const SandboxRequest &)>;
    TradeOperations(SandboxServer &server, const ApiOperations &api, const QuoteSimulator *simulator = nullptr,
                    UserOf userOf = {});

    static constexpr double StartBalance = Ledger::OpeningBalance;
    // An account's leverage until its user chooses another.
    static constexpr double Leverage = 100;

    struct Position
    {
        qint64 orderId = 0;
        QString symbol;
        bool buy = true;
        double volume = 0;
        double openPrice = 0;
        double openTime = 0;
        // Stop loss and take profit; 0 for none.
        double sl = 0, tp = 0;
        // Paid with a voucher: closed by its voucher order number, its loss is not the user's.
        QString voucherOrderNo;
        // The master order it copies ("" for the user's own order).
        QString copyId;
    };
    struct Pending
    {
        qint64 orderId = 0;
        QString symbol;
        bool buy = true;
        double volume = 0;
        double pendingPrice = 0;
        // 0 for none.
        double sl = 0, tp = 0;
        double time = 0;
        // The pending price stood above the fill price when placed: it triggers when the price rises to it.
        bool above = false;
    };
    // A pending order the broker cancelled itself, and why.
    struct CancelledPending
    {
        Pending order;
        QString reason;
        qint64 time = 0;
    };
    struct Book
    {
        // The user the account belongs to.
        QString user;
        QString accountId;
        // Empty: the simulator's ungrouped topics.
        QString groupId;
        // The account's money: its balance and cash bonus are the book's.
        Ledger *ledger = nullptr;
        // The identity review's state ("" until the user applies).
        QString identityStatus;
        // What the margin of every position is charged at.
        int leverage = int(Leverage);
        QList<Position> positions;
        QList<Pending> pendings;
        // The pending orders the broker cancelled when the market reached them, oldest first.
        QList<CancelledPending> pendingHistory;
    };

    // Told of every position the broker closes, with the closing price, the realised profit and the reason.
    std::function<void(const Book &book, const Position &position, double closePrice, double profit,
                       const QString &reason)>
        onClosed;
    // Told of every position a user's order opens (a market order or a voucher order), with the order's request.
    using OpenListener = std::function<void(const SandboxRequest &request, const Position &position)>;
    void listenToOpens(OpenListener listener) { m_openListeners.append(std::move(listener)); }
    void opened(const SandboxRequest &request, const Position &position) const
    {
        for (const OpenListener &listener : m_openListeners)
            listener(request, position);
    }

    // Current bid and ask of a symbol; nothing for an unknown one.
    std::optional<std::pair<double, double>> quote(const QString &symbol) const;
    // The simulator whose quotes the books fill at (none: the market's path).
    const QuoteSimulator *simulator() const { return m_simulator; }
    Book &book(const QString &user);
    // Plays the market since the last look at a book: pending orders whose price has been reached become positions
    // when the order rule takes them at it (else they are cancelled), positions whose stop loss or take profit has
    // been reached close into the balance, and while the margin level is under the stop-out level the position with
    // the largest loss closes at the market. Every answer about a book runs it first.
    void settle(Book &book);
    // An order as a road makes or changes it. A market or voucher order fills at the quote (a buy at the ask, a sell
    // at the bid); a pending order at its level, which is checked on the symbol's tick and band where it is placed or
    // moved, and taken as it stands where the market reaches it (its fill).
    enum class Road { Market, Voucher, Pending, Fill };
    struct Order
    {
        Road road = Road::Market;
        QString symbol;
        bool buy = true;
        Decimal volume;
        // A pending order's price.
        Decimal level;
        // 0 for none.
        Decimal sl, tp;
    };
    // The one rule every road that makes or changes an order passes: the volume on the symbol's terms, the price on
    // its tick and band, the stops on the right side of the price the order fills at (for a market order the price
    // it would close at now) and the free margin at that price covering its margin (803 otherwise). The refusal, or
    // nothing when the order is taken; `position` is then what it opens, or would open at its level, without an
    // order id or a time.
    std::optional<SandboxReply> refusal(const Book &book, const Order &order, Position &position) const;
    // An order as a market or pending request states it (the route has checked its fields).
    static Order orderOf(const SandboxRequest &r, Road road);
    static constexpr int InsufficientCode = 803;
    static QString insufficientMessage() { return QStringLiteral("Insufficient balance"); }
    // The margin level (equity over margin, in percent) under which the broker closes positions.
    static constexpr double StopOutLevel = 50;
    // Whether stops (0 for none) fit a price a position closes at: a buy's stop loss lies below it and its take
    // profit above; a sell the other way round.
    static bool stopsFit(bool buy, double price, double sl, double tp);
    // A price or stop level of a request, checked on the symbol's tick against where it trades.
    std::optional<double> checkedPrice(const SandboxRequest &request, const QString &key, const QString &symbol,
                                       SandboxReply &refusal) const;
    // A level as the lists answer it: at the symbol's digits, "" for none.
    static QString levelText(const QString &symbol, double level);
    // Whether a pending price lies closer to the market (the ask for a buy, the bid for a sell) than the symbol's
    // stop level allows; such an order is refused, on placing and on moving it.
    bool nearMarket(const QString &symbol, bool buy, double price) const;
    static QString nearMarketMessage() { return QStringLiteral("The pending price is too close to the market price"); }
    // The profit of a position at the current price, and an order id for a new order.
    double profitOf(const Position &position) const;
    // A position or a part of it closed with that profit: the profit posts to the book, and whoever listens hears of
    // it. False when the book refuses the profit (not a figure it can hold): nothing is posted or told, and the
    // caller keeps the position.
    [[nodiscard]] bool realise(Book &book, const Position &closed, double profit, const QString &reason);
    static QString unbookableMessage() { return QStringLiteral("This position cannot be closed at this price"); }
    qint64 nextOrderId() { return m_nextOrderId++; }
    // A position as the positions list answers it, at current prices, its margin at that leverage.
    QJsonObject positionJson(const Position &position, double leverage = Leverage) const;
    // An order's JSON with its symbol's terms added (contract size, stop level, profit currency and the profit
    // rates at the quote), as positions and pending orders carry them.
    static QJsonObject withTerms(QJsonObject order, const QString &symbol,
                                 std::optional<std::pair<double, double>> quote);
    // The figures of a book at current prices; nothing when one of them is not a finite number, which no answer
    // and no check may take for one.
    struct Capital
    {
        double balance = 0, cashBonus = 0, floating = 0, margin = 0, equity = 0, freeMargin = 0;
    };
    std::optional<Capital> capitalOf(const Book &book) const;
    // The capital of a book at current prices, as the capital operation answers it; empty when capitalOf is nothing.
    QJsonObject capitalJson(const Book &book) const;

private:
    SandboxReply guarded(const SandboxRequest &request, std::function<SandboxReply(Book &)> answer);
    double marginOf(const Position &position, double leverage) const;
    SandboxReply openOrder(const SandboxRequest &request, Book &book);
    SandboxReply addPending(const SandboxRequest &request, Book &book);
    // Takes a pending order out of the book into its history with the reason, and tells its user.
    void cancel(Book &book, qsizetype index, const QString &reason);
    // Closes the position with the largest loss at the market while the margin level is under the stop-out level.
    void stopOut(Book &book);

    const ApiOperations &m_api;
    const QuoteSimulator *m_simulator;
    UserOf m_userOf;
    QHash<QString, Book> m_books;
    QList<OpenListener> m_openListeners;
    qint64 m_nextOrderId = 7000001;
    int m_nextAccount = 81003471;
};
