#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/model/CommonTypes.h"

#include <functional>
#include <optional>

class EdgeLabel;
class KitButton;
class KitView;
class QLabel;
class TitleValueLabelView;

// A symbol of a live broadcast: its bid and ask coloured by their last move (grey while stale), the spread, and the
// Pending, Sell and Buy buttons that open the order popup. It draws whatever symbol it is given; the page keeps the
// latest prices.
class LiveMarketsCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit LiveMarketsCell(const QString &reuseIdentifier = QStringLiteral("LiveMarketsCell"),
                             QWidget *parent = nullptr);

    // Nothing keeps what the cell shows.
    void setSymbol(const std::optional<QuotationSymbolModel> &symbol);
    const std::optional<QuotationSymbolModel> &symbol() const { return m_symbol; }
    std::function<void(const QString &symbolCode, CommonTranscationType type)> trade;

    QLabel *symbolLabel() const { return m_symbolLabel; }
    TitleValueLabelView *bidView() const { return m_bidView; }
    TitleValueLabelView *askView() const { return m_askView; }
    EdgeLabel *spreadLabel() const { return m_spreadLabel; }
    KitButton *pendingButton() const { return m_pendingButton; }
    KitButton *sellButton() const { return m_sellButton; }
    KitButton *buyButton() const { return m_buyButton; }

protected:
    void setupUI() override;

private:
    void send(CommonTranscationType type);
    std::optional<QuotationSymbolModel> m_symbol;
    KitView *m_container = nullptr;
    QLabel *m_symbolLabel = nullptr;
    TitleValueLabelView *m_bidView = nullptr;
    TitleValueLabelView *m_askView = nullptr;
    EdgeLabel *m_spreadLabel = nullptr;
    KitButton *m_pendingButton = nullptr;
    KitButton *m_sellButton = nullptr;
    KitButton *m_buyButton = nullptr;
};
