/*
 * Fills the hooks the floating windows use to reach the session, the event and toast sinks and the
 * price operation. The session hooks ask UserSession at the time of each call, so a user change
 * after set-up is seen without building the hooks again. Prices come back through the completion,
 * as a list or as nullopt.
 */
#include "class/home/floating/manager/FloatingWindowServices.h"

#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/ORVNetworkProvider.h"
#include "tool/session/UserSession.h"

FloatingWindowServices FloatingWindowServices::appServices(AnalyticsSink analytics, ToastSink toast)
{
    FloatingWindowServices services;
    services.token = [] { return UserSession::shared().token(); };
    services.userId = []() -> std::optional<QString> {
        if (const auto user = UserSession::shared().user())
            return user->id;
        return std::nullopt;
    };
    // Without a sink the hook stays empty, which stands for nothing logged.
    if (analytics) {
        services.logAnalyticsEvent = [analytics = std::move(analytics)](const QString &name,
                                                                        const QVariantMap &values) {
            // The incoming map is const, so the id goes into a copy; insert replaces a value
            // already under that key.
            QVariantMap withUser = values;
            if (const auto user = UserSession::shared().user())
                withUser.insert(QStringLiteral("tally_vane_userId"), user->id);
            analytics(name, withUser);
        };
    }
    if (toast) {
        services.showToast = [toast = std::move(toast)](const QString &text) {
            if (!text.isEmpty())
                toast(text);
        };
    }
    services.requestPrices = &FloatingWindowServices::requestPricesFromServer;
    return services;
}

void FloatingWindowServices::requestPricesFromServer(const QStringList &symbolCodes, PriceCompletion completion)
{
    ORVNetworkProvider::request<QuotationSymbolModel>(
        ORVNetwork::symbolsPrice(symbolCodes.join(u',')),
        [completion = std::move(completion)](const ResponseData<QuotationSymbolModel> &data, qint64 code,
                                             const QString &) {
            // A 200 answer of another kind also counts as no answer, while an empty list passes on
            // as an empty result.
            if (code != 200 || data.kind != ResponseData<QuotationSymbolModel>::Kind::List) {
                completion(std::nullopt);
                return;
            }
            QList<FloatingWindowPrice> prices;
            for (const QuotationSymbolModel &symbol : data.list)
                prices.append({symbol.symbolCode, symbol.bid, symbol.yc});
            completion(prices);
        });
}
