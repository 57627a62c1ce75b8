#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <functional>

#include "base/view/scroll/RefreshControl.h"

class PanGesture;
class QVariantAnimation;

// A phone scroll view: the content moves under the finger (a drag anywhere, also over buttons), bounces past its
// ends while dragged and springs back, keeps moving after a flick and slows down until it stops (a touch stops it
// at once and is no tap), and scrolls with the wheel. Offsets and insets work as on the phone: the
// content's top sits at -contentOffset.y, and contentInset adds room around the content.
class ScrollView : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollView(QWidget *parent = nullptr);
    ~ScrollView() override;

    QWidget *contentView() const { return m_content; }

    QPointF contentOffset() const { return m_offset; }
    void setContentOffset(QPointF offset, bool animated = false);
    // Where a running scroll animation is heading; the offset itself when none runs.
    QPointF targetContentOffset() const;
    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(QSizeF size);
    QMarginsF contentInset() const { return m_inset; }
    void setContentInset(QMarginsF inset);

    double minOffsetY() const;
    double maxOffsetY() const;
    // A bar laid over the bottom of the window (the tab bar): a scroll view it covers ends its content above it,
    // whatever bottom inset its screen set.
    static void setCoversScrollViews(QWidget *bar);
    // How much of this view a covering bar hides at the bottom now; 0 when none shows over it.
    double coveredBottom() const;
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool showsVerticalScrollIndicator() const { return m_showsIndicator; }
    void setShowsVerticalScrollIndicator(bool shows) { m_showsIndicator = shows; }
    bool isDragging() const { return m_dragging; }
    // Moving on by itself after a flick.
    bool isDecelerating() const;
    // The content's speed as a flick hands it over (points per second, along the offset) and the speed below which
    // a release does not fling. A flick that reaches an end still moving hands the speed it has left to atEnd.
    void fling(double velocity, std::function<void(double remaining)> atEnd = {});
    static constexpr double kMinFlingVelocity = 250;
    static constexpr double kMaxFlingVelocity = 8000;
    // The share of its speed the content keeps each millisecond while it decelerates.
    static constexpr double kDecelerationRate = 0.998;
    // Where a flick at this speed from this offset comes to rest, ends not counted.
    static double flingRest(double offset, double velocity);
    // Resistance past the ends while dragged; nested lists hand that movement over whole instead.
    void setRubberBandEnabled(bool on) { m_rubberBand = on; }
    PanGesture *panGesture() const { return m_pan; }
    // Nested scrolling: when set, a release that would fling hands its speed here instead.
    std::function<void(double velocity)> releaseFling;

    RefreshHeader *refreshHeader() const { return m_header; }
    RefreshFooter *refreshFooter() const { return m_footer; }
    void setRefreshHeader(RefreshHeader *header);
    void setRefreshFooter(RefreshFooter *footer);

    // Moves the point a running drag is measured from (nested scrolling hands movement over).
    void shiftDragOrigin(double dy) { m_dragStartY += dy; }
    // Drags the content by dy points as a finger would (tests and nested scrolling), then releases it.
    void simulateDrag(double dy);

Q_SIGNALS:
    void contentOffsetChanged(QPointF offset);
    void didScroll();
    void draggingEnded();

protected:
    void resizeEvent(QResizeEvent *) override;
    void wheelEvent(QWheelEvent *) override;
    virtual void contentSizeChanged() {}

private:
    void applyOffset(QPointF offset);
    void dragMoved(double dy);
    void dragEnded(double velocity = 0);
    void springBack();
    void stopDeceleration();
    void layoutRefreshViews();

    QWidget *m_content;
    PanGesture *m_pan;
    QPointF m_offset;
    QSizeF m_contentSize;
    QMarginsF m_inset;
    bool m_scrollEnabled = true;
    bool m_showsIndicator = true;
    bool m_dragging = false;
    bool m_rubberBand = true;
    double m_dragStartY = 0;
    QPointer<RefreshHeader> m_header;
    QPointer<RefreshFooter> m_footer;
    QPointer<QVariantAnimation> m_spring;
    QPointer<QVariantAnimation> m_fling;
    double m_flingTarget = 0;
    friend class RefreshHeader;
    friend class RefreshFooter;
};
