#include "VoucherTranscationPopup.h"

#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "class/account/manager/AccountManager.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "class/transcation/model/StopLevels.h"
#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

VoucherTranscationPopup *VoucherTranscationPopup::show(const QuotationSymbolModel &symbol, CommonTranscationType type,
                                                       QuotationSocket *socket)
{
    auto *popup = new VoucherTranscationPopup(symbol, type, socket);
    popup->setupUI();
    popup->startLoading();
    return popup;
}

VoucherTranscationPopup::VoucherTranscationPopup(const QuotationSymbolModel &symbol, CommonTranscationType type,
                                                 QuotationSocket *socket)
    : OrderSheet(symbol.symbolCode, type, socket)
    , m_symbol(symbol)
{
    m_viewModel->isVoucherTranscation = true;
}

void VoucherTranscationPopup::setupUI()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 15, 0, 0);
    column->setSpacing(0);

    m_titleL = makeLabel(m_symbol.symbolCode, Fonts::system(18, QFont::Medium), Palette::text(), this);
    m_pricesL = makeLabel(QString(), Fonts::din(12), Palette::subText(), this);
    m_pricesL->setWordWrap(false);
    auto *market = makeLinkButton(
        localized(QStringLiteral("Deal_Price_Market")), Palette::theme(), Fonts::system(12),
        [this](KitButton *) {
            // The symbol page opens once the sheet has gone.
            closeThenOpenDetail();
        },
        this);
    market->setObjectName(QStringLiteral("voucherMarket"));
    m_sellB = themeButton(
        QString(), Fonts::din(16), Palette::decrease(), Palette::disabledTheme(),
        [this](KitButton *) { changeSide(false); }, 15, this);
    m_buyB = themeButton(
        QString(), Fonts::din(16), Palette::increase(), Palette::disabledTheme(),
        [this](KitButton *) { changeSide(true); }, 15, this);
    m_sellB->setObjectName(QStringLiteral("voucherSell"));
    m_buyB->setObjectName(QStringLiteral("voucherBuy"));
    for (KitButton *b : {m_sellB, m_buyB})
        b->setFixedHeight(55);
    auto *header = new QVBoxLayout;
    header->setContentsMargins(25, 13, 25, 10);
    header->setSpacing(15);
    auto *titleLine = new QHBoxLayout;
    titleLine->addWidget(m_titleL);
    titleLine->addStretch();
    auto *pricesLine = new QHBoxLayout;
    pricesLine->addWidget(m_pricesL);
    pricesLine->addStretch();
    pricesLine->addWidget(market);
    auto *sides = new QHBoxLayout;
    sides->setSpacing(30);
    sides->addWidget(m_sellB);
    sides->addWidget(m_buyB);
    header->addLayout(titleLine);
    header->addLayout(pricesLine);
    header->addLayout(sides);
    column->addLayout(header);

    const auto row = [this, column](const QString &titleKey, QLabel *&value, const QString &name) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(15, 0, 15, 0);
        auto *holder = new QWidget(this);
        holder->setFixedHeight(49);
        holder->setLayout(line);
        line->addWidget(makeLabel(localized(titleKey), Fonts::system(16), Palette::text(), holder));
        line->addStretch();
        value = makeLabel(QString(), Fonts::din(16), Palette::text(), holder);
        value->setObjectName(name);
        line->addWidget(value);
        column->addWidget(holder);
    };
    row(QStringLiteral("Deal_Lot"), m_lotValue, QStringLiteral("voucherLots"));
    row(QStringLiteral("Deal_StopLoss"), m_slValue, QStringLiteral("voucherStopLoss"));
    row(QStringLiteral("Deal_TakeProfit"), m_tpValue, QStringLiteral("voucherTakeProfit"));
    column->addStretch();

    m_noticeL = makeLabel(QString(), Fonts::system(14), Palette::red(), this);
    m_noticeL->setObjectName(QStringLiteral("orderNotice"));
    m_noticeL->setAlignment(Qt::AlignCenter);
    m_noticeL->hide();
    column->addWidget(m_noticeL);

    m_profitL = makeLabel(QString(), Fonts::system(14), Palette::text(), this);
    m_profitL->setObjectName(QStringLiteral("voucherProfit"));
    m_actionB = themeButton(
        QString(), Fonts::system(16, QFont::DemiBold), Palette::increase(), Palette::disabledTheme(),
        [this](KitButton *) { submit(); }, 20, this);
    m_actionB->setObjectName(QStringLiteral("orderSubmit"));
    m_actionB->setFixedSize(int(220 * std::min(1.0, KitScreen::width() / 375)), 40);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(15, 18, 15, 20);
    bar->addWidget(m_profitL);
    bar->addStretch();
    bar->addWidget(m_actionB);
    column->addLayout(bar);
    updateHeader();
    updateActionView();
}

