#pragma once

#include <QWidget>

#include <functional>

class AmountAddOrMinusView;
class QLabel;

// The trigger price of a pending order, in the order popup and the pending-order edit popup: the title, the line
// naming the band of prices too close to the reference ("Price(<=1.0845 or >=1.0855)") and the stepper, which
// steps over the band and refuses prices inside it. Only an acceptable price is handed on.
class QuickTranscationPendingCell : public QWidget
{
    Q_OBJECT
public:
    explicit QuickTranscationPendingCell(QWidget *parent = nullptr);

    // A typed or stepped price outside the band and on the step grid; nothing else is passed on.
    std::function<void(const QString &text)> pendingPriceChanged;

    // The band around centre by the stop distance, the stepper's bounds, step and decimals. An empty field takes
    // initialText (empty when the order has no price yet); a price in the field is never overwritten.
    void configure(const QString &centre, const QString &stopDistance, const QString &tickSize, int priceScale,
                   const QString &initialText);

    AmountAddOrMinusView *amountView() const { return m_amountView; }
    QLabel *descLabel() const { return m_descLabel; }

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    AmountAddOrMinusView *m_amountView = nullptr;
};
