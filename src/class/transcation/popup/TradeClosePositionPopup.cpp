/*
 * Shows a position about to be closed and keeps its price and profit moving. The sheet works on
 * its own copy, m_position: quotes and rates are filtered, written into that copy, and followed by
 * refreshTexts. Both sheets share buildContent and differ through the virtual setupUI,
 * refreshTexts and confirmTapped. A confirmation closes the sheet first and then runs an action
 * that was captured by value.
 */
#include "TradeClosePositionPopup.h"

#include "QuickTranscationSLTPSwitchCell.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchView.h"
#include "class/transcation/model/CloseRules.h"
#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

QString closePriceLine(const PositionModel &p)
{
    const QString side = localized(p.isBuy() ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell"));
    return side + u' ' + p.symbol + u' ' + p.openPrice + QStringLiteral(" -> ") + p.currentPrice;
}

TradeClosePositionPopup::TradeClosePositionPopup(const PositionModel &position, QuotationSocket *socket)
    : TradeClosePositionPopup(position, socket, false)
{
    // Called here and not in the shared constructor: a virtual call in a base constructor reaches
    // the base version, so a voucher sheet would get the cash rows as well as its own.
    setupUI();
}

TradeClosePositionPopup::TradeClosePositionPopup(const PositionModel &position, QuotationSocket *socket, bool voucher)
    : TradeSheet(voucher ? 300 : 343)
    , m_position(position)
{
    // The handle is kept as a member along with the subscription for this one symbol. Without a
    // socket the sheet shows the position as it was handed in.
    if (socket)
        m_quotes = socket->addListener(this, position.symbol);
}

void TradeClosePositionPopup::setupUI()
{
    // The rows come first because refreshTexts writes into their labels.
    buildContent(true);
    refreshTexts();
}

void TradeClosePositionPopup::buildContent(bool withLots)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(0);
    column->addWidget(makeTitleBar(localized(QStringLiteral("Position_Close"))));
    m_priceLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), this);
    m_priceLabel->setObjectName(QStringLiteral("closePriceLine"));
    m_priceLabel->setContentsMargins(15, 0, 15, 10);
    column->addWidget(m_priceLabel);
    column->addWidget(makeHairline());

    // The profit's colour is chosen once, from its sign when the sheet is built.
    m_profitLabel = makeLabel(QString(), Fonts::din(14), Palette::subText(), this);
    m_profitLabel->setObjectName(QStringLiteral("closeProfit"));
    // A text that is not a number converts to 0 and gets the neutral colour.
    const double profit = m_position.profit.toDouble();
    QPalette palette = m_profitLabel->palette();
    palette.setColor(QPalette::WindowText,
                     profit > 0 ? Palette::increase() : (profit < 0 ? Palette::decrease() : Palette::subText()));
    m_profitLabel->setPalette(palette);
    auto *profitBox = new QWidget(this);
    auto *profitLine = new QHBoxLayout(profitBox);
    profitLine->setContentsMargins(0, 0, 0, 0);
    profitLine->setSpacing(4);
    profitLine->addWidget(m_profitLabel);
    // The voucher sheet looks this box up by name to add its note beside the profit, so the name
    // must match the one in its setupUI.
    profitBox->setObjectName(QStringLiteral("closeProfitBox"));
    column->addWidget(makeRow(localized(QStringLiteral("Position_Profit")), profitBox));
    column->addWidget(makeHairline());

    if (withLots) {
        // The lots are read from the field at confirmation, so changes need no handling here.
        m_lotsView = makeAmountView(this, [](const QString &) {});
        m_lotsView->setObjectName(QStringLiteral("closeLots"));
        m_lotsView->field()->setText(m_position.volume);
        // The volume is both the default and the maximum, and volumeSize both the minimum and the
        // step. A position of 0.50 with a size of 0.01 steps between 0.01 and 0.50.
        m_lotsView->configure(m_position.volume, m_position.volume, m_position.volumeSize, m_position.volumeSize,
                              m_position.volumeScale);
        column->addWidget(makeRow(localized(QStringLiteral("Deal_Lot")), m_lotsView));
        column->addWidget(makeHairline());
    }

    m_quickCloseSwitch = new SwitchView(this);
    m_quickCloseSwitch->setFixedSize(23, 14);
    m_quickCloseSwitch->button()->setObjectName(QStringLiteral("quickCloseSwitch"));
    m_quickCloseSwitch->valueChangedBlock = [this](bool on) {
        // The setter arrives later through setQuickCloseSetting; until then a toggle is stored
        // nowhere.
        if (m_setQuickClose)
            m_setQuickClose(on);
    };
    column->addWidget(makeRow(localized(QStringLiteral("Position_Close_QuickClose")), m_quickCloseSwitch));
    column->addStretch();

    m_confirmB = makeConfirmButton([this] { confirmTapped(); });
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(15, 10, 15, 0);
    bottom->addWidget(m_confirmB);
    column->addLayout(bottom);
}

