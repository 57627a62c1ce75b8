#pragma once

#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "network/model/TranscationSubmitModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class KitButton;
class QLabel;

// The top of both order popups: the symbol, one line with the bid and the ask in their tick colours, the Market
// link, and the sell and buy buttons (each with its price over its word) with the spread between them. It holds no
// order state: taps go to the host through the blocks, and the host feeds it the symbol with setModel.
class QuickTranscationPopupTableHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 155;

    // The button of the order's direction starts selected.
    explicit QuickTranscationPopupTableHeader(const CommonTranscationType &transcationType, QWidget *parent = nullptr);

    std::function<void()> marketBlock;
    // true for buy.
    std::function<void(bool isBuy)> sideChangedBlock;

    // Redraws texts and colours from the quote; a model without one leaves the header as it is. The selection
    // changes only by taps. Stale prices (and the sides' colours) show grey until a fresh tick.
    void setModel(const std::optional<QuotationSymbolDetailUnitModel> &model, bool stale);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *askBidLabel() const { return m_askBidLabel; }
    QLabel *spreadLabel() const { return m_spreadL; }
    KitButton *marketButton() const { return m_marketB; }
    KitButton *sellButton() const { return m_sellB; }
    KitButton *buyButton() const { return m_buyB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void select(bool isBuy);
    void paintSides();
    void layoutControls();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_askBidLabel = nullptr;
    KitButton *m_marketB = nullptr;
    KitButton *m_sellB = nullptr;
    KitButton *m_buyB = nullptr;
    QLabel *m_spreadL = nullptr;
    bool m_isBuy = true;
    bool m_stale = false;
};
