#pragma once

#include "base/view/GradientDirection.h"

#include <QColor>
#include <QList>
#include <QWidget>

// A plain view that draws what a phone view's layer would: a fill, rounded corners (all or some), a border and a
// soft shadow. Children are not clipped; the rounded fill is what shows.
class KitView : public QWidget
{
    Q_OBJECT
public:
    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };

    explicit KitView(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &c);
    // A gradient fill under everything else (in place of the plain fill): colours at locations 0..1 along the
    // direction. No colours: the plain fill again.
    void setGradient(const QList<QColor> &colors, const QList<double> &locations, GradientDirection direction);
    const QList<QColor> &gradientColors() const { return m_gradientColors; }
    double cornerRadius() const { return m_radius; }
    void setCornerRadius(double r, int corners = AllCorners);
    int roundedCorners() const { return m_corners; }
    void setBorder(double width, const QColor &color);
    double borderWidth() const { return m_borderWidth; }
    QColor borderColor() const { return m_borderColor; }
    // A shadow around the view, painted inside the parent's area next to the view.
    void setShadow(const QColor &color, double radius, QPointF offset, double opacity);
    bool hasShadow() const { return m_shadowOpacity > 0; }
    QColor shadowColor() const { return m_shadowColor; }
    double shadowRadius() const { return m_shadowRadius; }
    QPointF shadowOffset() const { return m_shadowOffset; }
    double shadowOpacity() const { return m_shadowOpacity; }

    QPainterPath shapePath() const;
    // The shape of a view of rect r with those rounded corners (the radius is kept within half of each side).
    static QPainterPath roundedPath(const QRectF &r, double radius, int corners);
    // Clips the children to the rounded shape (as a phone view clipping to its bounds does).
    void setClipsChildren(bool clips);
    bool clipsChildren() const { return m_clips; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void childEvent(QChildEvent *e) override;

private:
    QList<QColor> m_gradientColors;
    QList<double> m_gradientLocations;
    GradientDirection m_gradientDirection = GradientDirection::topToBottom;
    QColor m_background = Qt::transparent;
    double m_radius = 0;
    int m_corners = AllCorners;
    double m_borderWidth = 0;
    QColor m_borderColor;
    QColor m_shadowColor;
    double m_shadowRadius = 0;
    QPointF m_shadowOffset;
    double m_shadowOpacity = 0;
    QWidget *m_shadowHost = nullptr;
    bool m_clips = false;
    void clipChild(QWidget *child);
    friend class KitShadowPainter;
};
