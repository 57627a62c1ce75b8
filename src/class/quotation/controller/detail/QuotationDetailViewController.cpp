/*
 * Runs the portrait detail page of one symbol. The navigation bar and the three segments are built
 * when the view loads; the header, the trade bar and the symbol switcher wait for the first data.
 * That data comes from the view model's request through its block to dataArrived, which builds the
 * remaining parts once and enables the buttons that depend on them. The symbol code must be set
 * before the view loads. Gestures that start on the chart are refused, so that the chart can be
 * dragged.
 */
#include "QuotationDetailViewController.h"

#include "QuotationDetailPageStates.h"

#include "QuotationDetailChartViewController.h"
#include "QuotationDetailScreens.h"
#include "base/controller/BasePagingChildViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/gesture/PanGesture.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/Toast.h"
#include "base/view/loading/PageLoadConfig.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/paging/PagingListContainerView.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "class/quotation/view/detail/QuotationDetailForecastView.h"
#include "class/quotation/view/detail/QuotationDetailLiveView.h"
#include "class/quotation/view/detail/QuotationDetailTopDataView.h"
#include "class/quotation/view/detail/QuotationDetailTranscationOperationView.h"
#include "class/quotation/view/detail/QuotationSelectView.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/model/CommonTypes.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "tool/chart/view/KLineChartView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

namespace {

KitButton *imageButton(const QString &image, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setImage(KitImage::named(image));
    b->setFixedSize(28, 44);
    return b;
}

} // namespace

QuotationDetailViewController::QuotationDetailViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

QuotationDetailViewController::~QuotationDetailViewController() = default;

void QuotationDetailViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    // Everything below is built from the code, both the child pages and the detail request, so an
    // empty one ends the set-up here.
    if (symbolCode.isEmpty()) {
        qCCritical(lcOrvantis) << "未传入symbolcode";
        return;
    }
    setupNavigation();
    setupChildren();
    if (PanGesture *turn = pager()->listContainerView()->panGesture()) {
        // The pager's own condition is kept and asked second: a drag that starts on the chart
        // never turns the segment, and elsewhere the old rule decides. An empty old rule allows
        // the turn.
        auto base = turn->shouldBegin;
        turn->shouldBegin = [this, turn, base](QPointF start, QPointF delta) {
            // The start point is in the coordinates of the gesture's view, while startsOnChart
            // expects a global one.
            if (startsOnChart(turn->view()->mapToGlobal(start).toPoint()))
                return false;
            return !base || base(start, delta);
        };
    }
    // The pager stops 80 above the bottom edge, where layoutBottom later puts the trade bar.
    AnchorLayout::remake(pager()).left(leftOf(this)).right(rightOf(this)).top(topOf(this)).bottom(bottomOf(this), -80);

    m_viewModel = new QuotationDetailViewModel(this);
    m_viewModel->symbolCode = symbolCode;
    const QPointer<QuotationDetailViewController> self(this);
    QuotationDetailPageStates::bind(this, m_viewModel);
    // Both callbacks, the state binding above and this one, are installed before requestData, so
    // neither can miss a report.
    m_viewModel->block = [self] {
        if (self)
            self->dataArrived();
    };
    m_viewModel->requestData();
    // A subscription changed elsewhere shows the next time the more-actions sheet opens.
    NotificationCenter::addNotificationObserver(
        this, CommonNotificationType::analyzeSubscribeStateChanged,
        [this](const Notification &n) { analysisSubscriptionChanged(n.userInfo); });
}

// Keeps the stored analysis state in step with changes made elsewhere. A notification for another
// symbol, or one without a code or a status, is ignored, and a status that cannot be parsed leaves
// the flag as it was.
void QuotationDetailViewController::analysisSubscriptionChanged(const QVariantMap &userInfo)
{
    const QVariant code = userInfo.value(QStringLiteral("symbolCode"));
    const QVariant status = userInfo.value(QStringLiteral("status"));
    if (!m_viewModel || !code.isValid() || !status.isValid() || code.toString() != symbolCode)
        return;
    if (const auto parsed = commonSwitchStatusFromRaw(status.toString()))
        m_viewModel->analyzeFlag = *parsed == CommonSwitchStatus::enable;
}

