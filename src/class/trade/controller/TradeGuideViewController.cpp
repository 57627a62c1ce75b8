/*
 * Sets the localized navigation title once the view has loaded, and adds no content.
 */
#include "TradeGuideViewController.h"

#include "base/controller/NavigationItem.h"
#include "platform/Localization.h"

void TradeGuideViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("AboutUs_See_Trade_Guide_Again")));
}
