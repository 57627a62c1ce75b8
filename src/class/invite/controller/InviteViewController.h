#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/invite/model/InviteModels.h"

#include <optional>

class InviteCodeOrLinkView;
class InviteCycleView;
class InviteFlowView;
class InviteItemView;
class InviteProgressView;
class KitButton;

// The invite home: the reward broadcast, the user's referral link and code with the scan code, the steps of
// inviting a friend, the cash progress and the entries of the friends' cash, the invite progress and the invitee
// pages.
class InviteViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit InviteViewController(QWidget *parent = nullptr);

    void request();
    void showCode();
    const std::optional<InviterDataModel> &dataModel() const { return m_dataModel; }
    InviteCodeOrLinkView *linkOrCodeView() const { return m_linkOrCodeView; }
    InviteCycleView *cycleView() const { return m_cycleView; }
    InviteFlowView *flowView() const { return m_flowView; }
    KitButton *shareButton() const { return m_shareButton; }
    InviteItemView *friendCashView() const { return m_friendCashView; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void requestInviterData();
    void refreshViews();
    void fitHeader();
    QWidget *m_header = nullptr;
    std::optional<InviterDataModel> m_dataModel;
    InviteCycleView *m_cycleView = nullptr;
    InviteCodeOrLinkView *m_linkOrCodeView = nullptr;
    InviteFlowView *m_flowView = nullptr;
    InviteProgressView *m_progressView = nullptr;
    InviteItemView *m_friendCashView = nullptr;
    InviteItemView *m_inviteProgressView = nullptr;
    InviteItemView *m_inviteeView = nullptr;
    KitButton *m_shareButton = nullptr;
};
