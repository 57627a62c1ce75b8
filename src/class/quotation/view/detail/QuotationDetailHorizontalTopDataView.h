#pragma once

#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QWidget>

#include <optional>

class QLabel;
class QuotationReconnectingHint;
class TitleValueLabelView;

// The one-line header of the landscape chart page: code over description, the price, the change percentage over the
// change, high over low and open over previous close. It follows the symbol's live quotes, as the chart under it
// does; while they are stale the price turns grey beside the "reconnecting" hint.
class QuotationDetailHorizontalTopDataView : public QWidget, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit QuotationDetailHorizontalTopDataView(QWidget *parent = nullptr);

    void setModel(const std::optional<QuotationSymbolDetailUnitModel> &model) { m_model = model; }
    void refresh();

    QString priceText() const;
    // Top and bottom lines of the change, high/low and open/close blocks (0, 1, 2).
    QString topText(int block) const;
    QString bottomText(int block) const;
    QColor priceColor() const;
    bool isStale() const;
    QuotationReconnectingHint *reconnectingHint() const { return m_hint; }

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

private:
    std::optional<QuotationSymbolDetailUnitModel> m_model;
    TitleValueLabelView *m_symbolView = nullptr;
    QLabel *m_currentPriceLabel = nullptr;
    TitleValueLabelView *m_offsetView = nullptr;
    TitleValueLabelView *m_highLowView = nullptr;
    TitleValueLabelView *m_openCloseView = nullptr;
    QuotationReconnectingHint *m_hint = nullptr;
    QuotationListenerHandle m_listener;
};
