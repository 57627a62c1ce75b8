/*
 * Shows a fixed page with an icon, a title and the order number stacked from the top. The texts
 * are built once when the view loads and nothing is requested or refreshed.
 */
#include "DepositUnderReviewViewController.h"

#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitIcons.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

// The order number has to come in here, since viewDidLoad writes it into the label once and there
// is no setter.
DepositUnderReviewViewController::DepositUnderReviewViewController(const QString &orderNo, QWidget *parent)
    : BaseViewController(parent)
    , m_orderNo(orderNo)
{}

void DepositUnderReviewViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    auto *mark = new QLabel(this);
    mark->setPixmap(KitIcons::pixmap(QStringLiteral("icon_background_service"), QSize(60, 60)));
    QLabel *title = makeLabel(localized(QStringLiteral("Deposit_Under_Review")), Fonts::system(18, QFont::Medium),
                              Palette::text(), this);
    title->setObjectName(QStringLiteral("reviewTitle"));
    title->setAlignment(Qt::AlignCenter);
    QLabel *order = makeLabel(localized(QStringLiteral("Deposit_Order_Number")) + QStringLiteral(": ") + m_orderNo,
                              Fonts::system(14), Palette::subText(), this);
    order->setObjectName(QStringLiteral("reviewOrder"));
    order->setAlignment(Qt::AlignCenter);
    // Lets the user mark the order number with the mouse and copy it.
    order->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AnchorLayout::make(mark).centerX(centerXOf(this)).top(topOf(this), 60).size(60, 60);
    AnchorLayout::make(title).left(leftOf(this), 15).right(rightOf(this), -15).top(bottomOf(mark), 20).height(26);
    AnchorLayout::make(order).left(leftOf(this), 15).right(rightOf(this), -15).top(bottomOf(title), 10).height(20);
}
