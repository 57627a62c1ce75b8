/*
 * Shows a slice of bars in a scrolled strip with a value axis on the right, legends and a
 * crosshair. Drags and wheel turns end in scrollTo, while keys, Ctrl+wheel and touch gestures end
 * in pinch; both change m_offset and lead to drawVisibleSlice. That pass picks the visible bars,
 * stores their value ranges and legend texts and asks for a repaint of what changed, and
 * paintEvent draws from this stored state. A change that affects ranges or texts therefore has to
 * go through drawVisibleSlice, not just update().
 */
#include "YYKlineView.h"

#include "KLineChartSegmentView.h"
#include "YYKlineColor.h"
#include "YYMACDPainter.h"
#include "YYMAPainter.h"
#include "YYTimePainter.h"
#include "YYVerticalTextPainter.h"
#include "extension/ui/Fonts.h"

#include <QFontMetricsF>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QThread>
#include <QWheelEvent>

#include <cmath>

using namespace YYKlineViewGeometry;

namespace {
constexpr double kCrosshairTop = 15;
constexpr double kCrosshairWidth = 0.5;
// How long the left button has to be held before the crosshair appears, in milliseconds.
constexpr int kLongPressMs = 500;
// Movement in pixels beyond which a press becomes a drag and no longer a long press.
constexpr double kDragThreshold = 6;
constexpr double kLegendTextTop = 5;
} // namespace

YYKlineView::YYKlineView(double topAdditionHeight, double mainViewHeight, double centerAdditionHeight,
                         double indicatorViewHeight, QWidget *parent)
    : QWidget(parent)
    , m_indicator1Painter(&YYMAPainter::shared())
    , m_indicator2Painter(&YYMACDPainter::shared())
    , m_top(topAdditionHeight)
    , m_main(mainViewHeight)
    , m_center(centerAdditionHeight)
    , m_indicator(indicatorViewHeight)
{
    // Qt does not erase the background for this widget, so paintEvent has to fill the whole
    // exposed region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    // Key events reach a widget with focus, so the zoom keys work after a click on the chart.
    setFocusPolicy(Qt::ClickFocus);
    m_longPressTimer.setSingleShot(true);
    m_longPressTimer.setInterval(kLongPressMs);
    connect(&m_longPressTimer, &QTimer::timeout, this, [this] {
        // Set before the crosshair starts, so that the mouse moves that follow go to longPress
        // instead of dragging.
        m_longPressActive = true;
        longPress(Qt::GestureStarted, m_pressPosition);
    });
}

void YYKlineView::setTopAdditionView(QWidget *view)
{
    // The replaced view is detached, not deleted; this widget no longer destroys it with its
    // children.
    if (m_topAdditionView && m_topAdditionView != view)
        m_topAdditionView->setParent(nullptr);
    m_topAdditionView = view;
    if (view) {
        view->setParent(this);
        // setParent hides a widget, so it has to be shown again.
        view->show();
        view->raise();
    }
    layoutAdditionViews();
}

void YYKlineView::setCenterAdditionView(QWidget *view)
{
    // As with the top view, the old one is detached and stays alive.
    if (m_centerAdditionView && m_centerAdditionView != view)
        m_centerAdditionView->setParent(nullptr);
    m_centerAdditionView = view;
    if (view) {
        view->setParent(this);
        view->show();
        view->raise();
    }
    layoutAdditionViews();
}

void YYKlineView::layoutAdditionViews()
{
    // The host resizes its views itself on a height change; here they follow the width.
    if (m_topAdditionView)
        m_topAdditionView->setGeometry(0, 0, width(), int(m_top));
    if (m_centerAdditionView)
        m_centerAdditionView->setGeometry(0, int(m_top + m_main), width(), int(m_center));
}

void YYKlineView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutAdditionViews();
    // The width decides how many bars fit, so the slice is worked out again.
    drawVisibleSlice();
}

