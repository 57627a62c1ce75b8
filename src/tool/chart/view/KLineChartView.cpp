/*
 * Connects a chart model, which holds the bars and loads history, to an engine view that draws
 * them. A reset of the data rebuilds the whole series, while a live quote goes through the model
 * and comes back as a change of the newest bar, which is replaced or appended alone when the
 * engine's bars still match. Both paths end in applyPaintersAndRedraw, which picks the layout for
 * candles or the time line. The main painter is remembered here and set again on each of these
 * passes. Bar geometry has to be settled before bars are built, because building takes it as
 * input.
 */
#include "KLineChartView.h"

#include "KLineChartSegmentView.h"
#include "KLineIndicatorPainter.h"
#include "YYCandlePainter.h"
#include "YYKlineView.h"
#include "YYMAPainter.h"
#include "YYTimelinePainter.h"
#include "base/view/ActivityIndicatorView.h"
#include "base/view/ReconnectingHintView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "tool/chart/KLineNetworkSource.h"

#include <QFontMetricsF>
#include <QPointer>

KLineChartView::KLineChartView(const KLineChartViewConfig &config, QWidget *parent)
    : KLineChartView(config, std::make_shared<KLineNetworkSource>(), parent)
{}

KLineChartView::KLineChartView(const KLineChartViewConfig &config, std::shared_ptr<KLineHistorySource> source,
                               QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_data(new KLineChartModel(std::move(source), this))
    , m_mainPainter(&YYMAPainter::shared())
    , m_screenWidth(Metrics::kScreenWidth())
{
    // Sets the width and height that setupUI lays out the period bar and the engine view with.
    setGeometry(config.frame.toRect());
    // The strips belong to the chart even when the engine view does not show them: a parentless strip would
    // become a window of its own the first time it is shown.
    m_topSegment =
        new KLineChartSegmentView(CommonKLineIndicators::mainIndicatorTitles(), Metrics::kScreenWidth(), this);
    m_centerSegment =
        new KLineChartSegmentView(CommonKLineIndicators::otherIndicatorTitles(), Metrics::kScreenWidth(), this);
    m_topSegment->hide();
    m_centerSegment->hide();
    // Runs after both strips exist, since it hands them to the engine view and sets their
    // callbacks.
    setupUI();
    connect(m_data, &KLineChartModel::loadingChanged, this, [this](bool loading) {
        if (loading) {
            // Raised on each start so that the spinner lies above the engine view and the strips.
            m_loadingIndicator->raise();
            m_loadingIndicator->startAnimating();
        } else {
            m_loadingIndicator->stopAnimating();
        }
    });
    connect(m_data, &KLineChartModel::datasReset, this, [this](bool anotherSeries) {
        // Another period's or symbol's bars open at the newest one; a reload of the same ones keeps the user's place.
        if (anotherSeries)
            m_klineView->showNewestOnNextDraw();
        reloadChart();
    });
    connect(m_data, &KLineChartModel::lastBarChanged, this, &KLineChartView::updateNewestBar);
    // Registered last, when the widgets that the quote and stale callbacks use have been built.
    m_listener = QuotationSocket::shared().addListener(this);
}

KLineChartView::~KLineChartView() = default;

void KLineChartView::setupUI()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::background());
    setPalette(palette);

    QStringList titles;
    for (const KLineTypeModel &type : m_data->lineTypes())
        titles.append(type.title);
    m_segmentedView =
        makeSegmentedTitleBar(titles, this, nullptr, Palette::subText(), Palette::theme(), Fonts::system(13),
                              Fonts::system(13, QFont::DemiBold), Palette::theme(),
                              QRectF(0, 0, width(), KLineChartViewConfig::kPeriodBarHeight), 16, 4.5, 2.25, this);
    m_segmentedView->backgroundColor = Palette::background();

    m_klineView = new YYKlineView(m_config.topAdditionHeight, m_config.mainViewHeight, m_config.centerAdditionHeight,
                                  m_config.indicatorViewHeight, this);
    m_klineView->barGeometry().setkLineWith(5);
    m_klineView->barGeometry().setkLineGap(1);
    // A strip with no height reserved for it is not handed over, and applyPaintersAndRedraw then
    // keeps it hidden.
    if (m_config.showTopSegment && m_config.topAdditionHeight > 0)
        m_klineView->setTopAdditionView(m_topSegment);
    if (m_config.showCenterSegment && m_config.centerAdditionHeight > 0)
        m_klineView->setCenterAdditionView(m_centerSegment);

    // The strips hold this callback, so it checks a guarded pointer instead of relying on the
    // chart still being there.
    const QPointer<KLineChartView> self(this);
    const auto select = [self](const QString &title) {
        if (self)
            self->selectIndicator(title);
    };
    m_topSegment->setSelectValueChangedBlock(select);
    m_centerSegment->setSelectValueChangedBlock(select);

    m_loadingIndicator = new ActivityIndicatorView(this);
    m_loadingIndicator->setColor(Palette::subText());
    m_loadingIndicator->setHidesWhenStopped(true);
    m_loadingIndicator->hide();
    m_staleHint = new ReconnectingHintView(ReconnectingHintView::Style::Pill, this);
    // Lays out the children once by hand; the null event tells resizeEvent to skip the base class.
    // It must follow the creation of the spinner and the hint, which it places.
    resizeEvent(nullptr);
    // Starts with the first period in the list.
    requestKLineData(m_data->lineTypes().first().type, 0);
}

