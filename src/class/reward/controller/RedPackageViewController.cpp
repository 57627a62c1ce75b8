/*
 * Frames the available and archived coupon lists as two tabs and adds a help button to the title.
 * The button is made while the screen loads, and its tap goes out through a RewardScreens hook, so
 * this screen does not depend on the page that opens.
 */
#include "RedPackageViewController.h"

#include "RedPackageListViewController.h"
#include "RewardPagingStyle.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "class/reward/controller/RewardScreens.h"
#include "platform/Localization.h"

RedPackageViewController::RedPackageViewController(QWidget *parent)
    : BaseRefreshPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void RedPackageViewController::viewDidLoad()
{
    BaseRefreshPagingViewController::viewDidLoad();
    // Until this point questionButton() returns null, so callers need a loaded screen.
    m_questionButton = new KitButton;
    m_questionButton->setObjectName(QStringLiteral("question"));
    m_questionButton->setImage(KitImage::named(QStringLiteral("icon_question_black")));
    m_questionButton->resize(16, 16);
    m_questionButton->addTapAction([](KitButton *) {
        // Looked up at each tap, so a hook installed after the screen loaded still works; with
        // none, the tap does nothing.
        if (const auto &explain = RewardScreens::hooks().openCouponIntroduction)
            explain();
    });
    setViewBehindTitle(m_questionButton);
    RewardPagingStyle::setup(
        this, localized(QStringLiteral("Me_Coupons")),
        {localized(QStringLiteral("Coupons_Available")), localized(QStringLiteral("Coupons_Archive"))},
        {new RedPackageAvailableViewController(this), new RedPackageArchiveViewController(this)});
}
