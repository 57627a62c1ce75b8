/*
 * Loads the binding state and the coupons together and rebuilds the table's header and footer once
 * both have answered. request runs on load and again on each binding notification; its two
 * callbacks store their results in m_bindInfo and m_coupons, and refreshViews draws from those
 * alone. A loading view covers the page in between.
 */
#include "InviteeViewController.h"

#include "InviteLoadGroup.h"
#include "base/controller/NavigationItem.h"
#include "base/view/loading/PageLoadView.h"
#include "class/invite/view/InviteeViews.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QPointer>

InviteeViewController::InviteeViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("inviteeViewController"));
    setHidesBottomBarWhenPushed(true);
}

void InviteeViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Invite_Friends_Cash_Invitee")));
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::inviterBindUpdate,
                                                [this](const Notification &) { request(); });
    request();
}

// Takes the keyboard focus away from whichever child holds it, such as a field of the input form,
// before the page goes out of sight.
void InviteeViewController::viewWillDisappear(bool animated)
{
    BaseTableViewController::viewWillDisappear(animated);
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
}

void InviteeViewController::request()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<InviteeViewController> self(this);
    auto group = InviteLoadGroup::make([self] {
        if (!self)
            return;
        hidePageLoad(self);
        self->refreshViews();
    });
    group->enter();
    ORVNetworkProvider::request<InviteBindInfoModel>(
        ORVNetwork::inviteBindInfo(),
        [self, group](const ResponseData<InviteBindInfoModel> &data, qint64 code, const QString &) {
            // A failed request clears the binding, so the page then falls back to the input form.
            if (self)
                self->m_bindInfo = code == CommonResponse::SuccessCode ? data.model : std::nullopt;
            // Outside the check on self, so the group is balanced even when the page has gone; the
            // final callback then finds self null and stops.
            group->leave();
        });
    group->enter();
    ORVNetworkProvider::request<CouponsModel>(
        ORVNetwork::inviteRedpackage(),
        [self, group](const ResponseData<CouponsModel> &data, qint64 code, const QString &) {
            if (self)
                self->m_coupons = pageRows(data, code).value_or(QList<CouponsModel>());
            group->leave();
        });
}

// Builds new views on each call, so the header switches from form to card as soon as m_bindInfo
// has a value. The coupon view is also told whether the user is bound.
void InviteeViewController::refreshViews()
{
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::lightBackground());
    if (m_bindInfo)
        table->setTableHeaderView(new InviteeDisplayView(*m_bindInfo));
    else
        table->setTableHeaderView(new InviteeInputView);
    // A reload without coupons takes the section of the last load away rather than leaving stale coupons.
    table->setTableFooterView(m_coupons.isEmpty() ? nullptr
                                                  : new InviteeCouponsView(m_bindInfo.has_value(), m_coupons));
}
