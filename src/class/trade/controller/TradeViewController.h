#pragma once

#include "base/controller/BaseNormalPagingViewController.h"

class AccountManager;
class PendingViewController;
class PositionViewController;
class TradeCardView;
class TradeUnloginView;

// The root of the Trade tab: for a logged-in user the account card over a bar with the open positions, pending
// orders and closed-trade history pages; for a logged-out user the full-screen logged-out view, without the
// navigation bar. Follows login changes; the card and the pages keep themselves current.
class TradeViewController : public BaseRefreshPagingViewController
{
    Q_OBJECT
public:
    explicit TradeViewController(QWidget *parent = nullptr);
    TradeViewController(AccountManager *manager, QWidget *parent = nullptr);
    ~TradeViewController() override;

    TradeUnloginView *unloginView() const { return m_unloginView; }
    TradeCardView *cardView() const { return m_cardView; }
    PositionViewController *positionPage() const { return m_positionPage; }
    PendingViewController *pendingPage() const { return m_pendingPage; }
    QWidget *historyPage() const { return m_historyPage; }

    void updateLoginState();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void setupNavigation();
    void setupPages();

    AccountManager *m_manager;
    TradeUnloginView *m_unloginView = nullptr;
    TradeCardView *m_cardView = nullptr;
    PositionViewController *m_positionPage = nullptr;
    PendingViewController *m_pendingPage = nullptr;
    QWidget *m_historyPage = nullptr;
};
