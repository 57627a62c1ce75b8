#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QTimer>

#include <vector>

class StompBroker;

// Random-walk quotes and exchange rates for the sandbox market endpoint. Each tick moves one symbol about as far
// as its market moves in that time, pulled slowly towards the path of its history (KLineHistory) so that a long run
// stays realistic and a restart finds the market near where it was. The clock is the history's.
class QuoteSimulator : public QObject
{
    Q_OBJECT
public:
    // One minute of quoted bids: open is the bid the minute began at, the last one quoted before it.
    struct Minute
    {
        double open, high, low, close;
    };
    struct Instrument
    {
        QString symbol;
        QString category; // the first part of the quotation destination
        double reference; // the mid it began at
        int decimals;
        double spread; // in price units
        double mid;
        double perSecond; // a typical move in one second (one standard deviation), in price units
        // The bids quoted since the simulator was made, by the start of their minute (ms since 1970).
        QMap<qint64, Minute> tape;
        // Quotes that began the tape or went into a minute before its newest one (a clock set back): what was read
        // of the finished minutes holds until this changes.
        int pastChanges = 0;
    };
    struct Rate
    {
        QString code;
        double reference;
        int decimals;
        double mid;
    };

    explicit QuoteSimulator(StompBroker *broker, quint32 seed = QRandomGenerator::global()->generate());

    // Quote ticks every intervalMs (one symbol per tick), exchange rates every rateEveryTicks ticks. A timer that
    // fires late (a busy thread) sends the ticks that fell due meanwhile, so that a short interval keeps its rate.
    void start(int intervalMs = 100, int rateEveryTicks = 10);
    void stop() { m_timer.stop(); }
    // One step by hand (tests): moves and publishes the next symbol, and every rate when due.
    void tick();
    void publishRates();
    // Quote ticks sent since the simulator was made.
    int ticks() const { return m_ticks; }

    const std::vector<Instrument> &instruments() const { return m_instruments; }
    const Instrument *instrument(const QString &symbol) const;
    // The bid an instrument stands at, as its quotes carry it.
    static double bidOf(const Instrument &instrument);
    const std::vector<Rate> &rates() const { return m_rates; }
    static QString quoteDestination(const Instrument &instrument);
    static QString rateDestination(const Rate &rate);

private:
    double step(double mid, double reference, double deviation);
    void timerFired();

    StompBroker *m_broker;
    QRandomGenerator m_random;
    QTimer m_timer;
    std::vector<Instrument> m_instruments;
    std::vector<Rate> m_rates;
    size_t m_next = 0;
    int m_ticks = 0;
    int m_rateEveryTicks = 10;
    int m_intervalMs = 100;
    QElapsedTimer m_since;   // the timer's start
    qint64 m_timerTicks = 0; // ticks the timer sent since its start
};