YYKlineRootModel::Indicators YYKlineView::shownIndicators() const
{
    YYKlineRootModel::Indicators shown = 0;
    for (const YYPainterProtocol *painter : {m_indicator1Painter, m_indicator2Painter}) {
        // An empty painter slot adds no bit, so nothing is asked to be computed for it.
        if (painter)
            shown |= YYKlineRootModel::indicatorBit(painter->indicatorType());
    }
    return shown;
}

double YYKlineView::scrollViewWidth() const
{
    // A widget narrower than the axis column gives a strip of width 0, not a negative one.
    return std::max(0.0, width() - kRightAxisWidth);
}

void YYKlineView::reDrawWithTopAdditionHeight(double top, double main, double center, double indicator)
{
    m_top = top;
    m_main = main;
    m_center = center;
    m_indicator = indicator;
    reDraw();
}

void YYKlineView::reDraw()
{
    // Widgets may be touched only in their own thread, so a call from another one is queued there
    // and returns at once.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { reDraw(); }, Qt::QueuedConnection);
        return;
    }
    const qsizetype n = m_rootModel.size();
    // With m_showNewest set the strip jumps to the newest bar; otherwise followOffset derives the
    // position from the present one. The flag serves one pass and is then cleared.
    m_offset = m_showNewest ? std::max(0.0, newestOffset(n, m_bars, scrollViewWidth()))
                            : followOffset(n, m_bars, scrollViewWidth(), m_offset);
    m_showNewest = false;
    drawVisibleSlice();
}

double YYKlineView::maxScrollOffset() const
{
    // Bars that do not fill the strip can give a negative offset; 0 keeps the upper bound of the
    // clamp in scrollTo from falling below its lower bound.
    return std::max(0.0, newestOffset(m_rootModel.size(), m_bars, scrollViewWidth()));
}

void YYKlineView::scrollTo(double offset)
{
    const double clamped = std::clamp(offset, 0.0, maxScrollOffset());
    m_offset = clamped;
    drawVisibleSlice();
}

// Brings the stored state in line with offset, zoom and model: the slice, the two value ranges and
// the legends. It then compares them with the last pass to choose between a full repaint and a
// small one. It draws nothing itself.
void YYKlineView::drawVisibleSlice()
{
    const Slice slice = YYKlineViewGeometry::visibleSlice(m_offset, m_rootModel.size(), m_bars, scrollViewWidth());
    if (slice.count <= 0)
        return; // the previous drawing stays
    // Has to come before the ranges and texts below, which read the indicators' values.
    ensureShownIndicators();
    // The old state is kept for the comparison below, before the members are overwritten.
    const Slice previous = m_slice;
    const double previousTopWidth = m_topLegendWidth;
    const double previousBottomWidth = m_bottomLegendWidth;
    const YYMinMaxModel previousMain = m_mainRange;
    const YYMinMaxModel previousLower = m_lowerRange;
    m_slice = slice;
    const YYKlineSlice bars(m_rootModel, slice.start, slice.count);
    // The range starts inverted, with the minimum far above the maximum, so that the painters'
    // ranges set both ends.
    m_mainRange = YYMinMaxModel{1e13, 0};
    if (m_linePainter)
        m_mainRange.combine(m_linePainter->getMinMaxValue(bars));
    if (m_indicator1Painter)
        m_mainRange.combine(m_indicator1Painter->getMinMaxValue(bars));
    m_lowerRange = m_indicator2Painter ? m_indicator2Painter->getMinMaxValue(bars) : YYMinMaxModel{};
    // While the crosshair is shown the strip keeps its bar; otherwise it follows the newest visible one.
    if (m_crosshairVisible && m_crosshairIndex >= 0 && m_crosshairIndex < m_rootModel.size())
        updateLabelText(m_crosshairIndex);
    else
        updateLabelText(slice.start + slice.count - 1);

    // Exact comparison is intended: a range that moved even slightly shifts the y of the bars, and
    // then everything has to be painted. A visible crosshair also leads to a full repaint.
    const bool sameFrame = !m_crosshairVisible && previous.start == slice.start && previous.count == slice.count &&
                           m_drawnOffset == m_offset && previousMain.max == m_mainRange.max &&
                           previousMain.min == m_mainRange.min && previousLower.max == m_lowerRange.max &&
                           previousLower.min == m_lowerRange.min;
    m_drawnOffset = m_offset;
    if (!sameFrame) {
        m_lastDirty = QRegion(rect());
        update();
        return;
    }
    // A tick inside the same frame: the newest bars (the last one and the line into it), the legend texts (as wide
    // as the wider of the old and the new text) and the value axis labels.
    const double slot = m_bars.slot();
    // Widget x of the last visible bar. With bar 99, slot 8 and offset 500 it is 292, and the
    // region below runs from 282 to 310, one slot and 2 px beyond the bar on both sides.
    const double newestX = double(slice.start + slice.count - 1) * slot - m_offset;
    QRegion dirty(QRectF(newestX - slot - 2, 0, 3 * slot + 4, height()).toAlignedRect());
    dirty += legendRect(m_top, std::max(previousTopWidth, m_topLegendWidth));
    if (m_indicator > 0)
        dirty += legendRect(m_top + m_main + m_center, std::max(previousBottomWidth, m_bottomLegendWidth));
    for (const QRectF &frame : YYVerticalTextPainter::labelFrames(mainAxisArea(), m_mainRange))
        dirty += frame.toAlignedRect();
    if (m_indicator > 0) {
        for (const QRectF &frame : YYVerticalTextPainter::labelFrames(lowerAxisArea(), m_lowerRange))
            dirty += frame.toAlignedRect();
    }
    // Kept as a member besides being passed on, so the extent of the last repaint request can be
    // read later.
    m_lastDirty = dirty & rect();
    update(m_lastDirty);
}

