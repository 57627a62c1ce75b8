/*
 * Runs a screen with a header, a title bar and a set of side-by-side pages, and passes the
 * screen's appearance calls on to the page being shown. viewDidLoad builds the pager and the title
 * bar; listAt, pinHeaderView and pinHeaderHeight hand out the parts. m_pageOnScreen holds the page
 * last told that it appears, and syncPageOnScreen moves that role when the selection or the set of
 * lists changes. The titles and defaultSelectedIndex are read at load, so give them before then;
 * later titles need reloadSegmentTitles.
 */
#include "base/controller/BaseNormalPagingViewController.h"

#include "base/KitScreen.h"
#include "base/controller/PagingChildrenDelegate.h"
#include "base/layout/AnchorLayout.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

BaseNormalPagingViewController::BaseNormalPagingViewController(QWidget *parent)
    : BaseViewController(parent)
    , header(new QWidget(this))
{
    header->hide();
    header->resize(int(KitScreen::width()), 0);
}

BaseNormalPagingViewController::~BaseNormalPagingViewController() = default;

// Returned by reference, so a caller can swap the measurer; the one static is shared by all
// screens of this class.
std::function<double(const QString &, double)> &BaseNormalPagingViewController::titleWidthMeasurer()
{
    static std::function<double(const QString &, double)> measurer = [](const QString &text, double size) {
        return QFontMetricsF(Fonts::pingFang(size)).horizontalAdvance(text);
    };
    return measurer;
}

void BaseNormalPagingViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupPager();
}

void BaseNormalPagingViewController::setupPager()
{
    m_pager = new PagingView(this, pagerKind(), this);
    m_pager->automaticallyDisplayListVerticalScrollIndicator = false;
    AnchorLayout::make(m_pager).edges(this);
    m_segmented = makeSegmentedTitleBar(titles, this, m_pager->listContainerView(), Palette::subText(),
                                        Palette::orange(), Fonts::system(13), Fonts::system(16, QFont::DemiBold),
                                        Palette::orange(), QRectF(0, 0, KitScreen::width(), 40), 11, 4, 2);
    handleGestureRequireToFail(m_pager->listContainerView()->panGesture());
    connect(m_pager->listContainerView(), &PagingListContainerView::listsChanged, this,
            &BaseNormalPagingViewController::syncPageOnScreen);
    // The pager and the title bar keep separate indexes, so both get the start page.
    if (defaultSelectedIndex > 0) {
        m_pager->defaultSelectedIndex = defaultSelectedIndex;
        m_segmented->defaultSelectedIndex = defaultSelectedIndex;
        m_segmented->syncSelectedIndex(defaultSelectedIndex);
    }
    header->show();
    AnchorLayout::of(this)->apply();
    m_pager->reloadData();
}

// Null before set-up, for an index outside controllers, and for a list that is not a
// ViewController.
ViewController *BaseNormalPagingViewController::currentPage() const
{
    if (!m_pager)
        return nullptr;
    const int index = m_pager->listContainerView()->currentIndex();
    if (index < 0 || index >= int(controllers.size()))
        return nullptr;
    return dynamic_cast<ViewController *>(controllers[std::size_t(index)]);
}

void BaseNormalPagingViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    m_onScreen = true;
    // Remembered for viewDidAppear, which ends the appearance begun here.
    m_pageOnScreen = currentPage();
    if (m_pageOnScreen)
        m_pageOnScreen->beginAppearance(true, animated);
}

void BaseNormalPagingViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (m_pageOnScreen)
        m_pageOnScreen->endAppearance();
    // Pages handed in while the screen was coming.
    syncPageOnScreen();
}

void BaseNormalPagingViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Stops syncPageOnScreen from switching pages while the screen goes; the remembered page stays
    // for viewDidDisappear to finish.
    m_onScreen = false;
    if (m_pageOnScreen)
        m_pageOnScreen->beginAppearance(false, animated);
}

void BaseNormalPagingViewController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    if (m_pageOnScreen)
        m_pageOnScreen->endAppearance();
    m_pageOnScreen = nullptr;
}

// Gives the old page a full disappearance, then the new one a full appearance, both without
// animation. Does nothing off screen or when the page is unchanged, so repeated calls send nothing
// twice.
void BaseNormalPagingViewController::syncPageOnScreen()
{
    if (!m_onScreen)
        return;
    ViewController *page = currentPage();
    if (page == m_pageOnScreen)
        return;
    if (ViewController *old = m_pageOnScreen) {
        old->beginAppearance(false, false);
        old->endAppearance();
    }
    m_pageOnScreen = page;
    if (page) {
        page->beginAppearance(true, false);
        page->endAppearance();
    }
}

int BaseNormalPagingViewController::pinHeaderHeight()
{
    return m_segmented ? m_segmented->height() : 0;
}

QWidget *BaseNormalPagingViewController::pinHeaderView()
{
    return m_segmented;
}

PagingViewListViewDelegate *BaseNormalPagingViewController::listAt(int index)
{
    return index >= 0 && index < int(controllers.size()) ? controllers[std::size_t(index)] : nullptr;
}

void BaseNormalPagingViewController::mainTableViewDidScroll(ScrollView *sv)
{
    mainTableDidScroll(sv);
}

void BaseNormalPagingViewController::didSelectSegment(int index)
{
    handleInteractivePopDisabled(index != 0);
}

void BaseNormalPagingViewController::didSelectedItemAt(SegmentedTitleBar *, int index)
{
    // Goes first, so a page that is already current has its appearance calls before
    // pagingChildDidSelect.
    syncPageOnScreen();
    didSelectSegment(index);
    if (index >= 0 && index < int(controllers.size())) {
        if (auto *child = dynamic_cast<PagingChildrenDelegate *>(controllers[std::size_t(index)]))
            child->pagingChildDidSelect();
    }
}

// Copies changed titles into the bar and widens the gaps to fit the growth of a selected title.
void BaseNormalPagingViewController::reloadSegmentTitles()
{
    if (!m_segmented)
        return;
    SegmentedTitleDataSource &ds = m_segmented->dataSource;
    ds.titles = titles;
    // pixelSize is -1 for a font set in points, so the point size stands in.
    const double normal =
        ds.titleNormalFont.pixelSize() > 0 ? ds.titleNormalFont.pixelSize() : ds.titleNormalFont.pointSizeF();
    const QFont selectedFont = ds.titleSelectedFont.value_or(ds.titleNormalFont);
    const double selected = selectedFont.pixelSize() > 0 ? selectedFont.pixelSize() : selectedFont.pointSizeF();
    double growth = 0;
    for (const QString &t : titles)
        growth = std::max(growth, titleWidthMeasurer()(t, selected) - titleWidthMeasurer()(t, normal));
    // A title 30 wide that grows to 52 gives a spacing of 22; a growth of 8 leaves 20.
    m_segmented->itemSpacing = std::max(growth, 20.0);
    m_segmented->reloadData();
}
