#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/invite/model/InviteModels.h"
#include "class/reward/model/CouponsModel.h"

#include <QList>

#include <optional>

// The invited user's page: the form that binds the inviter's code, or once bound the inviter's card, and under
// either the coupons that come with being invited. It reloads on every "inviterBindUpdateNotification".
class InviteeViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit InviteeViewController(QWidget *parent = nullptr);

    void request();
    void refreshViews();
    const std::optional<InviteBindInfoModel> &bindInfo() const { return m_bindInfo; }
    const QList<CouponsModel> &coupons() const { return m_coupons; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    std::optional<InviteBindInfoModel> m_bindInfo;
    QList<CouponsModel> m_coupons;
};
