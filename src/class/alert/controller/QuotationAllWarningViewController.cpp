/*
 * Puts the list pages of all categories under one pager and runs the editing mode across them.
 * Each page owns its alerts and their selection; this screen passes commands down to the pages and
 * reads the count of the page on show back for the bottom bar. A page reports a changed selection
 * through selectionChanged and a tapped alert through editWarning, which opens the form screen
 * with a copy of that alert. The editing mode starts with the bar sliding in, and the pages follow
 * when the slide has ended.
 */
#include "QuotationAllWarningViewController.h"

#include "QuotationAddWarningViewController.h"
#include "QuotationWarningListViewController.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/controller/NavigationItem.h"
#include "base/gesture/PanGesture.h"
#include "base/model/OptimisticToggle.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/paging/PagingListContainerView.h"
#include "base/view/switch/SwitchView.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/config/ui/CommonSwitchToggle.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {
// The bar's height is also the distance it slides: an offset of 0 shows it whole, and an offset of
// barHeight puts it just below the screen.
constexpr double barHeight = QuotationWarningAllBottomView::kHeight;

// The user flipped the all-alerts switch: it shows the new state at once and flips back when the server refuses
// (the request road says why); the row takes no second flip until the answer.
void flipAlertNotices(QPointer<BaseTextSwitchCell> cell, bool on)
{
    // The cell is held weakly in each step, since the answer may come after the screen is closed.
    OptimisticToggle<bool> toggle;
    toggle.show = [cell](bool state) {
        if (cell)
            cell->switchView()->setOn(state);
    };
    toggle.send = CommonSwitchToggle::send(CommonSwitchType::pushWarning, cell.data());
    // The flip moved only the switch. The accepted state is also written to the cell's model,
    // through a copy that keeps its title and callback.
    toggle.commit = [cell](bool state) {
        if (!cell || !cell->model())
            return;
        BaseCellSwitchModel model = *cell->model();
        model.on = state;
        cell->setModel(model);
    };
    // The first value is the state to return to, the second the one asked for; a flip to on runs
    // with false and true.
    toggle.run(!on, on);
}
} // namespace

QuotationWarningAllSwitchView::QuotationWarningAllSwitchView(QWidget *parent)
    : QWidget(parent)
    , m_cell(new BaseTextSwitchCell(QStringLiteral("BaseTextSwitchCell"), this))
{
    // The cell takes 44 of the 54 points. The remaining 10 form a strip below it that paintEvent
    // fills with the light background.
    resize(int(Metrics::kScreenWidth()), 54);
    m_cell->setupIfNeeded();
    m_cell->setGeometry(0, 0, width(), 44);
    // Read once: a change made elsewhere shows when the screen is opened again.
    QPointer<BaseTextSwitchCell> cell(m_cell);
    m_cell->setModel(BaseCellSwitchModel{localized(QStringLiteral("Deal_Warning_Switch")),
                                         CommonSwitchManager::shared().isOn(CommonSwitchType::pushWarning),
                                         QStringLiteral("BaseTextSwitchCell"),
                                         [cell](bool on) { flipAlertNotices(cell, on); },
                                         {}});
}

void QuotationWarningAllSwitchView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Palette::lightBackground());
}

QuotationAllWarningViewController::QuotationAllWarningViewController(QWidget *parent)
    : BaseRefreshPagingViewController(parent)
{}

void QuotationAllWarningViewController::viewDidLoad()
{
    BaseRefreshPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Deal_Warning_All")));
    m_manageB = new KitButton;
    m_manageB->setObjectName(QStringLiteral("manage"));
    m_manageB->setTitle(localized(QStringLiteral("Deal_Warning_All_Manage")));
    m_manageB->setTitleFont(Fonts::system(14));
    m_manageB->setTitleColor(Palette::text());
    m_manageB->addTapAction([this](KitButton *) { setEditFlag(!m_editFlag); });
    navigationItem()->setRightBarButtonItem(m_manageB);

    m_bottomView = new QuotationWarningAllBottomView(this);
    QPointer<QuotationAllWarningViewController> self(this);
    m_bottomView->allBlock = [self](bool all) {
        if (self)
            self->selectAll(all);
    };
    m_bottomView->deleteBlock = [self] {
        if (self)
            self->deleteSelected();
    };
    // The pages have to exist before the bar is refreshed, because its check and its count come
    // from the current page. Placing the bar last also raises it above the pages.
    setupPages();
    refreshBottomView();
    placeBottomView();
}