QRectF YYKlineView::mainAxisArea() const
{
    // Has to span the same height as the bars' area in paintEvent, from m_top + kLegendHeight over
    // m_main - 2 * kLegendHeight, or the labels would not stand at the height of their values.
    return QRectF(scrollViewWidth(), m_top + kLegendHeight, kRightAxisWidth, m_main - 2 * kLegendHeight);
}

QRectF YYKlineView::lowerAxisArea() const
{
    // The lower area gives up one legend band, at its top, while the main one gives up a band at
    // both ends.
    return QRectF(scrollViewWidth(), m_top + m_main + m_center + kLegendHeight, kRightAxisWidth,
                  m_indicator - kLegendHeight);
}

QRect YYKlineView::legendRect(double top, double width) const
{
    // The text's line, kept off the band's last row, where the drawing below may reach with its smoothed edge.
    const double bottom = std::min(top + kLegendTextTop + legendMetrics().height() + 1, top + kLegendHeight - 2);
    // paintEvent recognises such a rect by the same limits, top + 1 and top + kLegendHeight - 2,
    // and skips the bars for it. The two places have to change together.
    return QRectF(0, top + 1, std::min(width + 4, scrollViewWidth()), bottom - top - 1).toAlignedRect();
}

const QFontMetricsF &YYKlineView::legendMetrics() const
{
    const QFont font = Fonts::system(10);
    // Metrics are rebuilt when the system font differs from the remembered one, so a font change
    // takes effect without a restart.
    if (!m_legendMetrics || !(font == m_legendFont)) {
        m_legendFont = font;
        m_legendMetrics.emplace(font);
    }
    return *m_legendMetrics;
}

// Adds up the text widths: pieces 30, 45 and 20 wide start at 0, 30 and 75, and width receives 95.
// An empty legend gives no offsets and width 0.
std::vector<double> YYKlineView::legendOffsets(const YYLegendText &legend, double *width) const
{
    const QFontMetricsF &metrics = legendMetrics();
    std::vector<double> offsets;
    offsets.reserve(size_t(legend.size()));
    double x = 0;
    for (const YYLegendPiece &piece : legend) {
        offsets.push_back(x);
        x += metrics.horizontalAdvance(piece.text);
    }
    *width = x;
    return offsets;
}