void TradeClosePositionPopup::setQuickCloseSetting(std::function<bool()> get, std::function<void(bool)> set)
{
    // The switch is set before the setter is stored, so on the first call showing the saved value
    // cannot write it back. Without a getter the switch shows off. It must already exist, so call
    // this after construction.
    m_quickCloseSwitch->setOn(get ? get() : false);
    m_setQuickClose = std::move(set);
}

void TradeClosePositionPopup::refreshTexts()
{
    m_priceLabel->setText(closePriceLine(m_position));
    m_profitLabel->setText(prefixedAmount(m_position.profit, QStringLiteral("$")));
}

void TradeClosePositionPopup::confirmTapped()
{
    // The field's lots go as they are, once the sheet has gone; the server judges them.
    closeThen([action = confirmAction, field = QPointer<ActionDisabledField>(m_lotsView->field()),
               volume = m_position.volume] {
        if (action)
            action(field ? field->text() : volume);
    });
}

void TradeClosePositionPopup::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    // Ticks of other symbols are dropped, as they would overwrite this position's price.
    if (model.s != m_position.symbol)
        return;
    m_position.updatePrice(model.a, model.b);
    // Virtual, so on a voucher sheet each accepted tick also decides again whether the loss note
    // shows.
    refreshTexts();
}

void TradeClosePositionPopup::didReceiveLatestRate(const LatestRateModel &model)
{
    // A rate belongs to the position's profit currency.
    if (m_position.profitCurrency.isEmpty() || model.c != m_position.profitCurrency)
        return;
    m_position.profitAskExchangeRate = model.a;
    m_position.profitBidExchangeRate = model.b;
    // Both rates are stored before this call, so it never works with one new and one old rate.
    m_position.updatePriceChange();
    refreshTexts();
}

TradeClosePositionPopupForVoucher::TradeClosePositionPopupForVoucher(const PositionModel &position,
                                                                     QuotationSocket *socket)
    : TradeClosePositionPopup(position, socket, true)
{
    // The base was built with the voucher flag and has no rows yet; here the call reaches this
    // class's own setupUI.
    setupUI();
}

void TradeClosePositionPopupForVoucher::setupUI()
{
    // No lots row is made, so m_lotsView stays null on this sheet. That is why confirmTapped is
    // overridden and does not touch it.
    buildContent(false);
    m_profitDescLabel = makeLabel(u'(' + localized(QStringLiteral("Position_Not_Take_Info_Loss")) + u')',
                                  Fonts::system(12), Palette::subText(), this);
    m_profitDescLabel->setObjectName(QStringLiteral("closeLossNote"));
    m_profitDescLabel->setWordWrap(false);
    // The box is a local of buildContent and not a member, so it is found by its object name,
    // which works only after buildContent has run.
    if (auto *box = findChild<QWidget *>(QStringLiteral("closeProfitBox")))
        box->layout()->addWidget(m_profitDescLabel);
    refreshTexts();
}

void TradeClosePositionPopupForVoucher::refreshTexts()
{
    TradeClosePositionPopup::refreshTexts();
    // The sign is read at every refresh: -0.01 shows the note, and 0 or a gain hides it. The check
    // covers a refresh before the label exists.
    if (m_profitDescLabel)
        m_profitDescLabel->setVisible(m_position.profit.toDouble() < 0);
}

void TradeClosePositionPopupForVoucher::confirmTapped()
{
    // The action takes no lots, since a voucher position is closed whole. It is copied into the
    // lambda because the sheet may be gone when it runs.
    closeThen([action = confirmVoucherAction] {
        if (action)
            action();
    });
}
