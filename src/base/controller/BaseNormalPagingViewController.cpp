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
    if (defaultSelectedIndex > 0) {
        m_pager->defaultSelectedIndex = defaultSelectedIndex;
        m_segmented->defaultSelectedIndex = defaultSelectedIndex;
        m_segmented->syncSelectedIndex(defaultSelectedIndex);
    }
    header->show();
    AnchorLayout::of(this)->apply();
    m_pager->reloadData();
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
    didSelectSegment(index);
    if (index >= 0 && index < int(controllers.size())) {
        if (auto *child = dynamic_cast<PagingChildrenDelegate *>(controllers[std::size_t(index)]))
            child->pagingChildDidSelect();
    }
}

void BaseNormalPagingViewController::reloadSegmentTitles()
{
    if (!m_segmented)
        return;
    SegmentedTitleDataSource &ds = m_segmented->dataSource;
    ds.titles = titles;
    const double normal = ds.titleNormalFont.pixelSize() > 0 ? ds.titleNormalFont.pixelSize()
                                                              : ds.titleNormalFont.pointSizeF();
    const QFont selectedFont = ds.titleSelectedFont.value_or(ds.titleNormalFont);
    const double selected = selectedFont.pixelSize() > 0 ? selectedFont.pixelSize() : selectedFont.pointSizeF();
    double growth = 0;
    for (const QString &t : titles)
        growth = std::max(growth, titleWidthMeasurer()(t, selected) - titleWidthMeasurer()(t, normal));
    m_segmented->itemSpacing = std::max(growth, 20.0);
    m_segmented->reloadData();
}
