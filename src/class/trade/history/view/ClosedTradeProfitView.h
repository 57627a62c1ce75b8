#pragma once

#include "class/trade/model/PositionModel.h"

#include <QWidget>

class QLabel;

// The profit header of a closed trade: the realised profit with swap and commission, and under it the profit
// before swap, the swap and the commission. A closed trade takes no quotes, so it is drawn once.
class ClosedTradeProfitView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 138.5;

    explicit ClosedTradeProfitView(const PositionModel &model, QWidget *parent = nullptr);

    QLabel *profitLabel() const { return m_profitLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_profitLabel = nullptr;
};
