/*
 * Applies one look to a tabbed screen and fills it in a fixed order: titles first, then the bar's
 * style, then the tabs. Data is assigned before the matching reload call, which is what makes it
 * show.
 */
#include "RewardPagingStyle.h"

#include "base/controller/BaseNormalPagingViewController.h"
#include "base/controller/NavigationItem.h"
#include "extension/ui/Palette.h"

namespace RewardPagingStyle {

void setup(BaseNormalPagingViewController *screen, const QString &title, const QStringList &titles,
           const std::vector<PagingViewListViewDelegate *> &tabs)
{
    screen->navigationItem()->setTitle(title);
    screen->titles = titles;
    screen->reloadSegmentTitles();
    // The bar may be absent; the tabs are then still set. A corner radius of 1.5 is half the
    // height of 3, which rounds the line's ends fully.
    if (SegmentedTitleBar *bar = screen->segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        bar->indicatorCornerRadius = 1.5;
        bar->reloadData();
    }
    screen->controllers = tabs;
    screen->pager()->reloadData();
}

} // namespace RewardPagingStyle
