/*
 * Builds what a fired alert shows, from its payload and the live symbol if one is known. make
 * settles which prices to show, then formats the condition and the time into finished strings.
 * text only joins those pieces, so nothing is looked up again except the translated labels.
 */
#include "QuotationWarningNotice.h"

#include "platform/Localization.h"

#include <QDateTime>
#include <QLocale>

QuotationWarningNotice QuotationWarningNotice::make(const QuotationWarningNotificationModel &payload,
                                                    std::optional<QuotationSymbolModel> live, const QTimeZone &zone)
{
    QuotationSymbolModel symbol = live.value_or(QuotationSymbolModel{});
    // Live prices show as they are, with their last moves; only a symbol missing a live side takes the payload's
    // prices as one tick.
    if (symbol.bid.isEmpty() || symbol.ask.isEmpty())
        symbol.updateQuote(payload.askPrice, payload.bidPrice);

    QuotationWarningNotice notice;
    notice.bid = symbol.bid;
    notice.bidRise = symbol.u_bidRiseType;
    notice.ask = symbol.ask;
    notice.askRise = symbol.u_askRiseType;
    // Everything but an exact "LE" shows as ≥, an empty or unknown operator included.
    const QString sign = payload.compareOperator == QLatin1String("LE") ? QStringLiteral("≤") : QStringLiteral("≥");
    notice.conditionLine = localized(QStringLiteral("Deal_Warning")) + sign + payload.price;
    // Dividing and multiplying by 1000 drops the milliseconds: 1700000000999 becomes
    // 1700000000000. The result is then read in the caller's zone.
    const QDateTime fired = QDateTime::fromMSecsSinceEpoch(qint64(payload.time / 1000) * 1000, zone);
    notice.timeLine = localized(QStringLiteral("Home_Genius_Filter_Time")) + QLatin1Char(':') +
                      QLocale(QStringLiteral("en_US")).toString(fired, QStringLiteral("MM/dd HH:mm"));
    return notice;
}

QString QuotationWarningNotice::text() const
{
    return localized(QStringLiteral("Market_Bid")) + QLatin1Char(':') + bid + QStringLiteral("  ") +
           localized(QStringLiteral("Market_Ask")) + QLatin1Char(':') + ask + QLatin1Char('\n') + conditionLine +
           QLatin1Char('\n') + timeLine;
}
