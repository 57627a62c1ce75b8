#pragma once

#include "SandboxServer.h"
#include "UserOperations.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

class ApiOperations;
class QuoteSimulator;

// The market side of the broker: the symbol catalogue, category lists and latest prices (taken from the quote
// simulator when one runs, so that lists and ticks agree), and the watch list, kept per user (signed-in users by
// their session, everyone else shares the guest list).
class MarketOperations
{
public:
    MarketOperations(SandboxServer &server, const ApiOperations &api, const QuoteSimulator *simulator = nullptr);

    struct Symbol
    {
        QString code;
        QString desc;
        QString category;
        int scale;
        QString tickSize;
        double price;  // reference mid when no simulator quotes it
        double spread; // in price units
        double perSecond; // a typical move of the live quotes in one second, in price units
    };
    struct Category
    {
        QString code;
        QString name;
    };
    static const QList<Category> &categories();
    static const QList<Symbol> &symbols();
    static QStringList defaultWatchList();
    // One symbol as the price and list replies carry it, at the simulator's current price.
    QJsonObject symbolJson(const Symbol &symbol) const;

    const QuoteSimulator *simulator() const { return m_simulator; }
    QStringList watchList(const QString &user) const { return m_watchLists.value(user, defaultWatchList()); }
    void setWatchList(const QString &user, const QStringList &codes) { m_watchLists.insert(user, codes); }
    // The demo user (the one the test hooks act on), and whom the lists of a request without a session belong to.
    static QString demoUser() { return QLatin1String(UserOperations::DemoUserId); }
    static QString guestUser() { return QString(); }

private:
    QString userOf(const SandboxRequest &request) const;
    QJsonArray symbolsJson(const QStringList &codes) const;

    SandboxReply categoryList(const SandboxRequest &request) const;
    SandboxReply symbolList(const SandboxRequest &request) const;
    SandboxReply symbolPrice(const SandboxRequest &request) const;
    SandboxReply getWatchList(const SandboxRequest &request) const;
    SandboxReply updateWatchList(const SandboxRequest &request);

    QJsonArray miniChart(const QString &code, qint64 nowMs) const;

    const ApiOperations &m_api;
    const QuoteSimulator *m_simulator;
    // Each symbol's mini chart but its newest minute, kept while that minute lasts and the past holds.
    struct MiniChart
    {
        qint64 minute = -1;
        int pastChanges = 0;
        QJsonArray finished;
    };
    mutable QHash<QString, MiniChart> m_miniCharts;
    QHash<QString, QStringList> m_watchLists;
};
