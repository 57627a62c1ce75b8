/*
 * Packs the texts of a bar into numbers and writes them out again on request. Both setters go
 * through setAll, which picks a storage form for each text and notes it in m_decimals; textOf and
 * Timestamp use that note to choose how to rebuild it.
 */
#include "YYKlineModel.h"

#include "ChartNumber.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

YYKlineModel YYKlineModel::fromRow(qint64 index, const QStringList &row)
{
    YYKlineModel bar;
    bar.index = index;
    // A short row reads as empty texts for the missing places.
    auto at = [&row](int i) { return i < row.size() ? row.at(i) : QString(); };
    bar.setTexts(at(0), at(1), at(2), at(3), at(4), at(5));
    bar.dateFormat = at(6);
    return bar;
}

QString YYKlineModel::textOf(int k) const
{
    const qint8 decimals = m_decimals[k];
    if (decimals >= 0)
        return ChartNumber::unitsText(m_units[k], decimals);
    if (decimals == kSecondsText)
        return ChartNumber::secondsText(m_time64);
    return m_kept ? m_kept->texts[k] : QString();
}

// Builds a new block of kept texts instead of changing the old one, because copies of the bar may
// share that. The block is created at the first text that needs it; if none does, m_kept ends up
// null.
void YYKlineModel::setAll(const QString *const *texts, double seconds, bool timeIsText)
{
    std::shared_ptr<KeptTexts> kept;
    const auto keep = [&kept](int k, const QString &text) {
        if (!kept)
            kept = std::make_shared<KeptTexts>();
        kept->texts[k] = text;
    };
    for (int k = 0; k < 5; ++k) {
        int plain = -1;
        qint64 units = 0;
        const double number = ChartNumber::scan(*texts[k], &plain, &units);
        m_decimals[k] = qint8(plain);
        // "12.50" is held as 1250 with 2 decimals and reads as 1250 / 100 = 12.5. For a text in
        // another form the slot holds the bits of the double, which numberOf must not divide.
        m_units[k] = plain >= 0 ? units : std::bit_cast<qint64>(number);
        if (plain < 0)
            keep(k, *texts[k]);
    }
    if (timeIsText) {
        int plain = -1;
        m_time64 = ChartNumber::scan(*texts[5], &plain);
        m_decimals[5] = qint8(plain);
        if (plain < 0)
            keep(5, *texts[5]);
    } else if (std::isfinite(seconds)) {
        m_time64 = seconds;
        m_decimals[5] = kSecondsText;
    } else {
        // "nan" and "inf" texts read as no number.
        keep(5, ChartNumber::secondsText(seconds));
        m_time64 = ChartNumber::scan(kept->texts[5]);
        m_decimals[5] = kKeptText;
    }
    m_kept = std::move(kept);
}

void YYKlineModel::setTexts(const QString &open, const QString &close, const QString &high, const QString &low,
                            const QString &volume, const QString &timestamp)
{
    const QString *const texts[6] = {&open, &close, &high, &low, &volume, &timestamp};
    setAll(texts, 0, true);
}

void YYKlineModel::setPrices(const QString &open, const QString &close, const QString &high, const QString &low,
                             const QString &volume, double seconds)
{
    const QString none;
    // The empty text only fills the sixth place; setAll does not read it when the time comes as a
    // number.
    const QString *const texts[6] = {&open, &close, &high, &low, &volume, &none};
    setAll(texts, seconds, false);
}

QString YYKlineModel::Timestamp() const
{
    // A plain time has no entry in m_units, which has five places, so it must be handled before
    // textOf is asked for slot 5.
    if (m_decimals[5] >= 0)
        return QString::number(m_time64, 'f', m_decimals[5]);
    return textOf(5);
}

QString YYKlineModel::timeString(const QTimeZone &zone) const
{
    // Fractions of a millisecond are cut off.
    const auto ms = static_cast<qint64>(m_time64 * 1000.0);
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(ms, zone);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, dateFormat);
}
