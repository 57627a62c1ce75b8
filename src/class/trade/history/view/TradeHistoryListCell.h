#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/trade/history/model/ClosePositionModel.h"
#include "class/trade/view/trade/TradeViewKit.h"

#include <optional>

class EdgeLabel;
class QLabel;
class TitleValueLabelImageView;
class TitleValueLabelView;

// One closed trade of the history: symbol, lots, direction and realised profit over a card with the open price,
// the close price and the close time.
class TradeHistoryListCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit TradeHistoryListCell(const QString &reuseIdentifier = QStringLiteral("TradeHistoryListCell"),
                                  QWidget *parent = nullptr);

    static constexpr double kRowHeight = 154;

    const std::optional<ClosePositionModel> &model() const { return m_model; }
    void setModel(const std::optional<ClosePositionModel> &model) { m_model = model; }
    // Fills the views from the model; nothing without one.
    void configure();

    QLabel *titleLabel() const { return m_header.titleLabel; }
    QLabel *lotsLabel() const { return m_header.lotsLabel; }
    EdgeLabel *typeLabel() const { return m_header.typeLabel; }
    QLabel *amountLabel() const { return m_header.amountLabel; }
    TitleValueLabelImageView *openPriceView() const { return m_openPriceView; }
    TitleValueLabelImageView *closedPriceView() const { return m_closedPriceView; }
    TitleValueLabelView *openTimeView() const { return m_openTimeView; }

protected:
    void setupUI() override;

private:
    void layoutViews();

    std::optional<ClosePositionModel> m_model;
    TradeViewKit::RowHeader m_header;
    QWidget *m_containerView = nullptr;
    TitleValueLabelImageView *m_openPriceView = nullptr;
    TitleValueLabelImageView *m_closedPriceView = nullptr;
    TitleValueLabelView *m_openTimeView = nullptr;
};
