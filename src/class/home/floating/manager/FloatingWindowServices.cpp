#include "class/home/floating/manager/FloatingWindowServices.h"

#include "network/ORVNetworkProvider.h"

namespace {

// The fields of a symbol that the price operation answers and the windows use.
struct SymbolPriceModel
{
    QString symbolCode;
    QString bid;
    QString yc;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("symbolCode", &SymbolPriceModel::symbolCode),
                               JsonModel::field("bid", &SymbolPriceModel::bid),
                               JsonModel::field("yc", &SymbolPriceModel::yc));
    }
};

} // namespace

void FloatingWindowServices::requestPricesFromServer(const QStringList &symbolCodes, PriceCompletion completion)
{
    ORVNetworkProvider::request<SymbolPriceModel>(
        ORVNetwork::symbolsPrice(symbolCodes.join(u',')),
        [completion = std::move(completion)](const ResponseData<SymbolPriceModel> &data, qint64 code, const QString &) {
            if (code != 200 || data.kind != ResponseData<SymbolPriceModel>::Kind::List) {
                completion(std::nullopt);
                return;
            }
            QList<FloatingWindowPrice> prices;
            for (const SymbolPriceModel &symbol : data.list)
                prices.append({symbol.symbolCode, symbol.bid, symbol.yc});
            completion(prices);
        });
}
