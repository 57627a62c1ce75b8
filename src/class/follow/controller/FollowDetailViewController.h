#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/follow/model/FollowListModel.h"

#include <optional>

class FollowDetailView;

// One master order by its id, in the detail card, with "Copy" across the bottom while the order is open.
class FollowDetailViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit FollowDetailViewController(QWidget *parent = nullptr);

    QString followOrderId;
    const std::optional<FollowListModel> &followListModel() const { return m_followListModel; }
    FollowDetailView *card() const { return m_card; }
    KitButton *copyButton() const { return m_copyButton; }

    bool usesLightNavigationBar() override { return true; }

protected:
    void viewDidLoad() override;

private:
    void requestDetail();
    void setupDetailUI();

    std::optional<FollowListModel> m_followListModel;
    FollowDetailView *m_card = nullptr;
    KitButton *m_copyButton = nullptr;
};
