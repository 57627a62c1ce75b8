#pragma once

#include "SandboxServer.h"

#include <QHash>
#include <QSet>

class ApiOperations;
class MarketOperations;

// The symbol detail page's operations: the detail bundle, the per-symbol notification switches, the voucher lists,
// the symbol information rows (the live broadcasts are LiveOperations'). Switch states are kept per user and symbol.
class DetailOperations
{
public:
    DetailOperations(SandboxServer &server, const ApiOperations &api, const MarketOperations &market);

    // Symbols the demo user holds vouchers for (the voucher symbol list answers them in one category).
    static QStringList voucherSymbols() { return {QStringLiteral("XAUUSD")}; }
    // Whether the caller still holds a voucher to trade with (unset: always, while signed in).
    std::function<bool(const SandboxRequest &)> holdsVoucher;
    // The leverage of the caller's account, which the order sheets charge the margin at (unset: the opening one).
    std::function<int(const SandboxRequest &)> leverageOf;
    // Whether a symbol's switch of that type ("NEWS_ANALYSIS", "MARKET_FLUCTUATION") is on.
    bool isSymbolSwitchOn(const QString &symbolCode, const QString &type) const
    {
        return m_enabled.contains(symbolCode + u'/' + type);
    }
    // The symbol's trading information says its market is closed until nextOpenTime (seconds since 1970); the
    // quotes go on as before. An open market again with reopen.
    void closeMarket(const QString &symbolCode, double nextOpenTime) { m_closed.insert(symbolCode, nextOpenTime); }
    void reopen(const QString &symbolCode) { m_closed.remove(symbolCode); }

private:
    SandboxReply newDetail(const SandboxRequest &request) const;
    SandboxReply symbolSwitch(const SandboxRequest &request) const;
    SandboxReply updateSymbolSwitch(const SandboxRequest &request);
    SandboxReply voucherSymbolList(const SandboxRequest &request) const;
    SandboxReply voucherOrderPre(const SandboxRequest &request) const;
    SandboxReply symbolInfo(const SandboxRequest &request) const;

    const SandboxServer &m_server;
    const ApiOperations &m_api;
    const MarketOperations &m_market;
    // "symbolCode/TYPE" of the switches that are on.
    QSet<QString> m_enabled;
    QHash<QString, double> m_closed;
};
