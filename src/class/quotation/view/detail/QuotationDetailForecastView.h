#pragma once

#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"

#include <QWidget>

#include <optional>

class QLabel;

// Under the chart: what share of users chose buy and what share chose sell, as two labels over a split bar.
class QuotationDetailForecastView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationDetailForecastView(QWidget *parent = nullptr);

    // A bundle without its day summary changes nothing.
    void setModel(const std::optional<QuotationSymbolDetailUnitModel> &model);

    QString bullishText() const;
    QString bearishText() const;
    double bullishWidth() const { return m_bullishWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString sideText(int percent, const char *sideKey) const;

    QLabel *m_bullishL = nullptr;
    QLabel *m_bearishL = nullptr;
    double m_share = 0.5;
    double m_bullishWidth = 0;
};
