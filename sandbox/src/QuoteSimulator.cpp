#include "QuoteSimulator.h"

#include "KLineHistory.h"
#include "MarketOperations.h"
#include "StompBroker.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

QuoteSimulator::QuoteSimulator(StompBroker *broker, quint32 seed)
    : QObject(broker)
    , m_broker(broker)
    , m_random(seed)
{
    // Every listed symbol moves, from where its history stands.
    const qint64 now = KLineHistory::now();
    for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
        const double mid = KLineHistory::priceAt(s.code, now) + s.spread / 2;
        m_instruments.push_back({s.code, s.category.toLower(), mid, s.scale, s.spread, mid, s.perSecond, {}, 0});
    }
    // The exchange rates begin where their pairs' quotes do.
    for (const char *code : {"EURUSD", "GBPUSD", "USDJPY", "AUDUSD"}) {
        const Instrument &pair = *instrument(QLatin1String(code));
        m_rates.push_back({pair.symbol, pair.mid, pair.decimals, pair.mid});
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, &QuoteSimulator::timerFired);
}

void QuoteSimulator::start(int intervalMs, int rateEveryTicks)
{
    m_rateEveryTicks = std::max(1, rateEveryTicks);
    m_intervalMs = std::max(1, intervalMs);
    m_since.start();
    m_timerTicks = 0;
    m_timer.start(m_intervalMs);
}

void QuoteSimulator::timerFired()
{
    // A long stall is not made up in one burst: at most this many ticks go out at once.
    constexpr qint64 maxBurst = 20;
    const qint64 due = m_since.elapsed() / m_intervalMs;
    const qint64 count = std::clamp<qint64>(due - m_timerTicks, 1, maxBurst);
    m_timerTicks = std::max(m_timerTicks + count, due - maxBurst);
    for (qint64 i = 0; i < count; ++i)
        tick();
}

const QuoteSimulator::Instrument *QuoteSimulator::instrument(const QString &symbol) const
{
    for (const Instrument &i : m_instruments) {
        if (i.symbol == symbol)
            return &i;
    }
    return nullptr;
}

double QuoteSimulator::bidOf(const Instrument &instrument)
{
    return QString::number(instrument.mid - instrument.spread / 2, 'f', instrument.decimals).toDouble();
}

double QuoteSimulator::step(double mid, double reference, double deviation)
{
    // A Gaussian-ish move (the sum of four uniforms has a deviation of 1/sqrt(3)) plus a pull of 0.05% of the
    // distance back to the reference: a run of hours wanders some tens of points, as markets do.
    double noise = 0;
    for (int i = 0; i < 4; ++i)
        noise += m_random.generateDouble() - 0.5;
    return mid + noise * std::sqrt(3.0) * deviation + (reference - mid) * 0.0005;
}

QString QuoteSimulator::quoteDestination(const Instrument &instrument)
{
    return QStringLiteral("/topic/latest_quotation/") + instrument.category + u'.' + instrument.symbol;
}

QString QuoteSimulator::rateDestination(const Rate &rate)
{
    return QStringLiteral("/topic/exchange_rate/") + rate.code;
}

void QuoteSimulator::tick()
{
    if (m_instruments.empty())
        return;
    Instrument &instrument = m_instruments[m_next];
    m_next = (m_next + 1) % m_instruments.size();
    const qint64 now = KLineHistory::now();
    const qint64 minuteStart = now - now % 60000;
    const double path = KLineHistory::priceAt(instrument.symbol, now) + instrument.spread / 2;
    // The first quote goes on from the history's minute, later ones from the quote before.
    double before = bidOf(instrument);
    if (instrument.tape.isEmpty()) {
        instrument.mid = path;
        before =
            QString::number(KLineHistory::priceAt(instrument.symbol, minuteStart), 'f', instrument.decimals).toDouble();
    }
    // Each symbol moves once a round of the instruments, pulled towards the history's path.
    const double seconds = double(m_intervalMs) * double(m_instruments.size()) / 1000.0;
    instrument.mid = step(instrument.mid, path, instrument.perSecond * std::sqrt(seconds));
    const double bid = instrument.mid - instrument.spread / 2;
    const double ask = instrument.mid + instrument.spread / 2;
    // The tape the chart history and the day's range are read from.
    const double quoted = bidOf(instrument);
    if (instrument.tape.isEmpty() || minuteStart < instrument.tape.lastKey())
        ++instrument.pastChanges;
    auto minute = instrument.tape.find(minuteStart);
    if (minute == instrument.tape.end())
        minute = instrument.tape.insert(minuteStart, Minute{before, before, before, before});
    minute->high = std::max(minute->high, quoted);
    minute->low = std::min(minute->low, quoted);
    minute->close = quoted;
    const QJsonObject quote{
        {QStringLiteral("s"), instrument.symbol},
        {QStringLiteral("t"), double(now)},
        {QStringLiteral("a"), QString::number(ask, 'f', instrument.decimals)},
        {QStringLiteral("b"), QString::number(bid, 'f', instrument.decimals)},
    };
    m_broker->publish(StompBroker::MarketEndpoint, quoteDestination(instrument),
                      QJsonDocument(quote).toJson(QJsonDocument::Compact));
    if (++m_ticks % m_rateEveryTicks == 0)
        publishRates();
}

void QuoteSimulator::publishRates()
{
    for (Rate &rate : m_rates) {
        rate.mid = step(rate.mid, rate.reference, rate.reference * 0.00002);
        const double spread = std::pow(10.0, -rate.decimals) * 2;
        const QJsonObject body{
            {QStringLiteral("c"), rate.code},
            {QStringLiteral("a"), QString::number(rate.mid + spread / 2, 'f', rate.decimals)},
            {QStringLiteral("b"), QString::number(rate.mid - spread / 2, 'f', rate.decimals)},
        };
        m_broker->publish(StompBroker::MarketEndpoint, rateDestination(rate),
                          QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
}
