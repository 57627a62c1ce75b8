#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/model/CommonTypes.h"

#include <QString>

#include <functional>

class BasePagingChildViewController;
class QWidget;
class ViewController;

// What the symbol detail screens need from the rest of the app, filled by the composition root. A hook left empty
// is reported by missingHooks(); the screens then say so where a user meets it.
namespace QuotationDetailScreens {

struct Hooks
{
    // The order popup of order entry for a symbol and a trade type (voucher: the voucher order popup).
    std::function<void(const QuotationSymbolModel &symbol, CommonTranscationType type, bool voucher)> openOrder;
    // The market-closed alert with the next opening time (nothing when it is 0).
    std::function<void(double nextOpenTime)> marketClosed;
    // The market-analysis feature's subscription of a symbol.
    std::function<void(const QString &symbolCode, bool on)> subscribeAnalysis;
};
void install(Hooks hooks);
const Hooks &hooks();
// Names of the hooks nobody installed.
QStringList missingHooks();

// The price-alert page of a symbol, opened from the detail page's alert button (absent: the detail has not loaded).
using OpenAlerts = std::function<void(ViewController *from, const std::optional<QuotationSymbolModel> &symbol)>;
void setOpenAlerts(OpenAlerts open);
const OpenAlerts &openAlerts();

// The copy-trading page of a symbol, the detail page's third segment (absent: an empty list).
using MakeFollowList = std::function<BasePagingChildViewController *(const QString &symbolCode, QWidget *parent)>;
void setMakeFollowList(MakeFollowList make);
const MakeFollowList &makeFollowList();

// The market-analysis page of a symbol, the detail page's second segment (absent: an empty list).
using MakeAnalysisList = std::function<BasePagingChildViewController *(const QString &symbolCode, QWidget *parent)>;
void setMakeAnalysisList(MakeAnalysisList make);
const MakeAnalysisList &makeAnalysisList();

// The portrait detail page for a symbol code, and the landscape chart page.
ViewController *makeDetail(const QString &symbolCode);
ViewController *makeLandscape(const QString &symbolCode);

} // namespace QuotationDetailScreens
