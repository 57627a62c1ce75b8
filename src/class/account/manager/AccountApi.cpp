/*
 * Binds the account operations to network requests and cuts each typed reply down to what its
 * completion takes. Queries go through single or list, which give nullopt when the reply holds no
 * usable value; orders go through order, which passes the whole envelope. Positions need one more
 * pass before they are handed over.
 */
#include "AccountApi.h"

#include "network/ORVNetworkProvider.h"

namespace {
template <typename T> void single(const ORVNetwork &target, AccountApi::Done<T> done)
{
    ORVNetworkProvider::request<T>(target, [done](const ResponseData<T> &data, qint64 code, const QString &msg) {
        done(data.kind == ResponseData<T>::Kind::Model ? data.model : std::nullopt, code, msg);
    });
}

// Keeps failure apart from emptiness: AccountManager holds on to its old list on nullopt but
// replaces it with an empty one.
template <typename T> void list(const ORVNetwork &target, AccountApi::Done<QList<T>> done)
{
    ORVNetworkProvider::request<T>(target, [done](const ResponseData<T> &data, qint64 code, const QString &msg) {
        // An empty array maps to an empty list as well.
        if (data.kind == ResponseData<T>::Kind::List || (code == 200 && data.envelope.data.isArray()))
            done(data.list, code, msg);
        else
            done(std::nullopt, code, msg);
    });
}

// The envelope is passed on whatever the code is, so the receiver must test the code before
// reading it.
void order(const ORVNetwork &target, AccountApi::OrderDone done)
{
    ORVNetworkProvider::request<CommonResponse>(target, [done](const ResponseData<CommonResponse> &data, qint64 code,
                                                               const QString &msg) { done(data.envelope, code, msg); });
}
} // namespace

// AccountManager tests only openVoucherOrder and publishOrder before calling them; another slot
// left empty would throw std::bad_function_call.
AccountApi AccountApi::network()
{
    AccountApi api;
    api.accountList = [](auto done) { list<AccountModel>(ORVNetwork::mtAccountList(), std::move(done)); };
    api.capital = [](const QString &accountId, auto done) {
        single<CapitalModel>(ORVNetwork::mtAccountCapital(accountId), std::move(done));
    };
    api.positions = [](auto done) {
        list<PositionModel>(ORVNetwork::positionList(),
                            [done](std::optional<QList<PositionModel>> positions, qint64 code, const QString &msg) {
                                // finishDecoding runs before the caller sees a position; a failed
                                // reply has none and passes through.
                                if (positions) {
                                    for (PositionModel &p : *positions)
                                        p.finishDecoding();
                                }
                                done(std::move(positions), code, msg);
                            });
    };
    api.openInfo = [](auto done) { single<OpenAccountInfoModel>(ORVNetwork::mtAccountOpenInfo(), std::move(done)); };
    api.kycInfo = [](auto done) { single<KycInfoModel>(ORVNetwork::kyc(), std::move(done)); };
    api.openOrder = [](const TranscationSubmitModel &model, const QString &copyId, OrderDone done) {
        order(ORVNetwork::openOrder(model, copyId), std::move(done));
    };
    api.addPendingOrder = [](const TranscationSubmitModel &model, OrderDone done) {
        order(ORVNetwork::addPendingOrder(model), std::move(done));
    };
    api.openVoucherOrder = [](const TranscationSubmitModel &model, const VouchersInfoModel &voucher, OrderDone done) {
        order(ORVNetwork::openVoucherOrder(model, voucher), std::move(done));
    };
    api.publishOrder = [](const QString &orderId, OrderDone done) {
        order(ORVNetwork::geniusPushOrder(orderId), std::move(done));
    };
    return api;
}
