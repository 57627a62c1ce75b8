#pragma once

#include "class/live/model/LiveListModel.h"
#include "QuotationDetailRules.h"
#include "VoucherSymbolModel.h"
#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "network/model/VouchersInfoModel.h"

#include <QJsonValue>
#include <QObject>

#include <functional>
#include <optional>

// Loads one symbol's detail for a screen: the detail bundle and, as the case requires, the voucher limits, the
// user's per-symbol switches, the voucher symbol list and the live broadcasts on air, all at once. The block runs
// once, after every request has finished. The screen shows the page state the view model reports.
class QuotationDetailViewModel : public QObject
{
    Q_OBJECT
public:
    // The requests, each completing exactly once with its result or nothing.
    struct Api
    {
        template <typename T> using Done = std::function<void(std::optional<T>)>;
        std::function<void(const QString &code, Done<QuotationSymbolDetailUnitModel>)> detail;
        std::function<void(const QString &code, Done<VouchersInfoModel>)> voucherInfo;
        // The reply's data whatever its code, nothing on a transport failure.
        std::function<void(const QString &code, const QString &types, Done<QJsonValue>)> symbolSwitch;
        std::function<void(Done<QList<VoucherSymbolModel>>)> voucherSymbolList;
        std::function<void(Done<QList<LiveListModel>>)> livingList;
        static Api network();
    };
    enum class PageState { loading, failed, none };

    explicit QuotationDetailViewModel(QObject *parent = nullptr);
    QuotationDetailViewModel(Api api, QObject *parent = nullptr);

    // Inputs.
    QString symbolCode;
    bool isVoucherTranscation = false;
    std::function<void()> block;
    std::function<void(PageState)> pageState;
    // Read when the load starts; the session's token by default.
    std::function<bool()> isLoggedIn;

    // Results.
    std::optional<QuotationSymbolModel> symbol;
    std::optional<QuotationSymbolDetailUnitModel> unitModel() const { return m_unitModel; }
    QList<LiveListModel> living;
    QList<VoucherSymbolModel> voucherSymbols;
    std::optional<VouchersInfoModel> voucherInfo;
    bool analyzeFlag = false;
    bool fluctuationFlag = false;

    // A bundle keeps the symbol it already has and applies the new prices to it.
    void setUnitModel(const std::optional<QuotationSymbolDetailUnitModel> &model);
    bool isLoading() const { return m_pending > 0; }
    // Whether the last load delivered no detail bundle.
    bool detailFailed() const { return m_detailFailed; }

    void requestData();

private:
    void enter() { ++m_pending; }
    void leave();

    Api m_api;
    std::optional<QuotationSymbolDetailUnitModel> m_unitModel;
    int m_pending = 0;
    bool m_detailFailed = false;
};
