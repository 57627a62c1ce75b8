#pragma once

#include "base/view/BaseView.h"
#include "class/trade/model/PendingModel.h"
#include "class/trade/model/PositionModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <optional>

class QuotationSocket;
class TitleValueLabelView;

// The header strip of a detail screen: current price against the open price with the change and its rate for a
// position, or against the pending price for a pending order. Keeps its own copy live from the market channel.
class PositionDetailDataView : public BaseView, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit PositionDetailDataView(QuotationSocket *socket, QWidget *parent = nullptr);

    // Room for the prices and the two lines of change under the current price.
    static constexpr double kHeight = 114;

    void setModel(const PositionModel &model);
    void setPendingModel(const PendingModel &model);
    const std::optional<PositionModel> &model() const { return m_model; }
    const std::optional<PendingModel> &pendingModel() const { return m_pendingModel; }

    TitleValueLabelView *currentPriceView() const { return m_currentPriceView; }
    TitleValueLabelView *openPriceView() const { return m_openPriceView; }
    TitleValueLabelView *offsetView() const { return m_offsetView; }

    void didReceiveLatestQuotation(const LatestQuotationModel &quote) override;
    void didReceiveLatestRate(const LatestRateModel &rate) override;

private:
    void setupUI();
    void refreshPosition();
    void refreshPending();

    std::optional<PositionModel> m_model;
    std::optional<PendingModel> m_pendingModel;
    TitleValueLabelView *m_currentPriceView = nullptr;
    TitleValueLabelView *m_openPriceView = nullptr;
    TitleValueLabelView *m_offsetView = nullptr;
    QuotationListenerHandle m_listener;
};
