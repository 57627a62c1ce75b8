#pragma once

#include "class/live/model/LiveListModel.h"
#include "VoucherSymbolModel.h"
#include "class/quotation/model/QuotationCategoryModel.h"
#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "network/socket/LatestQuotationModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

// The small decisions of the symbol detail screens, kept apart from the widgets that show them.
namespace QuotationDetailRules {

// The header's tick: counts only for the shown symbol and a new bid (an ask-only tick is ignored); it moves the
// prices and widens the day's high and low to the bid. Returns whether anything changed.
bool applyHeaderTick(QuotationSymbolDetailUnitModel &model, const LatestQuotationModel &quote);
// The trade bar's tick: every tick of the shown symbol moves both prices. Returns whether it counted.
bool applyBarTick(QuotationSymbolDetailUnitModel &model, const LatestQuotationModel &quote);

// Voucher mode: the shown symbol is listed in some category of the user's voucher symbols.
bool voucherListHolds(const QList<VoucherSymbolModel> &voucherSymbols,
                      const std::optional<QuotationSymbolModel> &symbol);

// A per-symbol switch of the switch reply's data: the first entry of that type says "ENABLE".
bool symbolSwitchOn(const QJsonValue &data, const QString &type);

// The forecast bar: the label figures are the leading integers of the texts; the bar's share keeps the fraction.
struct ForecastShares
{
    int buyPercent = 50;
    int sellPercent = 50;
    double buyShare = 0.5;
    static ForecastShares from(const QuotationSymbolDetailModel &detail);
    // Width of the rise part in a bar of the given width with 15-point margins.
    double bullishWidth(double barWidth) const { return (barWidth - 30) * buyShare; }
};

// Where the switcher's lists stand for a symbol: the first category listing it and its row there. A symbol that is
// in no category gives the first category and keeps the previous row.
struct SelectIndex
{
    int category = 0;
    int symbol = 0;
};
SelectIndex lookupSelectIndex(const QList<QuotationCategoryModel> &datas, const QString &code, int previousSymbol);
// The switcher's search: codes holding the text as a case-sensitive substring, once per category listing them.
QList<QuotationSymbolModel> searchSymbols(const QList<QuotationCategoryModel> &datas, const QString &text);

// Which requests one load sends, in sending order.
enum class DetailRequest { detail, voucherInfo, symbolSwitch, voucherSymbolList, livingList };
QList<DetailRequest> loadPlan(bool voucherMode, bool loggedIn);

} // namespace QuotationDetailRules
