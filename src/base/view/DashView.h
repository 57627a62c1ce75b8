#pragma once

#include "base/view/CommonViewDirection.h"

#include <QColor>
#include <QPainterPath>
#include <QWidget>

#include <optional>

// One dashed line along the left (vertical) or top (horizontal) edge. The line is drawn once per size: changed
// settings show at the next change of size.
class DashView : public QWidget
{
    Q_OBJECT
public:
    explicit DashView(QWidget *parent = nullptr);
    DashView(const QRect &frame, double lineLength, double lineSpacing, const QColor &strokeColor,
             const QColor &fillColor, CommonViewDirection direction, QWidget *parent = nullptr);

    double lineLength = 4;
    double lineSpacing = 4;
    QColor strokeColor;
    QColor fillColor = Qt::transparent;
    CommonViewDirection direction = CommonViewDirection::vertical;

    // The line drawn last.
    struct ShapeLayer
    {
        QRectF frame;
        QPainterPath path;
        QColor stroke;
        QColor fill;
        double lineWidth = 0;
        QList<qreal> dashPattern;
        int generation = 0;
    };
    const std::optional<ShapeLayer> &shapeLayer() const { return m_shapeLayer; }

    void redrawDash();

    // Adds a dashed rounded border of the widget's present bounds on top of it; each call adds one more.
    static void addDashedBorder(QWidget *widget, const QColor &stroke, const QColor &fill, const QList<qreal> &pattern,
                                double cornerRadius, double lineWidth);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<ShapeLayer> m_shapeLayer;
    int m_generation = 0;
};
