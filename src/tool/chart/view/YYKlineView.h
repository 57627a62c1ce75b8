#pragma once

#include "YYPainterProtocol.h"
#include "tool/chart/YYKlineRootModel.h"
#include "tool/chart/YYKlineViewGeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

// The chart engine's view: a horizontally scrolling strip of bars with a main area (series and one main
// indicator), an optional lower indicator area, a time axis, a value axis on the right, a legend line above each
// area, a long-press crosshair and pinch zoom. Two host strips (top and centre) hold the host's views.
class YYKlineView : public QWidget
{
    Q_OBJECT
public:
    YYKlineView(double topAdditionHeight, double mainViewHeight, double centerAdditionHeight,
                double indicatorViewHeight, QWidget *parent = nullptr);

    void setTopAdditionView(QWidget *view);
    void setCenterAdditionView(QWidget *view);
    QWidget *topAdditionView() const { return m_topAdditionView; }
    QWidget *centerAdditionView() const { return m_centerAdditionView; }

    void setRootModel(YYKlineRootModel rootModel) { m_rootModel = std::move(rootModel); }
    YYKlineRootModel &rootModel() { return m_rootModel; }
    const YYKlineRootModel &rootModel() const { return m_rootModel; }
    void setLinePainter(const YYPainterProtocol *painter) { m_linePainter = painter; }
    void setIndicator1Painter(const YYPainterProtocol *painter) { m_indicator1Painter = painter; }
    void setIndicator2Painter(const YYPainterProtocol *painter) { m_indicator2Painter = painter; }
    const YYPainterProtocol *linePainter() const { return m_linePainter; }
    const YYPainterProtocol *indicator1Painter() const { return m_indicator1Painter; }
    const YYPainterProtocol *indicator2Painter() const { return m_indicator2Painter; }
    // The indicators the two indicator painters show, which a build of the series computes first.
    YYKlineRootModel::Indicators shownIndicators() const;

    // Bar width and gap of this view.
    YYKlineBarGeometry &barGeometry() { return m_bars; }
    const YYKlineBarGeometry &barGeometry() const { return m_bars; }

    // Zooms as a pinch of the given scale would, around x in the scrolling strip (Ctrl+wheel, the + and - keys).
    void zoomBy(double scale, double centerX);

    void reDrawWithTopAdditionHeight(double top, double main, double center, double indicator);
    // Brings the scroll position up to date (following the newest bar unless the user looks at older ones) and
    // draws. Safe from any thread: it moves itself to the view's thread.
    void reDraw();
    // The next redraw opens at the newest bar whatever the offset: the host hands over another period or symbol,
    // whose offsets say nothing about the old one's.
    void showNewestOnNextDraw() { m_showNewest = true; }

    double topAdditionHeight() const { return m_top; }
    double mainViewHeight() const { return m_main; }
    double centerAdditionHeight() const { return m_center; }
    double indicatorViewHeight() const { return m_indicator; }

    // The scrolling strip's width (the view less the value axis) and its offset.
    double scrollViewWidth() const;
    double scrollOffset() const { return m_offset; }
    // Scrolls to an offset (clamped to the content, as a drag would) and draws the visible slice.
    void scrollTo(double offset);

    // What the last drawing pass showed.
    YYKlineViewGeometry::Slice visibleSlice() const { return m_slice; }
    YYMinMaxModel mainRange() const { return m_mainRange; }
    YYMinMaxModel lowerRange() const { return m_lowerRange; }
    const YYLegendText &topLegend() const { return m_topLegend; }
    const YYLegendText &bottomLegend() const { return m_bottomLegend; }
    bool isBottomLegendVisible() const { return m_indicator > 0; }
    bool isCrosshairVisible() const { return m_crosshairVisible; }
    // The crosshair's x in scroll content coordinates.
    double crosshairContentX() const { return m_crosshairX; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    // What the last drawing pass asked to repaint: after a live tick that left the slice, the scroll position and
    // the ranges alone, only the newest bars' column, the legends and the value axis; else the whole view.
    QRegion dirtyRegionForTick() const { return m_lastDirty; }

    // Gestures, as the recognizers deliver them (positions in the scrolling strip's coordinates).
    void longPress(Qt::GestureState state, QPointF position);
    void pinch(Qt::GestureState state, double scale, double centerX);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void layoutAdditionViews();
    // Computes the shown indicators that the series left for later, before anything reads them.
    void ensureShownIndicators() { m_rootModel.ensureIndicators(shownIndicators()); }
    void drawVisibleSlice();
    // The strip and legends for bar i.
    void updateLabelText(qsizetype i);
    double maxScrollOffset() const;
    void paintLegend(QPainter &painter, const QPointF &origin, const YYLegendText &legend,
                     const std::vector<double> &offsets) const;
    // The legend font's metrics, made once (again only when the font changes).
    const QFontMetricsF &legendMetrics() const;
    // Each piece's x from the legend's start, and the legend's whole width.
    std::vector<double> legendOffsets(const YYLegendText &legend, double *width) const;
    // A legend's text line at the band starting at top, as wide as the given text width.
    QRect legendRect(double top, double width) const;
    QRectF mainAxisArea() const;
    QRectF lowerAxisArea() const;

    YYKlineRootModel m_rootModel;
    const YYPainterProtocol *m_linePainter = nullptr;
    const YYPainterProtocol *m_indicator1Painter = nullptr;
    const YYPainterProtocol *m_indicator2Painter = nullptr;
    QPointer<QWidget> m_topAdditionView;
    QPointer<QWidget> m_centerAdditionView;
    YYKlineBarGeometry m_bars;
    double m_top = 0;
    double m_main = 0;
    double m_center = 0;
    double m_indicator = 0;
    double m_offset = 0;
    double m_drawnOffset = -1;
    bool m_showNewest = false;

    YYKlineViewGeometry::Slice m_slice;
    QRegion m_lastDirty;
    YYMinMaxModel m_mainRange;
    YYMinMaxModel m_lowerRange;
    YYLegendText m_topLegend;
    YYLegendText m_bottomLegend;
    std::vector<double> m_topLegendX;
    std::vector<double> m_bottomLegendX;
    double m_topLegendWidth = 0;
    double m_bottomLegendWidth = 0;
    mutable QFont m_legendFont;
    mutable std::optional<QFontMetricsF> m_legendMetrics;

    bool m_scrollEnabled = true;
    bool m_crosshairVisible = false;
    qsizetype m_crosshairIndex = -1;
    double m_nativeZoom = 0;
    double m_crosshairX = -10;
    double m_rememberedPressX = 0;
    YYKlineViewGeometry::PinchState m_pinch;

    // Mouse stand-ins for the touch recognizers.
    QTimer m_longPressTimer;
    bool m_longPressActive = false;
    bool m_dragging = false;
    QPointF m_pressPosition;
    double m_pressOffset = 0;
};
