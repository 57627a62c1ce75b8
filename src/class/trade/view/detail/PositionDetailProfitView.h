/*
 * Declares a profit block that holds its own copy of one position and is itself the listener for
 * market updates. setModel() has to come first: the two callbacks only adjust a position already
 * stored, and the label accessors expose what refresh() last wrote.
 */
#pragma once

#include "base/view/BaseView.h"
#include "class/trade/model/PositionModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <optional>

class QLabel;
class QuotationSocket;
class TitleValueLabelView;

// The profit of a detail screen: the live profit with swap and commission, and below it the profit before swap,
// the swap and the commission.
class PositionDetailProfitView : public BaseView, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit PositionDetailProfitView(QuotationSocket *socket, QWidget *parent = nullptr);

    // The constructor's resize() takes whole pixels, so the view starts out 138 high.
    static constexpr double kHeight = 138.5;

    void setModel(const PositionModel &model);
    const std::optional<PositionModel> &model() const { return m_model; }
    QLabel *profitLabel() const { return m_profitLabel; }
    TitleValueLabelView *profitWithoutView() const { return m_profitWithoutView; }
    TitleValueLabelView *swapView() const { return m_swapView; }
    TitleValueLabelView *commissionView() const { return m_commissionView; }

    void didReceiveLatestQuotation(const LatestQuotationModel &quote) override;
    void didReceiveLatestRate(const LatestRateModel &rate) override;

private:
    void setupUI();
    void refresh();

    std::optional<PositionModel> m_model;
    TitleValueLabelView *m_profitTitleView = nullptr;
    QLabel *m_profitLabel = nullptr;
    TitleValueLabelView *m_profitWithoutView = nullptr;
    TitleValueLabelView *m_swapView = nullptr;
    TitleValueLabelView *m_commissionView = nullptr;
    // Declared last, so it is destroyed first, while the m_model read by the callbacks still
    // exists. It stays default-constructed when the socket is null.
    QuotationListenerHandle m_listener;
};