void VoucherTranscationPopup::closeThenOpenDetail()
{
    closeThen([open = openSymbolDetail, code = m_symbol.symbolCode] {
        if (open)
            open(code);
    });
}

void VoucherTranscationPopup::detailLoaded()
{
    if (!m_viewModel->unitModel())
        return;
    updateHeader();
    updateActionView();
    updateVoucherRows();
}

void VoucherTranscationPopup::updateHeader()
{
    paintSides();
    const auto unit = m_viewModel->unitModel();
    const QuotationSymbolModel &symbol = unit && unit->symbol ? *unit->symbol : m_symbol;
    m_pricesL->setText(localized(QStringLiteral("Market_Bid")) + QStringLiteral(": ") + symbol.bid +
                       QStringLiteral("    ") + localized(QStringLiteral("Market_Ask")) + QStringLiteral(": ") +
                       symbol.ask);
    m_sellB->setTitle(symbol.bid + u'\n' + localized(QStringLiteral("Deal_Sell")));
    m_buyB->setTitle(symbol.ask + u'\n' + localized(QStringLiteral("Deal_Buy")));
}

void VoucherTranscationPopup::updateActionView()
{
    const auto unit = m_viewModel->unitModel();
    paintActionButton(!unit || !unit->info || unit->info->tradeOpen);
    if (m_viewModel->voucherInfo)
        m_profitL->setText(localized(QStringLiteral("Home_Genius_Filter_Profit")) + u'\n' +
                           prefixedAmount(m_viewModel->voucherInfo->maxProfit, QStringLiteral("$")));
}

QString VoucherTranscationPopup::voucherStopPrice(bool isStopLoss) const
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !m_viewModel->voucherInfo)
        return {};
    const VouchersInfoModel &voucher = *m_viewModel->voucherInfo;
    return ::voucherStopPrice(m_submit->type, m_symbol.bid, m_symbol.ask, unit->info->tickSize, unit->info->priceScale,
                              int(isStopLoss ? voucher.slPoint : voucher.tpPoint),
                              isStopLoss ? CommonSLTPType::sl : CommonSLTPType::tp);
}

void VoucherTranscationPopup::updateVoucherRows()
{
    if (!m_viewModel->voucherInfo)
        return;
    m_lotValue->setText(m_viewModel->voucherInfo->volume + localized(QStringLiteral("Deal_Lot")));
    m_slValue->setText(voucherStopPrice(true));
    m_tpValue->setText(voucherStopPrice(false));
}

void VoucherTranscationPopup::changeSide(bool isBuy)
{
    setSide(isBuy);
    updateHeader();
    updateActionView();
    // The rows follow the side: a sell's stops lie the other way round.
    updateVoucherRows();
}

void VoucherTranscationPopup::submit()
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !m_viewModel->voucherInfo)
        return;
    if (!unit->info->tradeOpen) {
        closeThen([closed = marketClosed, next = unit->info->nextOpenTime] {
            if (closed)
                closed(next);
        });
        return;
    }
    if (m_socket && m_socket->isStale(m_symbol.symbolCode)) {
        m_noticeL->setText(localized(QStringLiteral("Deal_StalePrice")));
        m_noticeL->show();
        return;
    }
    // The order leaves once the sheet has gone, exactly once.
    closeThen([order = m_submit, voucher = *m_viewModel->voucherInfo] {
        if (AccountManager *accounts = AccountManager::shared())
            accounts->openVoucherOrder(order, voucher, nullptr, {});
    });
}
