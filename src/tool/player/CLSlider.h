#pragma once

#include <QWidget>

// The playback-position slider: a 2-point track whose thumb may travel 6 points beyond each end, and a touch area
// widened around the thumb (30 points each side, 40 above and below) so the thin control is easy to grab.
class CLSlider : public QWidget
{
    Q_OBJECT
public:
    explicit CLSlider(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    void setThumbImage(const QPixmap &image);
    void setMinimumTrackColor(const QColor &color);
    QRectF trackRect() const;
    QRectF thumbRect() const;
    QRectF lastBounds() const { return m_lastBounds; }
    // The widened hit test, in the slider's coordinates.
    bool claims(const QPointF &p) const;
    bool isTracking() const { return m_tracking; }

Q_SIGNALS:
    void touchBegan();
    void valueChanged(double value);
    void touchEnded(double value);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double valueAt(double x) const;
    double m_value = 0;
    mutable QRectF m_lastBounds;
    QPixmap m_thumb;
    QColor m_minimumTrack;
    bool m_tracking = false;
};