void QuotationAllWarningViewController::setupPages()
{
    // This is a local copy, so the watch list put in front of it does not get into the manager's
    // own categories.
    QList<QuotationCategoryModel> categories = QuotationManager::shared().categorySymbolList;
    QuotationCategoryModel watch;
    watch.categoryName = localized(QStringLiteral("Market_WatchList"));
    watch.symbolList = QuotationManager::shared().watchList;
    watch.selectFlag = true;
    categories.prepend(watch);

    auto *switchView = new QuotationWarningAllSwitchView(this);
    header = switchView;
    // Titles, controllers and m_pages are filled in the same order, so one index means the same
    // category in all three; currentPage depends on that.
    titles.clear();
    controllers.clear();
    QPointer<QuotationAllWarningViewController> self(this);
    for (const QuotationCategoryModel &category : std::as_const(categories)) {
        titles.append(category.categoryName);
        auto *page = new QuotationWarningListViewController(this);
        page->setObjectName(QStringLiteral("page") + category.categoryCode);
        page->categoryCode = category.categoryCode;
        page->selectionChanged = [self] {
            if (self)
                self->refreshBottomView();
        };
        page->editWarning = [self](const QuotationWarningModel &warning) {
            if (!self)
                return;
            // The alert is captured by value, since the form may open well after the tap, when the
            // page's list could have been replaced.
            AlertViews::whenAlertNoticesOn(self, [self, warning] {
                if (self)
                    self->editWarning(warning);
            });
        };
        m_pages.append(page);
        controllers.push_back(page);
    }
    reloadSegmentTitles();
    pager()->reloadData();
    // A leftward drag that starts on an alert row is that row's swipe to delete, not a page turn.
    if (PanGesture *pan = pager()->listContainerView()->panGesture()) {
        // The earlier condition is captured before it is replaced and still decides every other
        // drag. A delta of (-30, 10) on an alert row is refused here; (-10, 30) is more vertical
        // than horizontal and goes to the earlier condition, or is allowed if there was none.
        pan->shouldBegin = [pan, previous = pan->shouldBegin](QPointF start, QPointF delta) {
            if (delta.x() < 0 && std::abs(delta.x()) > std::abs(delta.y())) {
                // childAt returns the innermost widget, such as a label inside the row, so the
                // search climbs through the parents until it meets the row or runs out.
                for (QWidget *w = pan->view()->childAt(start.toPoint()); w; w = w->parentWidget()) {
                    if (w->objectName() == QLatin1String("alertRow"))
                        return false;
                }
            }
            return previous ? previous(start, delta) : true;
        };
    }
    if (auto *bar = segmented()) {
        bar->indicatorColor = Palette::theme();
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->reloadData();
    }
}

QuotationWarningListViewController *QuotationAllWarningViewController::currentPage() const
{
    // Gives null while there are no pages or when the index is out of range; callers have to
    // check.
    return m_pages.value(m_currentIndex, nullptr);
}

void QuotationAllWarningViewController::didSelectSegment(int index)
{
    BaseRefreshPagingViewController::didSelectSegment(index);
    // The bar keeps what it showed; it speaks for the page on show from its next refresh.
    m_currentIndex = index;
}

void QuotationAllWarningViewController::resizeEvent(QResizeEvent *event)
{
    BaseRefreshPagingViewController::resizeEvent(event);
    placeBottomView();
}

void QuotationAllWarningViewController::placeBottomView()
{
    // A resize before viewDidLoad has built the bar finds nothing to place.
    if (!m_bottomView)
        return;
    // In a screen 800 high, an offset of 65 puts the bar at 800, just out of sight, and an offset
    // of 0 puts it at 735. Raising it each time keeps it above the pages.
    m_bottomView->setGeometry(0, int(height() - barHeight + m_bottomOffset), width(), int(barHeight));
    m_bottomView->raise();
}

void QuotationAllWarningViewController::setEditFlag(bool on)
{
    m_editFlag = on;
    m_manageB->setTitle(localized(on ? QStringLiteral("Deal_Complete") : QStringLiteral("Deal_Warning_All_Manage")));
    m_manageB->setSelected(on);
    refreshBottomView();
    // A slide stopped halfway does not emit finished, so a quick second tap leaves only the newest
    // slide to change the pages.
    if (m_slide)
        m_slide->stop();
    auto *slide = new QVariantAnimation(this);
    m_slide = slide;
    slide->setDuration(250);
    // Starting from the present offset lets a reversed slide continue where the last one stopped:
    // halted at 30, the bar goes from 30 back to 65 without a jump.
    slide->setStartValue(m_bottomOffset);
    slide->setEndValue(on ? 0.0 : barHeight);
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_bottomOffset = value.toDouble();
        placeBottomView();
    });
    // The pages change to their editing rows once the bar is in place.
    connect(slide, &QVariantAnimation::finished, this, [this] {
        // Pages that already have this flag return at once and keep their rows.
        for (QuotationWarningListViewController *page : std::as_const(m_pages))
            page->setEditFlag(m_editFlag);
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void QuotationAllWarningViewController::selectAll(bool selected)
{
    // Every page, while the bar shows the page on show.
    for (QuotationWarningListViewController *page : std::as_const(m_pages))
        page->selectAll(selected);
    // selectAll on a page does not call selectionChanged, so the bar is refreshed once here for
    // all of them.
    refreshBottomView();
}

void QuotationAllWarningViewController::refreshBottomView()
{
    QuotationWarningListViewController *page = currentPage();
    if (!page || !m_bottomView)
        return;
    // The count is of symbols, not of alerts: two selected symbols with five alerts between them
    // read "(2)".
    const int n = page->selectedCount();
    m_bottomView->allB()->setSelected(n == page->sections().size());
    const QString title = localized(QStringLiteral("Btn_Delete"));
    m_bottomView->deleteB()->setTitle(n > 0 ? title + QStringLiteral("(%1)").arg(n) : title);
}

void QuotationAllWarningViewController::deleteSelected()
{
    // No question first: each page with a selection drops it and sends one request.
    for (QuotationWarningListViewController *page : std::as_const(m_pages))
        page->deleteSelected();
}

// The model is filled before the push because the form screen reads it while loading. The alert
// set here is what puts that screen into its change mode. Without a navigation controller nothing
// is created.
void QuotationAllWarningViewController::editWarning(const QuotationWarningModel &warning)
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    auto *screen = new QuotationAddWarningViewController;
    auto model = std::make_shared<QuotationAddWarningViewModel>();
    model->warning = warning;
    model->symbol = QuotationManager::shared().findSymbol(warning.symbolCode);
    screen->viewModel = model;
    nav->pushViewController(screen, true);
}
