/*
 * Declares a page that joins a controller to a list view and refreshes that view from render().
 */
#pragma once

#include "pages/ui/paged/RewardPage.h"

namespace lumen {

class InviteCashHistoryController;
class InviteCashHistoryListView;

// The invitation cash history under its title bar.
class InviteCashHistoryPage : public RewardPage
{
    Q_OBJECT
public:
    explicit InviteCashHistoryPage(ModuleContext *context, QWidget *parent = nullptr);
    InviteCashHistoryController *controller() const;
    InviteCashHistoryListView *listView() const { return m_view; }

protected:
    void render() override;

private:
    // Set in the constructor body, so not usable before that.
    InviteCashHistoryListView *m_view;
};

} // namespace lumen
