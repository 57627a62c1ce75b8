/*
 * Shows the user's copied and published orders in two tabs that share one list class. The tabs are
 * built once, when the view loads, and each list makes its own requests.
 */
#include "GeniusMyOrderPagingViewController.h"

#include "GeniusInfoViewController.h"
#include "GeniusMyOrderViewController.h"
#include "base/controller/NavigationItem.h"
#include "platform/Localization.h"

GeniusMyOrderPagingViewController::GeniusMyOrderPagingViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void GeniusMyOrderPagingViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Genius_Followed_Order")));
    // The copied orders first, then the published ones, under the profile's two tab titles.
    titles = QStringList{localized(QStringLiteral("Home_Latest_Transactions")),
                         localized(QStringLiteral("Genius_Transcation_History"))};
    reloadSegmentTitles();
    auto *copied = new GeniusMyOrderViewController(this);
    copied->setObjectName(QStringLiteral("myOrdersCopied"));
    auto *published = new GeniusMyOrderViewController(this);
    published->setObjectName(QStringLiteral("myOrdersPublished"));
    // This flag picks the request and must be set before the pager shows the list, because its
    // first page is asked for as soon as its view loads.
    published->isPublish = true;
    // The order must match the titles above: copied first, published second.
    controllers = {copied, published};
    pager()->reloadData();
    styleFollowTabs(this);
}
