#pragma once

#include "ChartNumber.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <bit>
#include <memory>

// One bar of the chart, kept small: a long history holds a great many of them. Prices are scaled integers with
// the decimals of their text, so the texts are written again exactly when drawn and read as numbers without
// parsing; the indicator values live beside the bars in the series.
class YYKlineModel
{
public:
    YYKlineModel() = default;
    // A bar from one engine row: open, close, high, low, volume, time in seconds, date format.
    static YYKlineModel fromRow(qint64 index, const QStringList &row);

    bool isDrawTime = false;
    QString dateFormat;
    qint64 index = 0;

    // The time text: as set, or made from the seconds when the bar was built from numbers.
    QString Timestamp() const;
    // The texts as they were set. Plain decimals are kept as their number and count of decimals and written again
    // when asked for: a long series then holds no texts at all.
    QString Open() const { return textOf(0); }
    QString Close() const { return textOf(1); }
    QString High() const { return textOf(2); }
    QString Low() const { return textOf(3); }
    QString Volume() const { return textOf(4); }
    void setTexts(const QString &open, const QString &close, const QString &high, const QString &low,
                  const QString &volume, const QString &timestamp);
    // The same bar from the decoded prices and the time in seconds: no time text is kept.
    void setPrices(const QString &open, const QString &close, const QString &high, const QString &low,
                   const QString &volume, double seconds);

    // 64-bit readings of the texts (0 when a text holds no number).
    double open64() const { return numberOf(0); }
    double close64() const { return numberOf(1); }
    double high64() const { return numberOf(2); }
    double low64() const { return numberOf(3); }
    double timestamp64() const { return m_time64; }
    // The same through 32-bit floats, as the drawing and some indicators read them.
    float open32() const { return static_cast<float>(open64()); }
    float close32() const { return static_cast<float>(close64()); }
    float high32() const { return static_cast<float>(high64()); }
    float low32() const { return static_cast<float>(low64()); }

    // Close at or above open, both as 32-bit floats.
    bool isUp() const { return close32() >= open32(); }

    // The bar's time in the given zone with its date format (Gregorian, en_US).
    QString timeString(const QTimeZone &zone = QTimeZone::systemTimeZone()) const;

private:
    // Texts that are no plain decimals (rare): kept as given, shared between copies of the bar.
    struct KeptTexts
    {
        QString texts[6]; // open, close, high, low, volume, time
    };
    static constexpr qint8 kKeptText = -1;
    static constexpr qint8 kSecondsText = -2;

    QString textOf(int k) const;
    // The number of open, close, high, low or volume: the scaled integer over its power of ten (the correctly
    // rounded quotient, as the text's own reading gives), or the kept reading of a text that is no plain decimal.
    double numberOf(int k) const
    {
        const qint8 decimals = m_decimals[k];
        return decimals >= 0 ? double(m_units[k]) / ChartNumber::powerOfTen(decimals)
                             : std::bit_cast<double>(m_units[k]);
    }
    void setAll(const QString *const *texts, double seconds, bool timeIsText);

    // Per text (open, close, high, low, volume, time): its decimals when it is written again from the number,
    // kSecondsText for a time set as a number, else kKeptText.
    qint8 m_decimals[6] = {kKeptText, kKeptText, kKeptText, kKeptText, kKeptText, kKeptText};
    // Open, close, high, low and volume: the scaled integer of a plain decimal, else the bits of its reading.
    qint64 m_units[5] = {0, 0, 0, 0, 0};
    double m_time64 = 0;
    std::shared_ptr<const KeptTexts> m_kept;
};