void QuotationDetailViewController::setupNavigation()
{
    navigationItem()->setTitle(symbolCode);
    m_expandB = new KitButton(this);
    m_expandB->setImage(KitImage::named(QStringLiteral("icon_quotation_detail_expand")));
    m_expandB->setFixedSize(20, 20);
    // The switcher needs the loaded data.
    m_expandB->setEnabled(false);
    connect(m_expandB, &KitButton::clicked, this, [this] { showSwitcher(); });
    setViewBehindTitle(m_expandB);

    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_moreB = imageButton(QStringLiteral("icon_more"), holder);
    // The sheet's actions (floating window, share) need the loaded data.
    m_moreB->setEnabled(false);
    connect(m_moreB, &KitButton::clicked, this, [this] { showMoreSheet(); });
    m_starB = imageButton(QStringLiteral("icon_star_normal"), holder);
    m_starB->setSelectedImage(KitImage::named(QStringLiteral("icon_star_selected")));
    const QList<QuotationSymbolModel> &watchList = QuotationManager::shared().watchList;
    // The star's first state comes from the watch list as it is while the bar is being built;
    // after that it follows the taps.
    m_starB->setSelected(std::any_of(watchList.cbegin(), watchList.cend(),
                                     [&](const QuotationSymbolModel &s) { return s.symbolCode == symbolCode; }));
    connect(m_starB, &KitButton::clicked, this, [this] {
        // Flipped first, so the test below sees the new state: a tap on an unselected star selects
        // it and then adds the symbol.
        m_starB->setSelected(!m_starB->isSelected());
        if (m_starB->isSelected())
            QuotationManager::shared().addWatchSymbol(symbolCode);
        else
            QuotationManager::shared().removeWatchSymbol(symbolCode);
    });
    KitButton *alertB = imageButton(QStringLiteral("icon_quotation_alert"), holder);
    alertB->setObjectName(QStringLiteral("alertButton"));
    connect(alertB, &KitButton::clicked, this, [this] {
        // The opener is looked up on each tap, and without one the tap does nothing. Before the
        // detail has loaded, it is passed an absent symbol.
        if (const auto &open = QuotationDetailScreens::openAlerts())
            open(this, m_viewModel ? m_viewModel->symbol : std::nullopt);
    });
    // From the right edge inward: more, price alert, star.
    row->addWidget(m_starB);
    row->addWidget(alertB);
    row->addWidget(m_moreB);
    holder->adjustSize();
    navigationItem()->setRightBarButtonItem(holder);
}

void QuotationDetailViewController::setupChildren()
{
    titles =
        QStringList{localized(QStringLiteral("Deal_Setting_Line")), localized(QStringLiteral("Home_Market_Analysize")),
                    localized(QStringLiteral("Home_Genius_Follow"))};
    reloadSegmentTitles();
    if (SegmentedTitleBar *bar = segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 11;
        bar->indicatorHeight = 4;
        bar->indicatorCornerRadius = 2;
        bar->scrollEnabled = true;
        bar->reloadData();
    }
    m_chart = new QuotationDetailChartViewController(this);
    // Must be set before the chart page loads its view, since that is when the page requests its
    // candles.
    m_chart->symbolCode = symbolCode;
    // Captures nothing, so opening the landscape page does not rely on this page still being
    // alive.
    m_chart->openLandscape = [](const QString &code) {
        ViewController *landscape = QuotationDetailScreens::makeLandscape(code);
        ViewController *top = KeyWindow::topViewController();
        if (!landscape)
            return;
        // A page that could not be presented has no owner, so it is deleted here.
        if (!top || !top->present(landscape, false))
            delete landscape;
    };
    // The market-analysis and copy-trading pages of the symbol come with their own features; without one the
    // segment shows an empty list.
    const auto &makeAnalysis = QuotationDetailScreens::makeAnalysisList();
    m_analysis = makeAnalysis ? makeAnalysis(symbolCode, this) : nullptr;
    if (!m_analysis)
        m_analysis = new BasePagingChildViewController(this);
    const auto &makeFollow = QuotationDetailScreens::makeFollowList();
    m_follow = makeFollow ? makeFollow(symbolCode, this) : nullptr;
    if (!m_follow)
        m_follow = new BasePagingChildViewController(this);
    // The order has to match titles: 0 is the chart, 1 the analysis, 2 copy trading. The fallbacks
    // above ensure that no entry is null.
    controllers = {m_chart, m_analysis, m_follow};
    pager()->reloadData();
}

void QuotationDetailViewController::dataArrived()
{
    // Only the first call builds. Later calls change nothing on the page, and the flag is set
    // before building so that a nested call would return too.
    if (m_built)
        return;
    m_built = true;
    setupBottom();
    setupHeader();
    // Has to come after setupBottom, which creates the trade bar.
    m_operationView->configure(m_viewModel->unitModel(), m_viewModel->voucherSymbols);
    m_expandB->setEnabled(true);
    m_moreB->setEnabled(true);
}

void QuotationDetailViewController::setupBottom()
{
    const QuotationDetailScreens::Hooks &hooks = QuotationDetailScreens::hooks();
    QuotationDetailTranscationOperationView::Actions actions;
    const QPointer<QuotationDetailViewController> self(this);
    // The hook is fetched at each use, so one installed after the bar was built still works, and
    // an empty one leads to a toast.
    actions.openOrder = [self](const QuotationSymbolModel &symbol, CommonTranscationType type, bool voucher) {
        const auto &open = QuotationDetailScreens::hooks().openOrder;
        if (open)
            open(symbol, type, voucher);
        else if (self)
            Toast::show(localized(QStringLiteral("Detail_Order_Unavailable")), self);
    };
    // Copied now, unlike openOrder, so marketClosed has to be installed before the first data
    // arrives.
    actions.marketClosed = hooks.marketClosed;
    m_operationView = new QuotationDetailTranscationOperationView(std::move(actions), this);
    m_operationView->show();

    m_selectView = new QuotationSelectView(
        symbolCode, false, QuotationManager::shared().categorySymbolList,
        [self](const QuotationSymbolModel &symbol) {
            if (self)
                self->chooseSymbol(symbol.symbolCode);
        },
        this);
    layoutBottom();
}

