#include "OrderSheet.h"

#include "QuickTranscationPopupTableHeader.h"
#include "base/view/KitButton.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "extension/ui/Palette.h"
#include "network/socket/LatestQuotationModel.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QPointer>

OrderSheet::OrderSheet(const QString &symbolCode, CommonTranscationType type, QuotationSocket *socket)
    : TradeSheet(kHeight)
    , m_symbolCode(symbolCode)
    , m_submit(std::make_shared<TranscationSubmitModel>())
    , m_socket(socket)
{
    m_submit->type = type;
    m_submit->symbolCode = symbolCode;
    m_viewModel = new QuotationDetailViewModel(this);
    m_viewModel->symbolCode = symbolCode;
    QPointer<OrderSheet> self(this);
    m_viewModel->block = [self] {
        if (self)
            self->detailLoaded();
    };
}

void OrderSheet::startLoading()
{
    if (m_socket)
        m_quotes = m_socket->addListener(this, m_symbolCode);
    m_viewModel->requestData();
}

QuickTranscationPopupTableHeader *OrderSheet::makeHeader(std::function<void(bool)> sideChanged)
{
    m_header = new QuickTranscationPopupTableHeader(m_submit->type, this);
    m_header->sideChangedBlock = std::move(sideChanged);
    m_header->marketBlock = [this] {
        closeThen([open = openSymbolDetail, code = m_symbolCode] {
            if (open)
                open(code);
        });
    };
    return m_header;
}

void OrderSheet::paintActionButton(bool marketOpen)
{
    const auto unit = m_viewModel->unitModel();
    const bool isBuy = m_submit->type.isBuy();
    m_actionB->setBackgroundColor(marketOpen ? (isBuy ? Palette::increase() : Palette::decrease())
                                             : Palette::disabledTheme());
    QString title = localized(isBuy ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell"));
    if (unit && unit->symbol)
        title += u' ' + (isBuy ? unit->symbol->ask : unit->symbol->bid);
    m_actionB->setTitle(title);
}

void OrderSheet::setSide(bool isBuy)
{
    m_submit->type = m_submit->type.kind == CommonTranscationType::Kind::pending
                         ? CommonTranscationType::pending(isBuy)
                         : (isBuy ? CommonTranscationType::buy() : CommonTranscationType::sell());
}

void OrderSheet::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    if (model.s != m_symbolCode)
        return;
    auto unit = m_viewModel->unitModel();
    if (!unit || !unit->symbol)
        return;
    unit->symbol->updateQuote(model.a, model.b);
    m_viewModel->setUnitModel(unit);
    updateHeader();
    updateActionView();
}