void YYKlineView::updateLabelText(qsizetype i)
{
    // The legend texts read the indicators' values, so these have to be there first. The index
    // must lie inside the model, as it is used below without a check.
    ensureShownIndicators();
    if (auto *segment = qobject_cast<KLineChartSegmentView *>(m_topAdditionView.data()))
        segment->updateTextWith(m_rootModel.models[size_t(i)]);
    m_topLegend = m_indicator1Painter ? m_indicator1Painter->getText(m_rootModel, i) : YYLegendText{};
    m_bottomLegend = m_indicator2Painter ? m_indicator2Painter->getText(m_rootModel, i) : YYLegendText{};
    // Measured here, once per change, so that painting measures nothing.
    m_topLegendX = legendOffsets(m_topLegend, &m_topLegendWidth);
    m_bottomLegendX = legendOffsets(m_bottomLegend, &m_bottomLegendWidth);
}

void YYKlineView::paintLegend(QPainter &painter, const QPointF &origin, const YYLegendText &legend,
                              const std::vector<double> &offsets) const
{
    double width = 0;
    // A paint before the first drawing pass has no measured offsets yet.
    const std::vector<double> measured =
        offsets.size() == size_t(legend.size()) ? std::vector<double>{} : legendOffsets(legend, &width);
    const std::vector<double> &x = measured.empty() ? offsets : measured;
    // This call also refreshes m_legendFont, which the next line sets, so font and metrics belong
    // together.
    const QFontMetricsF &metrics = legendMetrics();
    painter.setFont(m_legendFont);
    for (qsizetype i = 0; i < legend.size(); ++i) {
        const YYLegendPiece &piece = legend.at(i);
        painter.setPen(YYKlineColor::legendColor(piece.color));
        // drawText takes the baseline, so adding the ascent puts the top of the text at the
        // origin's y.
        painter.drawText(QPointF(origin.x() + x[size_t(i)], origin.y() + metrics.ascent()), piece.text);
    }
}

