#pragma once

#include "TradeViewKit.h"

#include "base/cell/BaseTableViewCell.h"
#include "class/trade/model/PositionModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QPixmap>

#include <functional>
#include <optional>

class EdgeLabel;
class KitButton;
class OnScreenRefresh;
class QLabel;
class TitleValueLabelImageView;

// One open position: symbol, lots, direction, live profit, prices, stops, kind of trade, open time, and the
// stop-loss/take-profit, close and publish buttons. Follows the market channel with its own copy of the position.
class PositionListCell : public BaseTableViewCell, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    enum class Action { editStops, close, publish };

    explicit PositionListCell(const QString &reuseIdentifier = QStringLiteral("PositionListCell"),
                              QWidget *parent = nullptr);

    static constexpr double kHeight = 254;
    static constexpr double kHeightWithPublish = 296;

    // What the buttons ask for (the list routes it); a closed market asks for the market-closed alert instead.
    std::function<void(Action, const PositionModel &)> actionHandler;
    std::function<void(double nextOpenTime)> marketClosedHandler;

    void setModel(const PositionModel &model);
    const std::optional<PositionModel> &model() const { return m_model; }

    QLabel *titleLabel() const { return m_header.titleLabel; }
    QLabel *lotsLabel() const { return m_header.lotsLabel; }
    EdgeLabel *typeLabel() const { return m_header.typeLabel; }
    QLabel *amountLabel() const { return m_header.amountLabel; }
    TitleValueLabelImageView *openPriceView() const { return m_openPriceView; }
    TitleValueLabelImageView *currentPriceView() const { return m_currentPriceView; }
    TitleValueLabelImageView *floatView() const { return m_floatView; }
    TitleValueLabelImageView *stopLossView() const { return m_stopLossView; }
    TitleValueLabelImageView *takeProfitView() const { return m_takeProfitView; }
    TitleValueLabelImageView *vouchersView() const { return m_vouchersView; }
    QLabel *timeLabel() const { return m_timeLabel; }
    KitButton *sltpButton() const { return m_sltpButton; }
    KitButton *closedButton() const { return m_closedButton; }
    KitButton *postButton() const { return m_postButton; }

    void didReceiveLatestQuotation(const LatestQuotationModel &quote) override;
    void didReceiveLatestRate(const LatestRateModel &rate) override;

protected:
    void setupUI() override;

private:
    void makeConstraints();
    // The whole row (a new record), then its prices.
    void refresh();
    // What a tick moves: the current price, the change and the profit.
    void refreshPrices();
    void sltpAction();
    void closeAction();
    void postAction();
    bool marketClosed();

    std::optional<PositionModel> m_model;
    TradeViewKit::RowHeader m_header;
    QWidget *m_containerView = nullptr;
    TitleValueLabelImageView *m_openPriceView = nullptr;
    TitleValueLabelImageView *m_currentPriceView = nullptr;
    TitleValueLabelImageView *m_floatView = nullptr;
    TitleValueLabelImageView *m_stopLossView = nullptr;
    TitleValueLabelImageView *m_takeProfitView = nullptr;
    TitleValueLabelImageView *m_vouchersView = nullptr;
    QLabel *m_timeLabel = nullptr;
    KitButton *m_sltpButton = nullptr;
    KitButton *m_closedButton = nullptr;
    KitButton *m_postButton = nullptr;
    QuotationListenerHandle m_listener;
    OnScreenRefresh *m_onScreen = nullptr;
    // The arrow's tinted pictures, down and up, and the direction shown (ticks mostly keep it).
    struct TintedArrow
    {
        QPixmap picture;
        QRgb tint = 0;
        bool made = false;
    };
    TintedArrow m_arrows[2];
    int m_arrowDirection = 0;
    QRgb m_arrowTint = 0;
};