void KLineChartView::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int bar = int(KLineChartViewConfig::kPeriodBarHeight);
    // The titles share the bar's width evenly, less the room a host keeps on the right.
    const int barWidth = int(width() - m_config.segmentContentInsetRight);
    m_segmentedView->setGeometry(0, 0, barWidth, bar);
    double titles = 0;
    const int count = int(m_segmentedView->dataSource.titles.size());
    for (const QString &title : m_segmentedView->dataSource.titles)
        titles += QFontMetricsF(*m_segmentedView->dataSource.titleSelectedFont).horizontalAdvance(title);
    // The spacing counts a gap before, between and after the titles: a bar of 375 with 7 titles
    // totalling 215 gives 160 / 8 = 20. Titles wider than the bar get 0 rather than a negative
    // gap. The widths are measured in the selected font.
    m_segmentedView->itemSpacing = count > 0 ? std::max(0.0, (barWidth - titles) / (count + 1)) : 0;
    m_segmentedView->update();
    m_klineView->setGeometry(0, bar, width(), height() - bar);
    placeStaleHint();
    const QSize spinner = m_loadingIndicator->sizeHint();
    m_loadingIndicator->setGeometry(
        QRect(m_klineView->geometry().center() - QPoint(spinner.width(), spinner.height()) / 2, spinner));
}

bool KLineChartView::isLoadingShown() const
{
    return m_loadingIndicator->isAnimating();
}

void KLineChartView::didSelectedItemAt(SegmentedTitleBar *, int index)
{
    // The title's position is passed on as the period's index, which holds because setupUI builds
    // the titles from lineTypes() in the same order.
    m_data->selectPeriod(index);
}

void KLineChartView::requestKLineData(CommonKLineType type, double cursor)
{
    m_data->requestKLineData(type, cursor);
}

void KLineChartView::setModel(const std::optional<OhlcReference> &model)
{
    // The top strip gets its own copy for the crosshair text, and the redraw lets the engine view
    // draw again at once.
    m_model = model;
    m_topSegment->setModel(model);
    m_klineView->reDraw();
}

void KLineChartView::latestQuotation(const QString &symbol, qint64 timeMs, const QString &bid)
{
    m_data->mergeQuote(symbol, timeMs, bid);
}

void KLineChartView::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    // Only the bid moves the chart; the ask is not drawn.
    latestQuotation(model.s, static_cast<qint64>(model.t), model.b);
}

void KLineChartView::quotationStaleChanged(const QString &, bool)
{
    // Both arguments are ignored: the state is asked for the chart's own symbol, so a call about
    // another symbol cannot change the hint wrongly. Without a symbol the hint is off.
    const auto &code = m_data->symbolCode();
    m_staleHint->setReconnecting(code && QuotationSocket::shared().isStale(*code));
    placeStaleHint(); // its width counts its text only while it shows
}

void KLineChartView::placeStaleHint()
{
    // Top right of the candles, left of the value axis, under the legend line so the indicator values stay readable.
    const int bar = int(KLineChartViewConfig::kPeriodBarHeight);
    const QSize size = m_staleHint->sizeHint();
    m_staleHint->setGeometry(QRect(QPoint(width() - size.width() - 60, bar + 24), size));
}

