#pragma once

#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"

#include <QWidget>

#include <optional>

class QLabel;
class TitleValueLabelView;

// The one-line header of the landscape chart page: code over description, the price, the change percentage over the
// change, high over low and open over previous close. It shows what the page hands it; it follows no quotes.
class QuotationDetailHorizontalTopDataView : public QWidget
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

private:
    std::optional<QuotationSymbolDetailUnitModel> m_model;
    TitleValueLabelView *m_symbolView = nullptr;
    QLabel *m_currentPriceLabel = nullptr;
    TitleValueLabelView *m_offsetView = nullptr;
    TitleValueLabelView *m_highLowView = nullptr;
    TitleValueLabelView *m_openCloseView = nullptr;
};
