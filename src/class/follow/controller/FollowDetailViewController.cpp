/*
 * Loads one order by its id and shows it as a card in the table's header, with a copy button at
 * the bottom. Loading the view starts the single request, and only a successful reply stores the
 * order and builds the card and the button, so both pointers stay null until then. The opener must
 * set followOrderId before the view loads, because it is read just once.
 */
#include "FollowDetailViewController.h"

#include "FollowNavigation.h"
#include "base/controller/NavigationItem.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "class/follow/model/FollowRequests.h"
#include "class/follow/view/FollowDetailView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

FollowDetailViewController::FollowDetailViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void FollowDetailViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Genius_Transcation_Detail")));
    requestDetail();
}

void FollowDetailViewController::requestDetail()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    // The reply may come after the page is gone, so the callback tests this guarded pointer before
    // it touches the page.
    QPointer<FollowDetailViewController> self(this);
    FollowRequests::model<FollowListModel>(
        ORVNetwork::geniusOrderDetail(followOrderId), [self](std::optional<FollowListModel> order) {
            if (!self)
                return;
            if (!order) {
                showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
                return;
            }
            hidePageLoad(self);
            self->m_followListModel = order;
            self->setupDetailUI();
        });
}

void FollowDetailViewController::setupDetailUI()
{
    if (!m_followListModel)
        return;
    m_card = new FollowDetailView(*m_followListModel);
    orv_table()->setTableHeaderView(m_card);
    orv_table()->setScrollEnabled(false);
    // A fully closed order is copied like any other.
    QPointer<FollowDetailViewController> self(this);
    // The tap reads the stored order and leaves the login, market and notice checks to
    // startCopyOrder.
    m_copyButton = addBottomButton(localized(QStringLiteral("Transcation_Message_Follow")), [self] {
        if (self && self->m_followListModel)
            FollowNavigation::startCopyOrder(*self->m_followListModel);
    });
    m_copyButton->setObjectName(QStringLiteral("followDetailCopy"));
}