void KLineChartView::applyBarGeometry()
{
    YYKlineBarGeometry &bars = m_klineView->barGeometry();
    if (m_data->shownType() == CommonKLineType::t) {
        // The bars of the time line share three quarters of the screen width: 100 bars on a width
        // of 400 get 3 each. The lower bound of 1 avoids dividing by zero while there are no bars.
        bars.setkLineWith(m_screenWidth * 0.75 / double(std::max<qsizetype>(1, m_data->datas().size())));
        bars.setkLineGap(0);
    } else {
        bars.setkLineWith(5);
        bars.setkLineGap(1);
    }
}

void KLineChartView::reloadChart()
{
    // Must come before buildSeries, which takes the bar width and gap.
    applyBarGeometry();
    // The indicators on screen first; the others when a segment bar selects them.
    m_klineView->setIndicator1Painter(m_mainPainter);
    m_data->buildSeries(m_klineView->rootModel(), m_klineView->barGeometry(), m_klineView->shownIndicators());
    applyPaintersAndRedraw();
}

void KLineChartView::updateNewestBar(bool appended)
{
    YYKlineRootModel &root = m_klineView->rootModel();
    // After an append the data is one bar ahead of the engine, so 101 bars here need 100 there;
    // after a replacement both counts must be equal. The check for 0 also keeps row(n - 1) from
    // being asked for a row that does not exist.
    const qsizetype n = m_data->datas().size();
    // The engine's bars mirror the data; anything else (a first bar, a mismatch) takes a full build.
    if (root.size() != (appended ? n - 1 : n) || n == 0) {
        reloadChart();
        return;
    }
    const double previousWidth = m_klineView->barGeometry().kLineWidth;
    // A tick keeps the user's zoom: only the time line, whose bars share the width, spreads again.
    if (m_data->shownType() == CommonKLineType::t)
        applyBarGeometry();
    if (appended)
        root.appendBar(m_data->row(n - 1), m_klineView->barGeometry());
    else
        root.replaceLastBar(m_data->row(n - 1), m_klineView->barGeometry());
    if (m_klineView->barGeometry().kLineWidth != previousWidth)
        root.calculateNeedDrawTimeModel(m_klineView->barGeometry());
    applyPaintersAndRedraw();
}

void KLineChartView::applyPaintersAndRedraw()
{
    const bool timeLine = m_data->shownType() == CommonKLineType::t;
    // The cast gives both branches a common pointer type, as the two painters are of different
    // classes.
    m_klineView->setLinePainter(timeLine ? static_cast<const YYPainterProtocol *>(&YYTimelinePainter::shared())
                                         : &YYCandlePainter::shared());
    // Only a strip the engine view holds is shown; the other stays a hidden child of the chart.
    m_topSegment->setVisible(!timeLine && m_klineView->topAdditionView() == m_topSegment);
    m_centerSegment->setVisible(!timeLine && m_klineView->centerAdditionView() == m_centerSegment);
    m_klineView->setIndicator1Painter(m_mainPainter);
    if (timeLine) {
        // The time line takes all the height under the period bar; the strips and the lower
        // indicator get none.
        m_klineView->reDrawWithTopAdditionHeight(0, height() - KLineChartViewConfig::kPeriodBarHeight, 0, 0);
    } else {
        m_klineView->reDrawWithTopAdditionHeight(m_config.topAdditionHeight, m_config.mainViewHeight,
                                                 m_config.centerAdditionHeight, m_config.indicatorViewHeight);
    }
}

void KLineChartView::selectIndicator(const QString &title)
{
    if (CommonKLineIndicators::mainIndicatorTitles().contains(title)) {
        // The dereference relies on fromRawValue knowing every title in the list just checked. The
        // painter is stored because reloads and ticks set it again; the lower one is kept by the
        // engine view alone.
        m_mainPainter = CommonKLineIndicators::painter(*CommonKLineIndicators::fromRawValue(title));
        m_klineView->setIndicator1Painter(m_mainPainter);
    } else if (CommonKLineIndicators::otherIndicatorTitles().contains(title)) {
        m_klineView->setIndicator2Painter(CommonKLineIndicators::painter(*CommonKLineIndicators::fromRawValue(title)));
    }
    m_klineView->reDraw();
}
