/*
 * Loads the detail data by sending several requests side by side and joining them with a pending
 * counter. requestData raises the counter once for itself and once per request; each completion
 * takes in its result and lowers it, and the drop to zero schedules the block and the final page
 * state. The requests are called through a table of functions, so a different table can stand in
 * for the network. Results stay in the members, where the block can read them.
 */
#include "QuotationDetailViewModel.h"

#include "network/ORVNetworkProvider.h"
#include "tool/session/UserSession.h"

#include <QPointer>
#include <QTimer>

namespace {

// Both the success code and a decoded model are required; every other reply is passed on as
// nothing. The completion runs on either branch because the caller's pending counter has to go
// down after a failure too.
template <typename T> void requestModel(const ORVNetwork &target, std::function<void(std::optional<T>)> done)
{
    ORVNetworkProvider::request<T>(target, [done](const ResponseData<T> &data, qint64 code, const QString &) {
        if (code == CommonResponse::SuccessCode && data.kind == ResponseData<T>::Kind::Model)
            done(data.model);
        else
            done(std::nullopt);
    });
}

// An empty list from a successful reply still counts as a result and replaces the older list,
// whereas nothing leaves that list in place.
template <typename T> void requestList(const ORVNetwork &target, std::function<void(std::optional<QList<T>>)> done)
{
    ORVNetworkProvider::request<T>(target, [done](const ResponseData<T> &data, qint64 code, const QString &) {
        if (code == CommonResponse::SuccessCode && data.kind == ResponseData<T>::Kind::List)
            done(data.list);
        else
            done(std::nullopt);
    });
}

} // namespace

QuotationDetailViewModel::Api QuotationDetailViewModel::Api::network()
{
    Api api;
    api.detail = [](const QString &code, Done<QuotationSymbolDetailUnitModel> done) {
        // The bundle counts whatever the envelope's code.
        ORVNetworkProvider::request<QuotationSymbolDetailUnitModel>(
            ORVNetwork::marketSymbolNewDetail(code),
            [done](const ResponseData<QuotationSymbolDetailUnitModel> &data, qint64, const QString &) {
                done(data.kind == ResponseData<QuotationSymbolDetailUnitModel>::Kind::Model ? data.model
                                                                                            : std::nullopt);
            });
    };
    api.voucherInfo = [](const QString &code, Done<VouchersInfoModel> done) {
        requestModel<VouchersInfoModel>(ORVNetwork::voucherInfo(code), done);
    };
    api.symbolSwitch = [](const QString &code, const QString &types, Done<QJsonValue> done) {
        ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::symbolSwitch(code, types),
            [done](const ResponseData<CommonResponse> &data, qint64, const QString &) {
                using Kind = ResponseData<CommonResponse>::Kind;
                // The switch data arrives either inside an envelope or on its own, depending on
                // the kind. Any other kind gives nothing, which requestData reads as both switches
                // off.
                if (data.kind == Kind::Envelope || data.kind == Kind::Model)
                    done(data.envelope.data);
                else if (data.kind == Kind::Data)
                    done(data.data);
                else
                    done(std::nullopt);
            });
    };
    api.voucherSymbolList = [](Done<QList<VoucherSymbolModel>> done) {
        requestList<VoucherSymbolModel>(ORVNetwork::voucherSymbolList(), done);
    };
    api.livingList = [](Done<QList<LiveListModel>> done) {
        requestList<LiveListModel>(ORVNetwork::livingList(), done);
    };
    return api;
}

QuotationDetailViewModel::QuotationDetailViewModel(QObject *parent)
    : QuotationDetailViewModel(Api::network(), parent)
{}

QuotationDetailViewModel::QuotationDetailViewModel(Api api, QObject *parent)
    : QObject(parent)
    , isLoggedIn([] { return UserSession::shared().isLoggedIn(); })
    , m_api(std::move(api))
{}

void QuotationDetailViewModel::setUnitModel(const std::optional<QuotationSymbolDetailUnitModel> &model)
{
    // The stored bundle is replaced even by nothing, while the symbol changes only when the bundle
    // brings one.
    m_unitModel = model;
    if (!model || !model->symbol)
        return;
    if (!symbol) {
        symbol = model->symbol;
        return;
    }
    // Only the quote, the trade state and the description are taken over. Tick size, price scale
    // and previous close stay those of the symbol already held.
    symbol->updateQuote(model->symbol->ask, model->symbol->bid, model->symbol->tradeOpen);
    symbol->desc = model->symbol->desc;
}