// Runs once after the views are built and again on each resize, which can come before they exist,
// hence the checks. The bar keeps its own height: 80 on a page 800 high puts it at 720. The
// switcher spans the whole page and is raised above the bar.
void QuotationDetailViewController::layoutBottom()
{
    if (m_operationView)
        m_operationView->setGeometry(0, height() - m_operationView->height(), width(), m_operationView->height());
    if (m_selectView) {
        m_selectView->setGeometry(rect());
        m_selectView->raise();
    }
}

void QuotationDetailViewController::resizeEvent(QResizeEvent *event)
{
    BaseNormalPagingViewController::resizeEvent(event);
    layoutBottom();
}

// Feeds the loaded unit to the top data, the chart and the forecast bar, then stacks the top data
// and an optional live card into a new pager header.
void QuotationDetailViewController::setupHeader()
{
    const auto unit = m_viewModel->unitModel();
    m_topDataView = new QuotationDetailTopDataView;
    m_topDataView->setModel(unit);
    m_topDataView->refresh();
    // The chart page creates its chart and forecast bar when its view loads, so both getters can
    // still return null here.
    if (KLineChartView *chartView = m_chart->chartView()) {
        std::optional<OhlcReference> reference;
        if (unit && unit->symbol)
            reference = OhlcReference{unit->detail ? unit->detail->c : QString(), unit->symbol->priceScale};
        chartView->setModel(reference);
    }
    if (QuotationDetailForecastView *forecast = m_chart->forecastView())
        forecast->setModel(unit);

    auto *container = new QWidget;
    m_topDataView->setParent(container);
    m_topDataView->move(0, 0);
    int bottom = m_topDataView->height();
    // Only the first broadcast on air gets a card.
    if (!m_viewModel->living.isEmpty()) {
        m_liveView = new QuotationDetailLiveView(container);
        m_liveView->openURL = [](const QString &url) { QuotationRoute::open(url); };
        m_liveView->setModel(m_viewModel->living.first());
        m_liveView->move(0, bottom);
        // The running bottom becomes the container's height: top data of 120 and a card of 60 give
        // 180.
        bottom += m_liveView->height();
    }
    container->resize(int(Metrics::kScreenWidth()), bottom);
    // The old header is deleted before the new one takes its place, and the pager is reloaded only
    // after the swap.
    delete header;
    header = container;
    pager()->reloadData();
}

void QuotationDetailViewController::showSwitcher()
{
    // The switcher is created with the first data, and the button that leads here is disabled
    // until then.
    if (m_selectView)
        m_selectView->show(symbolCode);
}

// Replaces this page with the chosen symbol's. The new page is pushed first and this one then
// taken out of the stack, so repeated switching does not pile pages up and going back skips the
// earlier symbols. The navigation controller is checked before the page is created, so that no
// page is left without an owner.
void QuotationDetailViewController::chooseSymbol(const QString &code)
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    ViewController *next = QuotationDetailScreens::makeDetail(code);
    nav->pushViewController(next, false);
    removeFromNavigationStack();
}

// Tells whether a global point lies on the visible chart. While another segment hides the chart
// the answer is no, so gestures there work as usual. On a chart 300 wide, x values 0 and 300 both
// count as inside.
bool QuotationDetailViewController::startsOnChart(QPoint globalPos) const
{
    KLineChartView *chartView = m_chart ? m_chart->chartView() : nullptr;
    if (!chartView || !chartView->isVisible())
        return false;
    const QPoint at = chartView->mapFromGlobal(globalPos);
    // Edges included.
    return at.x() >= 0 && at.y() >= 0 && at.x() <= chartView->width() && at.y() <= chartView->height();
}

// Refuses a gesture that would start on the chart and leaves the rest, a null gesture included, to
// the base class.
bool QuotationDetailViewController::gestureRecognizerShouldBegin(PanGesture *gesture)
{
    if (gesture && startsOnChart(gesture->candidateStartGlobal()))
        return false;
    return BaseNormalPagingViewController::gestureRecognizerShouldBegin(gesture);
}

// The zero-delay timer runs on a later pass of the event loop. Its context is the host, not this
// page, so the windows are restored even if the page is deleted first.
void QuotationDetailViewController::viewDidDisappear(bool animated)
{
    BaseNormalPagingViewController::viewDidDisappear(animated);
    // However the page was left (back, another tab, the switcher), the windows it hid show again; asked once the
    // move is over, when the screen on top is the one the user went to.
    QTimer::singleShot(0, &FloatingWindowViewHost::shared(),
                       [] { FloatingWindowViewHost::shared().restoreFloatingWindowsAlpha(); });
}
