#pragma once

#include <QWidget>

// The playback-position slider: a 2-point track whose thumb may travel 6 points beyond each end, and a touch area
// widened around the thumb (30 points each side, 40 above and below) so the thin control is easy to grab. The
// widget reaches beyond the track by that margin; the track's own coordinates (its top-left at 0,0) are the
// slider's, as the hit tests measure them. Only a touch that starts at the thumb moves it: a press on the track away
// from it is taken (it does not reach the picture below) and changes nothing.
class CLSlider : public QWidget
{
    Q_OBJECT
public:
    explicit CLSlider(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    void setThumbImage(const QPixmap &image);
    void setMinimumTrackColor(const QColor &color);
    // Places the track at frame in the parent's coordinates; the widget's touch margin stays within clip.
    void setTrackFrame(const QRectF &frame, const QRectF &clip);
    // Where the track's top-left lies in the widget.
    QPointF trackOrigin() const { return m_origin; }
    QRectF trackRect() const;
    QRectF thumbRect() const;
    QRectF lastBounds() const { return m_lastBounds; }
    // The widened hit test, in the track's coordinates.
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
    double m_value = 0;
    QSizeF m_trackSize;
    QPointF m_origin;
    mutable QRectF m_lastBounds;
    QPixmap m_thumb;
    QColor m_minimumTrack;
    bool m_tracking = false;
    double m_pressX = 0;
    double m_pressValue = 0;
};
