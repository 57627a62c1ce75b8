#pragma once

#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QWidget>

#include <optional>

class HorizonalTitleValueView;
class ImageTextView;
class QuotationReconnectingHint;
class QLabel;
class TitleValueLabelView;

// The portrait header of the symbol detail page: code and description, the closed marker, the price with its change
// against the previous close, and the day's open, close, high and low. It follows the symbol's live quotes itself;
// while they are stale the price turns grey beside the "reconnecting" hint.
class QuotationDetailTopDataView : public QWidget, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit QuotationDetailTopDataView(QWidget *parent = nullptr);

    // Setting the bundle redraws nothing; refresh shows it.
    void setModel(const std::optional<QuotationSymbolDetailUnitModel> &model) { m_model = model; }
    const std::optional<QuotationSymbolDetailUnitModel> &model() const { return m_model; }
    void refresh();

    QString priceText() const;
    QString changeText() const;
    QColor priceColor() const;
    // Caption and value of the open, close, high and low rows, in that order.
    QString rowValue(int row) const;
    bool isClosedMarkerShown() const;
    bool isStale() const;
    QuotationReconnectingHint *reconnectingHint() const { return m_hint; }

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

private:
    void setupUI();

    std::optional<QuotationSymbolDetailUnitModel> m_model;
    TitleValueLabelView *m_titleView = nullptr;
    ImageTextView *m_closeView = nullptr;
    QLabel *m_currentPriceLabel = nullptr;
    QLabel *m_priceOffsetL = nullptr;
    HorizonalTitleValueView *m_rows[4] = {};
    QuotationReconnectingHint *m_hint = nullptr;
    QuotationListenerHandle m_listener;
};
