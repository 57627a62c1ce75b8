#pragma once

#include "extension/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

namespace SymbolTerms {
struct Terms;
}
struct SandboxReply;
struct SandboxRequest;

// What the broker takes as a number from a request, one rule for every operation: a decimal text, finite, inside
// the range its kind allows: money to the cent, lots on the symbol's step, prices on the symbol's tick, ids, pages
// and counts as whole numbers. Anything else is refused with a message a user can read, and the operation it came
// with changes nothing.
namespace WireInput {

struct Checked
{
    Decimal value;
    // Empty when the text is taken.
    QString refusal;

    explicit operator bool() const { return refusal.isEmpty(); }
    // The refusal as the wire's error envelope.
    SandboxReply reply() const;
};

// A number a route reads, declared where the route is registered. The server reads and checks it before the
// handler runs and hands the handler the number (SandboxRequest::integer, decimal); a kind whose limits depend on
// the symbol or the channel is read here as a finite decimal and checked further in the handler by the readers
// below.
struct Param
{
    enum class Kind {
        Integer, // a whole number inside [low, high]: ids, pages, sizes, counts, a hook's times
        Amount,  // dollars above 0 to the cent; the channel's limits are the handler's
        Volume,  // lots above 0; the symbol's step and limits are the handler's
        Price,   // a price above 0; the symbol's tick and band are the handler's
        Stop,    // a stop level: absent, empty or 0 is none, else a price
        Choice,  // one of a set of texts, exactly as the app sends them; "" among them when it may be left out
    };
    QString name;
    Kind kind = Kind::Integer;
    qint64 low = 0;
    qint64 high = std::numeric_limits<qint64>::max();
    // Absent or empty: taken as this; without one the number is required.
    std::optional<qint64> fallback;
    // 0 stands for none (a stop left out, a hook's amount put back to nothing).
    bool zeroIsNone = false;
    QStringList choices;
    // What the user typed it as, for the messages of a price or a stop ("price", "stop loss").
    QString noun;

    bool required() const { return kind == Kind::Choice ? !choices.contains(QString()) : !zeroIsNone && !fallback; }

    static Param id(const QString &name) { return {name, Kind::Integer, 1}; }
    // A page number from 1, and a page size up to top; absent, each keeps its default.
    static Param page(const QString &name) { return {name, Kind::Integer, 1, 1'000'000, 1}; }
    static Param size(const QString &name, qint64 top, qint64 fallback)
    {
        return {name, Kind::Integer, 1, top, fallback};
    }
    static Param integer(const QString &name, qint64 low, qint64 high, std::optional<qint64> fallback = {})
    {
        return {name, Kind::Integer, low, high, fallback};
    }
    // Dollars; a hook's amount up to a top of its own, where 0 is nothing at all.
    static Param amount(const QString &name) { return {name, Kind::Amount}; }
    static Param hookAmount(const QString &name, qint64 top) { return {name, Kind::Amount, 0, top, {}, true}; }
    static Param volume(const QString &name) { return {name, Kind::Volume}; }
    static Param price(const QString &name)
    {
        return {name, Kind::Price, 0, std::numeric_limits<qint64>::max(), {}, false, {}, QStringLiteral("price")};
    }
    static Param stop(const QString &name, const QString &noun)
    {
        return {name, Kind::Stop, 0, std::numeric_limits<qint64>::max(), {}, true, {}, noun};
    }
    static Param stopLoss() { return stop(QStringLiteral("sl"), QStringLiteral("stop loss")); }
    static Param takeProfit() { return stop(QStringLiteral("tp"), QStringLiteral("take profit")); }
    // A text that is one of these; an empty one among them lets it be left out.
    static Param choice(const QString &name, QStringList choices)
    {
        return {name, Kind::Choice, 0, 0, {}, false, std::move(choices), {}};
    }
    // The side of an order or an alert.
    static Param side(const QString &name = QStringLiteral("direction"))
    {
        return choice(name, {QStringLiteral("BUY"), QStringLiteral("SELL")});
    }
    // A switch's state.
    static Param switchStatus(const QString &name = QStringLiteral("status"))
    {
        return choice(name, {QStringLiteral("ENABLE"), QStringLiteral("DISABLE")});
    }
    // A Boolean as the app sends it: true or false inside an encrypted query, 1 or 0 in a plain one.
    static Param flag(const QString &name)
    {
        return choice(name,
                      {QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("1"), QStringLiteral("0")});
    }
    // A hook's switch: on=1 or on=0, left out as each hook reads it.
    static Param hookSwitch(const QString &name = QStringLiteral("on"))
    {
        return choice(name, {QString(), QStringLiteral("1"), QStringLiteral("0")});
    }
};
using Params = QList<Param>;

// Reads every declared number and text of a request; the first refusal, when one is refused.
std::optional<SandboxReply> read(const Params &params, SandboxRequest &request);
// One declared number or text from its text: the value (a number; a text is checked only), or why it is refused.
Checked read(const Param &param, const QString &text);

// An amount of dollars inside [bottom, top]; an empty limit leaves that side open.
Checked amount(const QString &text, const QString &bottom = {}, const QString &top = {});
Checked amount(const Decimal &value, const QString &bottom = {}, const QString &top = {});
// An amount of a coin (a digital currency: "USDT"), to the coin's decimals and inside [bottom, top] of it; an empty
// limit leaves that side open.
Checked coins(const QString &text, int decimals, const QString &unit, const QString &bottom = {},
              const QString &top = {});
// A volume of the symbol's lots: on its step and inside its smallest and largest order.
Checked volume(const QString &text, const SymbolTerms::Terms &terms);
Checked volume(const Decimal &value, const SymbolTerms::Terms &terms);
// A price of a symbol: on its tick and no more than ten times where it trades (market); the messages call it what
// the user typed it as.
Checked price(const Decimal &value, const QString &tickSize, double market,
              const QString &noun = QStringLiteral("price"));
// A stop level: none (zero) or a price as above.
Checked stop(const Decimal &value, const QString &tickSize, double market, const QString &noun);
// A leverage among those offered.
Checked leverage(qint64 value, const QList<int> &offered);

} // namespace WireInput