// Fills the exposed region, then draws the bars column by column, the axis labels if their column
// is touched, and the legends last, so that they lie over bars and crosshair. The narrow work per
// column is what makes the small repaints of drawVisibleSlice cheap.
void YYKlineView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion region = event->region();
    const double scrollWidth = scrollViewWidth();
    const QRectF axisColumn(scrollWidth, 0, kRightAxisWidth, height());
    for (const QRect &r : region) {
        painter.fillRect(r, YYKlineColor::backgroundColor());
        painter.fillRect(axisColumn.intersected(r), YYKlineColor::assistBackgroundColor());
    }

    const qsizetype n = m_rootModel.size();
    // The model may have become shorter since the slice was stored; reading past its end is
    // avoided by leaving the bars out until the next pass.
    const bool drawable = m_slice.count > 0 && m_slice.start + m_slice.count <= n;
    if (drawable) {
        // A painter set since the last drawing pass may show an indicator not computed yet.
        ensureShownIndicators();
        const double slot = m_bars.slot();
        const double mainTop = m_top + kLegendHeight;
        const double mainHeight = m_main - 2 * kLegendHeight;
        const double lowerLegendTop = m_top + m_main + m_center;
        // A rect inside a legend's text line holds no drawing of the bars (nothing reaches there but the
        // crosshair).
        const auto insideLegendLine = [&](const QRect &r, double top) {
            return r.top() >= top + 1 && r.bottom() < top + kLegendHeight - 2;
        };
        // The dirty rects' columns, merged: a region splits one column into a piece per band of rows.
        std::vector<std::pair<double, double>> columns;
        for (const QRect &r : region) {
            // The crosshair crosses the legend lines, so while it is shown no rect may be skipped.
            const bool legendOnly = !m_crosshairVisible && (insideLegendLine(r, m_top) ||
                                                            (m_indicator > 0 && insideLegendLine(r, lowerLegendTop)));
            const double left = std::max(0.0, double(r.left()));
            const double right = std::min(scrollWidth, double(r.left() + r.width()));
            if (!legendOnly && right > left)
                columns.emplace_back(left, right);
        }
        // Sorted by left edge, overlapping or touching columns are neighbours and one sweep joins
        // them: 0-10, 8-20, 20-30 and 40-50 become 0-30 and 40-50.
        std::sort(columns.begin(), columns.end());
        std::vector<std::pair<double, double>> merged;
        for (const auto &column : columns) {
            if (!merged.empty() && column.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, column.second);
            else
                merged.push_back(column);
        }
        // Each column draws only the bars that reach into it (two slots more on each side for the lines' joins,
        // 50 px for a time label centred on its bar).
        for (const auto &[left, right] : merged) {
            const QRectF target(left, 0, right - left, height());
            // The bars within margin of the column: where they start and their x.
            const auto barsNear = [&](double margin) {
                if (slot <= 0) // no width to tell bars apart: all of them
                    return std::make_pair(YYKlineSlice(m_rootModel, m_slice.start, m_slice.count),
                                          double(m_slice.start) * slot - m_offset);
                // Positions are relative to the slice. With slot 8, offset 500, margin 17, a
                // column from 282 to 310 and a slice of 40 bars from 60, from is 95 - 60 = 35 and
                // to is 105 - 60 = 45, cut to 40: bars 95 to 99.
                const qsizetype from = std::clamp<qsizetype>(
                    qsizetype(std::floor((target.left() - margin + m_offset) / slot)) - m_slice.start, 0,
                    m_slice.count);
                const qsizetype to = std::clamp<qsizetype>(
                    qsizetype(std::ceil((target.right() + margin + m_offset) / slot)) + 1 - m_slice.start, from,
                    m_slice.count);
                return std::make_pair(YYKlineSlice(m_rootModel, m_slice.start + from, to - from),
                                      double(m_slice.start + from) * slot - m_offset);
            };
            // Time labels are 100 px wide around their bar; bars and lines need their neighbours for the joins.
            const auto [labelBars, labelX0] = barsNear(std::max(2 * slot, 50.0) + 1);
            const auto [bars, x0] = barsNear(2 * slot + 1);
            // Painters count bars from the start of the slice they get, so the area starts at the
            // x of the first bar, which may lie left of the column.
            const QRectF main(x0, mainTop, scrollWidth, mainHeight);

            painter.save();
            // Bars near a column's edge are drawn for their neighbours' sake and reach outside;
            // without the clip their smoothed edges would be painted over pixels that are not
            // being refreshed and grow darker.
            painter.setClipRegion(region & target.toAlignedRect());
            painter.setRenderHint(QPainter::Antialiasing);
            if (!labelBars.empty()) {
                YYTimePainter::shared().drawToLayer(
                    painter, QRectF(labelX0, main.bottom(), main.width() + 20, kTimeAxisHeight), labelBars, {}, m_bars);
            }
            if (!bars.empty()) {
                if (m_linePainter)
                    m_linePainter->drawToLayer(painter, main, bars, m_mainRange, m_bars);
                if (m_indicator1Painter)
                    m_indicator1Painter->drawToLayer(painter, main, bars, m_mainRange, m_bars);
                if (m_indicator > 0 && m_indicator2Painter) {
                    const QRectF lower(x0, lowerLegendTop + kLegendHeight, main.width(), m_indicator - kLegendHeight);
                    m_indicator2Painter->drawToLayer(painter, lower, bars, m_lowerRange, m_bars);
                }
            }
            if (m_crosshairVisible) {
                // m_crosshairX is measured along the whole content, so the offset is taken off to
                // get a place in the widget.
                painter.fillRect(QRectF(m_crosshairX - m_offset - kCrosshairWidth / 2, kCrosshairTop, kCrosshairWidth,
                                        height() - kCrosshairTop),
                                 YYKlineColor::longPressLineColor());
            }
            painter.restore();
        }

        if (region.intersects(axisColumn.toAlignedRect())) {
            painter.save();
            painter.setClipRegion(region);
            YYVerticalTextPainter::drawToLayer(painter, mainAxisArea(), m_mainRange);
            if (m_indicator > 0)
                YYVerticalTextPainter::drawToLayer(painter, lowerAxisArea(), m_lowerRange);
            painter.restore();
        }
    }
    // The text starts at the left edge and may be wider than the strip, so the limit here is the
    // whole widget.
    painter.setClipRect(rect());
    paintLegend(painter, QPointF(0, m_top + kLegendTextTop), m_topLegend, m_topLegendX);
    if (m_indicator > 0)
        paintLegend(painter, QPointF(0, m_top + m_main + m_center + kLegendTextTop), m_bottomLegend, m_bottomLegendX);
}

