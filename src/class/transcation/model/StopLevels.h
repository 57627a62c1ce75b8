#pragma once

#include "network/model/TranscationSubmitModel.h"

#include <QString>

#include <optional>

struct PendingModel;
struct PositionModel;
struct QuotationSymbolDetailUnitModel;

// Which level a stop row edits.
enum class CommonSLTPType { sl, tp };

// What a stop-loss or take-profit row computes from: the order being prepared, an open position or a pending
// order each fill it their own way (orderStopInputs, positionStopInputs, pendingStopInputs). Decimal texts.
struct StopRowInputs
{
    bool isBuy = false;
    QString level;     // the current level, "0" when none
    QString openPrice; // what the level is measured from for the expected result
    QString basePrice; // what the allowed range is measured from
    QString volume;
    QString contractSize;
    QString exchangeRate;
    QString stopDistance; // the symbol's stop level as a price distance
    QString tickSize;
    int priceScale = 0;
    // A pending order without a usable price yet: no expected result.
    bool noOpenPrice = false;
    // Whether a level outside the range is no level at all. A pending order's range is measured from the market,
    // not from where the order opens, so its levels may lie outside it.
    bool rangeBindsLevel = true;
};

// The allowed range of a level and the texts of its row.
struct StopRowRange
{
    bool above = false; // the level lies above the base price
    QString bound;
    QString minimum;
    QString maximum;
    QString defaultValue;
    QString sign; // ">=" or "<="
};

// A level text a row can work with: a number not below zero (not empty, not "--").
bool isUsableLevelText(const QString &text);

// Unbounded, for a level that may lie any distance above the price.
QString unboundedStopMaximum();

// Above the base for a buy's take profit and a sell's stop loss, below it otherwise; the bound is the base moved
// by the stop distance, rounded to the price scale; a bound below zero gives 0 (and all bounds 0 below).
StopRowRange stopRowRange(const StopRowInputs &inputs, CommonSLTPType kind);
// (level - open) for a buy, (open - level) for a sell, x volume x contract size x rate, to cents: "-$50.00";
// "--" without an open price or without a usable level.
QString stopExpectedResult(const StopRowInputs &inputs);
// "Stop Loss <= 1.0843".
QString stopRangeLine(CommonSLTPType kind, const StopRowRange &range);
// "Expected Loss: -$50.00".
QString stopExpectedLine(CommonSLTPType kind, const QString &expected);

// The inputs of each form. The order form's rate is the profit ask rate for a stop loss and the bid rate for a
// take profit, of the symbol's trading terms; a pending order with a price measures from that price.
std::optional<StopRowInputs> orderStopInputs(const QuotationSymbolDetailUnitModel &unit,
                                             const TranscationSubmitModel &order, CommonSLTPType kind);
StopRowInputs positionStopInputs(const PositionModel &position, CommonSLTPType kind);
StopRowInputs pendingStopInputs(const PendingModel &pending, CommonSLTPType kind);

// Default levels when a stop is switched on, 1.5 stop levels away. A new order measures its stop loss from the
// live closing side (bid for a buy, ask for a sell) and its take profit from the opening side (ask for a buy, bid
// for a sell), a pending order both from its own price when it has one; positions and pending orders being edited
// measure from their live current price.
QString orderDefaultStop(const CommonTranscationType &type, const QString &bid, const QString &ask,
                         const std::optional<QString> &pendingPrice, const QString &tickSize, int priceScale,
                         double limitLevel, CommonSLTPType kind);
QString editDefaultStop(bool isBuy, const QString &currentPrice, const QString &tickSize, int priceScale,
                        double limitLevel, CommonSLTPType kind);

// A voucher fixes its stops in points from the quote: a sell from the bid (stop loss above), anything else from
// the ask (stop loss below); tick x points and the sum rounded to the price scale. Empty without a price.
QString voucherStopPrice(const CommonTranscationType &type, const QString &bid, const QString &ask,
                         const QString &tickSize, int priceScale, int points, CommonSLTPType kind);

// The prices a pending order may not take: strictly between centre - stop distance and centre + stop distance
// (the edges themselves are allowed). Exact decimal texts.
struct PendingBand
{
    QString lower;
    QString upper;
};
// The order popup centres the band on the ask for a buy and the bid otherwise; the edit popup on the order's stored
// pending price.
PendingBand pendingBand(const QString &centre, const QString &stopDistance);
// "Price(<=1.0845 or >=1.0855)".
QString pendingBandLine(const PendingBand &band);
