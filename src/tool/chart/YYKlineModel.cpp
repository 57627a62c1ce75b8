#include "YYKlineModel.h"

#include "ChartNumber.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {
const QString kColon = QStringLiteral("\uFF1A");

YYLegendPiece piece(const QString &label, const char *format, double value, YYLegendColor color)
{
    return YYLegendPiece{u' ' + label + kColon +
                             QString::asprintf(format, static_cast<double>(static_cast<float>(value))) + u' ',
                         color};
}

YYLegendPiece plain(const QString &text, YYLegendColor color)
{
    return YYLegendPiece{text, color};
}
} // namespace

YYKlineModel YYKlineModel::fromRow(qint64 index, const QStringList &row)
{
    YYKlineModel bar;
    bar.index = index;
    auto at = [&row](int i) { return i < row.size() ? row.at(i) : QString(); };
    bar.setTexts(at(0), at(1), at(2), at(3), at(4), at(5));
    bar.dateFormat = at(6);
    return bar;
}

QString YYKlineModel::textOf(int k, double value) const
{
    const qint8 decimals = m_decimals[k];
    if (decimals >= 0)
        return QString::number(value, 'f', decimals);
    if (decimals == kSecondsText)
        return ChartNumber::secondsText(value);
    return m_kept ? m_kept->texts[k] : QString();
}

void YYKlineModel::setAll(const QString *texts, double seconds, bool timeIsText)
{
    std::shared_ptr<KeptTexts> kept;
    double *numbers[6] = {&m_open64, &m_close64, &m_high64, &m_low64, &m_volume64, &m_time64};
    const int count = timeIsText ? 6 : 5;
    for (int k = 0; k < count; ++k) {
        int plain = -1;
        *numbers[k] = ChartNumber::scan(texts[k], &plain);
        m_decimals[k] = qint8(plain);
        if (plain < 0) {
            if (!kept)
                kept = std::make_shared<KeptTexts>();
            kept->texts[k] = texts[k];
        }
    }
    if (!timeIsText) {
        if (std::isfinite(seconds)) {
            m_time64 = seconds;
            m_decimals[5] = kSecondsText;
        } else {
            // "nan" and "inf" texts read as no number.
            if (!kept)
                kept = std::make_shared<KeptTexts>();
            kept->texts[5] = ChartNumber::secondsText(seconds);
            m_time64 = ChartNumber::scan(kept->texts[5]);
            m_decimals[5] = kKeptText;
        }
    }
    m_kept = std::move(kept);
    m_open32 = static_cast<float>(m_open64);
    m_close32 = static_cast<float>(m_close64);
    m_high32 = static_cast<float>(m_high64);
    m_low32 = static_cast<float>(m_low64);
}

void YYKlineModel::setTexts(const QString &open, const QString &close, const QString &high, const QString &low,
                            const QString &volume, const QString &timestamp)
{
    const QString texts[6] = {open, close, high, low, volume, timestamp};
    setAll(texts, 0, true);
}

void YYKlineModel::setPrices(const QString &open, const QString &close, const QString &high, const QString &low,
                             const QString &volume, double seconds)
{
    const QString texts[6] = {open, close, high, low, volume, QString()};
    setAll(texts, seconds, false);
}

QString YYKlineModel::Timestamp() const
{
    return textOf(5, m_time64);
}

YYLegendText YYKlineModel::V_MA() const
{
    const YYMAModel m = MA.value_or(YYMAModel{});
    return {piece(QStringLiteral("MA10"), "%f", m.MA1, YYLegendColor::Line1),
            piece(QStringLiteral("MA30"), "%f", m.MA2, YYLegendColor::Line2),
            piece(QStringLiteral("MA60"), "%f", m.MA3, YYLegendColor::Line3)};
}

YYLegendText YYKlineModel::V_EMA() const
{
    const YYEMAModel m = EMA.value_or(YYEMAModel{});
    return {piece(QStringLiteral("EMA7"), "%f", m.EMA1, YYLegendColor::Line1),
            piece(QStringLiteral("EMA30"), "%f", m.EMA2, YYLegendColor::Line2)};
}

YYLegendText YYKlineModel::V_BOLL() const
{
    const YYBOLLModel m = BOLL.value_or(YYBOLLModel{});
    return {piece(QStringLiteral("UP"), "%f", m.UP, YYLegendColor::Line1),
            piece(QStringLiteral("MID"), "%f", m.MID, YYLegendColor::Line2),
            piece(QStringLiteral("LOW"), "%f", m.LOW, YYLegendColor::Line3)};
}

YYLegendText YYKlineModel::V_MACD() const
{
    const YYMACDModel m = MACD.value_or(YYMACDModel{});
    const YYLegendColor histogram = static_cast<float>(m.MACD) < 0 ? YYLegendColor::Up : YYLegendColor::Down;
    return {plain(QStringLiteral(" MACD(12,26,9)") + kColon, YYLegendColor::Gray),
            piece(QStringLiteral("DIFF"), "%.4f", m.DIFF, YYLegendColor::Line1),
            piece(QStringLiteral("DEA"), "%.4f", m.DEA, YYLegendColor::Line2),
            piece(QStringLiteral("MACD"), "%.4f", m.MACD, histogram)};
}

YYLegendText YYKlineModel::V_KDJ() const
{
    const YYKDJModel m = KDJ.value_or(YYKDJModel{});
    return {plain(QStringLiteral(" KDJ(9,3,3)") + kColon, YYLegendColor::Gray),
            piece(QStringLiteral("K"), "%f", m.K, YYLegendColor::Line1),
            piece(QStringLiteral("D"), "%f", m.D, YYLegendColor::Line2),
            piece(QStringLiteral("J"), "%f", m.J, YYLegendColor::Line3)};
}

YYLegendText YYKlineModel::V_RSI() const
{
    const YYRSIModel m = RSI.value_or(YYRSIModel{});
    return {plain(QStringLiteral(" RSI(6,12,24)") + kColon, YYLegendColor::Gray),
            piece(QStringLiteral("RSI6"), "%f", m.RSI1, YYLegendColor::Line1),
            piece(QStringLiteral("RSI12"), "%f", m.RSI2, YYLegendColor::Line2),
            piece(QStringLiteral("RSI24"), "%f", m.RSI3, YYLegendColor::Line3)};
}

YYLegendText YYKlineModel::V_WR() const
{
    const YYWRModel m = WR.value_or(YYWRModel{});
    return {plain(QStringLiteral(" WR(6,10)") + kColon, YYLegendColor::Gray),
            piece(QStringLiteral("WR6"), "%f", m.WR1, YYLegendColor::Line1),
            piece(QStringLiteral("WR10"), "%f", m.WR2, YYLegendColor::Line2)};
}

QString YYKlineModel::timeString(const QTimeZone &zone) const
{
    const auto ms = static_cast<qint64>(m_time64 * 1000.0);
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(ms, zone);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, dateFormat);
}