// Start and update place the crosshair on the bar under the pointer; finish and cancel remove it
// and give scrolling back. Other states do nothing.
void YYKlineView::longPress(Qt::GestureState state, QPointF position)
{
    auto *segment = qobject_cast<KLineChartSegmentView *>(m_topAdditionView.data());
    const qsizetype n = m_rootModel.size();
    if (state == Qt::GestureStarted || state == Qt::GestureUpdated) {
        if (segment)
            segment->showTextLabel(true);
        // Adding the offset gives the place along the whole content, which is what barIndexAt
        // expects.
        const double x = position.x() + m_offset;
        // Small moves are dropped to save repaints: with slot 8 the pointer has to be at least 4
        // px from the last accepted place.
        if (std::abs(m_rememberedPressX - x) < m_bars.slot() / 2 || n == 0)
            return;
        m_scrollEnabled = false;
        m_rememberedPressX = x;
        const qsizetype i = barIndexAt(x, n, m_bars);
        m_crosshairIndex = i;
        updateLabelText(i);
        // The line snaps to the bar's centre instead of following the pointer.
        m_crosshairX = barCenterX(i, m_bars);
        m_crosshairVisible = true;
        update();
    } else if (state == Qt::GestureFinished || state == Qt::GestureCanceled) {
        if (segment)
            segment->showTextLabel(false);
        m_crosshairVisible = false;
        m_crosshairIndex = -1;
        m_rememberedPressX = 0;
        m_scrollEnabled = true;
        // The legends go back to the model's last bar.
        if (n > 0)
            updateLabelText(n - 1);
        update();
    }
}

// One zoom gesture: the start records the anchor and the present geometry in m_pinch, and later
// calls pass a scale measured from that start, not from the previous call. A start therefore has
// to come before any update.
void YYKlineView::pinch(Qt::GestureState state, double scale, double centerX)
{
    const qsizetype n = m_rootModel.size();
    if (state == Qt::GestureStarted) {
        m_scrollEnabled = false;
        pinchBegin(m_pinch, centerX, m_offset, m_bars);
        // True while the left edge of the newest bar is in view: 100 bars with slot 8 put it at
        // 792, which is below 500 + 300 for offset 500 and a strip of 300.
        m_pinch.keepsNewest = n > 0 && double(n - 1) * m_bars.slot() < m_offset + scrollViewWidth();
    }
    // No return here: the last scale still has to be applied below.
    if (state == Qt::GestureFinished || state == Qt::GestureCanceled)
        m_scrollEnabled = true;
    const std::optional<double> offset = pinchStep(m_pinch, scale, n, scrollViewWidth(), m_bars);
    // Without a new offset there is nothing to redraw.
    if (!offset)
        return;
    m_rootModel.calculateNeedDrawTimeModel(m_bars);
    // A changed offset redraws through scrolling; content narrower than the strip is drawn here.
    if (*offset != m_offset || contentWidth(n, m_bars) < scrollViewWidth()) {
        m_offset = std::max(*offset, 0.0);
        drawVisibleSlice();
    }
}

void YYKlineView::mousePressEvent(QMouseEvent *event)
{
    // Other buttons and presses on the value axis start neither a drag nor a long press.
    if (event->button() != Qt::LeftButton || event->position().x() >= scrollViewWidth())
        return QWidget::mousePressEvent(event);
    m_pressPosition = event->position();
    // Drags are measured from this offset, so rounding does not add up over many moves.
    m_pressOffset = m_offset;
    m_dragging = false;
    m_longPressActive = false;
    m_longPressTimer.start();
}

