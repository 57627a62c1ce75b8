#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"

#include <QWidget>

#include <optional>

// The mini price line of a quote row: the closes of the symbol's recent minute bars, scaled to the view, in the
// colour of the last bar's move against the first.
class QuotationLineView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationLineView(QWidget *parent = nullptr);

    const std::optional<QuotationSymbolModel> &model() const { return m_model; }
    void setModel(const QuotationSymbolModel &model);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::optional<QuotationSymbolModel> m_model;
    QList<double> m_closes;
};
