#include "class/home/floating/manager/FloatingWindowServices.h"

#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/ORVNetworkProvider.h"

void FloatingWindowServices::requestPricesFromServer(const QStringList &symbolCodes, PriceCompletion completion)
{
    ORVNetworkProvider::request<QuotationSymbolModel>(
        ORVNetwork::symbolsPrice(symbolCodes.join(u',')),
        [completion = std::move(completion)](const ResponseData<QuotationSymbolModel> &data, qint64 code,
                                             const QString &) {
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