void YYKlineView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_longPressActive) {
        longPress(Qt::GestureUpdated, event->position());
        return;
    }
    const QPointF delta = event->position() - m_pressPosition;
    // The distance counts in both directions: a move of 3 and 4 px is 5 and stays a press, while 5
    // and 4 px is about 6.4 and becomes a drag.
    if (!m_dragging && std::hypot(delta.x(), delta.y()) > kDragThreshold) {
        m_longPressTimer.stop();
        m_dragging = true;
    }
    // The content follows the pointer: from offset 500, a drag of 30 px to the right gives 470 and
    // shows older bars.
    if (m_dragging && m_scrollEnabled)
        scrollTo(m_pressOffset - delta.x());
}

void YYKlineView::mouseReleaseEvent(QMouseEvent *event)
{
    // A click shorter than the hold time must not bring up the crosshair after the release.
    m_longPressTimer.stop();
    if (m_longPressActive)
        longPress(Qt::GestureFinished, event->position());
    m_longPressActive = false;
    m_dragging = false;
}

// Plays a whole gesture in one go, so keys and wheel share the code of a real pinch. The finish
// repeats the scale because it counts from the start, so 1.1 is not applied twice.
void YYKlineView::zoomBy(double scale, double centerX)
{
    pinch(Qt::GestureStarted, 1.0, centerX);
    pinch(Qt::GestureUpdated, scale, centerX);
    pinch(Qt::GestureFinished, scale, centerX);
}

void YYKlineView::keyPressEvent(QKeyEvent *event)
{
    const double centre = scrollViewWidth() / 2;
    // On many keyboards plus is Shift with the equals key, so equals zooms in without Shift.
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)
        zoomBy(1.1, centre);
    else if (event->key() == Qt::Key_Minus)
        zoomBy(0.9, centre);
    else
        return QWidget::keyPressEvent(event);
    event->accept();
}

void YYKlineView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+wheel (and a touchpad pinch, which arrives as one) zooms around the pointer.
        const int steps = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
        // Only the direction counts, so a fast turn reported as one event zooms one step.
        if (steps != 0)
            zoomBy(steps > 0 ? 1.1 : 0.9, event->position().x());
        event->accept();
        return;
    }
    // The wheel is left alone while a crosshair or a pinch holds the view.
    if (!m_scrollEnabled)
        return;
    const QPoint pixels = event->pixelDelta();
    // Pixel distances are used as they are when the device gives them. Otherwise the angle is
    // halved, so a usual notch of 120 scrolls 60 px. A horizontal part goes before a vertical one,
    // which lets a plain wheel scroll the strip.
    const double dx = !pixels.isNull()
                          ? (pixels.x() != 0 ? pixels.x() : pixels.y())
                          : (event->angleDelta().x() != 0 ? event->angleDelta().x() : event->angleDelta().y()) / 2.0;
    scrollTo(m_offset - dx);
    event->accept();
}

bool YYKlineView::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        // A touchpad pinch: small steps, gathered until they make a zoom step.
        auto *native = static_cast<QNativeGestureEvent *>(event);
        if (native->gestureType() == Qt::ZoomNativeGesture) {
            m_nativeZoom += native->value();
            // Steps of 0.02 are held back until the third makes 0.06, which zooms by 1.06 and
            // starts the sum again. Opposite steps cancel out.
            if (std::abs(m_nativeZoom) > 0.05) {
                zoomBy(1.0 + m_nativeZoom, native->position().x());
                m_nativeZoom = 0;
            }
            // Handled even when the step was only added to the sum, so it goes no further.
            return true;
        }
    }
    if (event->type() == QEvent::Gesture) {
        auto *gestureEvent = static_cast<QGestureEvent *>(event);
        if (auto *gesture = static_cast<QPinchGesture *>(gestureEvent->gesture(Qt::PinchGesture))) {
            // The gesture reports its centre in screen coordinates, while pinch needs an x inside
            // this widget.
            const QPointF centre = mapFromGlobal(gesture->centerPoint().toPoint());
            // The total factor is measured from the gesture's start, as pinch requires; the factor
            // of a single step would not fit.
            pinch(gesture->state(), gesture->totalScaleFactor(), centre.x());
            gestureEvent->accept(gesture);
            return true;
        }
    }
    return QWidget::event(event);
}
