#pragma once

#include <QList>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

// What the mini price line reads of a quoted symbol: the closes of its recent minute bars ("c" texts, in cache
// order), its bid and its previous close. The symbol model fills it.
struct QuotationLineSymbol
{
    QStringList closes;
    QString bid;
    QString yc;
};

// The small price line of a quoted symbol: recent minute closes as a line in the rise or fall colour over a faint
// gradient. Drawn into the bounds the view has when a symbol is assigned.
class QuotationLineView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationLineView(QWidget *parent = nullptr);

    // A symbol with closes redraws; an absent symbol or one without closes leaves the drawing as it is.
    void setModel(const std::optional<QuotationLineSymbol> &model);
    const std::optional<QuotationLineSymbol> &model() const { return m_model; }
    const std::optional<QList<double>> &values() const { return m_values; }
    void drawLine();

    // The last drawing (tests read it).
    const QPainterPath &linePath() const { return m_linePath; }
    const QPainterPath &fillPath() const { return m_fillPath; }
    bool isRising() const { return m_rising; }

    // Point i of n values in a W x H box with padding pad.
    static QList<QPointF> points(const QList<double> &values, double width, double height, double pad);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QuotationLineSymbol> m_model;
    std::optional<QList<double>> m_values;
    QPainterPath m_linePath;
    QPainterPath m_fillPath;
    QSizeF m_drawnSize;
    bool m_rising = true;
    bool m_drawn = false;
};