void QuotationDetailViewModel::requestData()
{
    // Without a code nothing starts: no page state is reported and the block does not run.
    if (symbolCode.isEmpty())
        return;
    using QuotationDetailRules::DetailRequest;
    // The function is tested before it is called, since calling an empty std::function throws. An
    // empty one counts as logged out.
    const QList<DetailRequest> plan = QuotationDetailRules::loadPlan(isVoucherTranscation, isLoggedIn && isLoggedIn());
    m_detailFailed = false;
    if (pageState)
        pageState(PageState::loading);
    // Held until every request below has been sent, so that a request answering at once cannot end the load early.
    enter();
    // Replies can arrive after the view model is gone. The pointer is then null, and each
    // completion returns before touching a member.
    const QPointer<QuotationDetailViewModel> self(this);
    for (DetailRequest request : plan) {
        // One hold per request: a logged-in load outside voucher mode reaches 1 + 4 = 5, a
        // logged-out one 1 + 2 = 3. Every completion below must therefore call leave() exactly
        // once, on failure as well, or the load never ends.
        enter();
        switch (request) {
        case DetailRequest::detail:
            m_api.detail(symbolCode, [self](std::optional<QuotationSymbolDetailUnitModel> model) {
                if (!self)
                    return;
                if (model) {
                    self->setUnitModel(model);
                } else {
                    // The error shows at once and stays until the whole load has ended.
                    self->m_detailFailed = true;
                    if (self->pageState)
                        self->pageState(PageState::failed);
                }
                self->leave();
            });
            break;
        case DetailRequest::voucherInfo:
            m_api.voucherInfo(symbolCode, [self](std::optional<VouchersInfoModel> info) {
                if (!self)
                    return;
                // A failed request keeps the limits of an earlier load.
                if (info)
                    self->voucherInfo = info;
                self->leave();
            });
            break;
        case DetailRequest::symbolSwitch:
            m_api.symbolSwitch(
                symbolCode, QStringLiteral("NEWS_ANALYSIS,MARKET_FLUCTUATION"), [self](std::optional<QJsonValue> data) {
                    if (!self)
                        return;
                    // One request asks for both switches, and each flag is then looked up by its
                    // own type. A missing reply becomes a null value, which turns both flags off
                    // instead of keeping their old state.
                    const QJsonValue value = data.value_or(QJsonValue());
                    self->analyzeFlag = QuotationDetailRules::symbolSwitchOn(value, QStringLiteral("NEWS_ANALYSIS"));
                    self->fluctuationFlag =
                        QuotationDetailRules::symbolSwitchOn(value, QStringLiteral("MARKET_FLUCTUATION"));
                    self->leave();
                });
            break;
        case DetailRequest::voucherSymbolList:
            m_api.voucherSymbolList([self](std::optional<QList<VoucherSymbolModel>> list) {
                if (!self)
                    return;
                if (list)
                    self->voucherSymbols = *list;
                self->leave();
            });
            break;
        case DetailRequest::livingList:
            m_api.livingList([self](std::optional<QList<LiveListModel>> list) {
                if (!self)
                    return;
                if (list)
                    self->living = *list;
                self->leave();
            });
            break;
        }
    }
    // Gives back the hold taken before the loop. If all requests have already answered, this call
    // is the one that ends the load.
    leave();
}

void QuotationDetailViewModel::leave()
{
    if (--m_pending > 0)
        return;
    // The joined completion runs on a later turn of the event loop, after the last request's own completion.
    // The block runs whether or not the detail came; then the loading or error state goes.
    QTimer::singleShot(0, this, [this] {
        // A new load may have started between the drop to zero and this turn. Its own end
        // schedules the completion again, so this one steps aside.
        if (m_pending > 0)
            return;
        // The block may delete this view model, for example by closing its screen, so self is
        // tested before the pageState member is read.
        const QPointer<QuotationDetailViewModel> self(this);
        if (block)
            block();
        if (self && pageState)
            pageState(PageState::none);
    });
}
