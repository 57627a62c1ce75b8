#pragma once

#include "extension/ui/AttributedText.h"

#include <QLabel>

// A quote row's price cell: draws the price's runs on one baseline, each raised by its own offset (rich text in a
// QLabel has no free baseline offset). With no price it shows its plain text ("--").
class QuotationPriceLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setPrice(const AttributedText &price);
    const AttributedText &price() const { return m_price; }
    // Where each run is drawn: its left end and its baseline, in the label's coordinates.
    QList<QPointF> runOrigins() const;
    // The width the price needs at its fonts, with the cell's padding.
    double neededWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AttributedText m_price;
};
