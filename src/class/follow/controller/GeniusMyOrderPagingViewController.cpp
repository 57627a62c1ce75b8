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
    // Each tab is titled by its list.
    titles = QStringList{localized(QStringLiteral("Genius_My_Order_Copied")),
                         localized(QStringLiteral("Genius_My_Order_Published"))};
    reloadSegmentTitles();
    auto *copied = new GeniusMyOrderViewController(this);
    copied->setObjectName(QStringLiteral("myOrdersCopied"));
    auto *published = new GeniusMyOrderViewController(this);
    published->setObjectName(QStringLiteral("myOrdersPublished"));
    published->isPublish = true;
    controllers = {copied, published};
    pager()->reloadData();
    styleFollowTabs(this);
}
