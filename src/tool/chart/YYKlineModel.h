#pragma once

#include "YYBOLLModel.h"
#include "YYEMAModel.h"
#include "YYKDJModel.h"
#include "YYLegendPiece.h"
#include "YYMACDModel.h"
#include "YYMAModel.h"
#include "YYRSIModel.h"
#include "YYWRModel.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <memory>
#include <optional>

// One bar of the chart. Prices and the time stay texts as the host gave them; their numbers are read once when
// the texts are set, so painters and indicators never parse in their loops.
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
    QString Open() const { return textOf(0, m_open64); }
    QString Close() const { return textOf(1, m_close64); }
    QString High() const { return textOf(2, m_high64); }
    QString Low() const { return textOf(3, m_low64); }
    QString Volume() const { return textOf(4, m_volume64); }
    void setTexts(const QString &open, const QString &close, const QString &high, const QString &low,
                  const QString &volume, const QString &timestamp);
    // The same bar from the decoded prices and the time in seconds: no time text is kept.
    void setPrices(const QString &open, const QString &close, const QString &high, const QString &low,
                   const QString &volume, double seconds);

    // 64-bit readings of the texts (0 when a text holds no number).
    double open64() const { return m_open64; }
    double close64() const { return m_close64; }
    double high64() const { return m_high64; }
    double low64() const { return m_low64; }
    double timestamp64() const { return m_time64; }
    // The same through 32-bit floats, as the drawing and some indicators read them.
    float open32() const { return m_open32; }
    float close32() const { return m_close32; }
    float high32() const { return m_high32; }
    float low32() const { return m_low32; }

    std::optional<YYMACDModel> MACD;
    std::optional<YYKDJModel> KDJ;
    std::optional<YYMAModel> MA;
    std::optional<YYEMAModel> EMA;
    std::optional<YYRSIModel> RSI;
    std::optional<YYBOLLModel> BOLL;
    std::optional<YYWRModel> WR;

    // Close at or above open, both as 32-bit floats.
    bool isUp() const { return m_close32 >= m_open32; }

    // Legend texts. Built from the values at each call, so a live update of the newest bar shows at once.
    YYLegendText V_MA() const;
    YYLegendText V_EMA() const;
    YYLegendText V_BOLL() const;
    YYLegendText V_MACD() const;
    YYLegendText V_KDJ() const;
    YYLegendText V_RSI() const;
    YYLegendText V_WR() const;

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

    QString textOf(int k, double value) const;
    void setAll(const QString *texts, double seconds, bool timeIsText);

    std::shared_ptr<const KeptTexts> m_kept;
    double m_open64 = 0;
    double m_close64 = 0;
    double m_high64 = 0;
    double m_low64 = 0;
    double m_time64 = 0;
    float m_open32 = 0;
    float m_close32 = 0;
    float m_high32 = 0;
    float m_low32 = 0;
    double m_volume64 = 0;
    // Per text (open, close, high, low, volume, time): its decimals when it is written again from the number,
    // kSecondsText for a time set as a number, else kKeptText.
    qint8 m_decimals[6] = {kKeptText, kKeptText, kKeptText, kKeptText, kKeptText, kKeptText};
};
