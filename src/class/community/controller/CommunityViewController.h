#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "base/controller/RootViewControllerDelegate.h"
#include "class/user/manager/MessageManager.h"

class AnalysisViewController;
class KitButton;

// The Community tab's root: the live list, the market analyses and the news, paged under a title bar, with the
// message button (a red dot while anything is unread) in the navigation bar. The pages are made once, at load.
class CommunityViewController : public BaseNormalPagingViewController,
                                public RootViewControllerDelegate,
                                public MessageManagerDelegate
{
    Q_OBJECT
public:
    explicit CommunityViewController(QWidget *parent = nullptr);
    ~CommunityViewController() override;

    KitButton *messageB() const { return m_messageB; }
    AnalysisViewController *analysisPage() const { return m_analysis; }
    // The tab route's page choice ("living", "analysis", "news" in that order).
    Q_INVOKABLE void selectSegmentIndex(int index);

    void unreadCountChanged(int count) override;
    void rootViewDidAppear() override;
    void rootViewWillDisappear() override;

protected:
    void viewDidLoad() override;

private:
    void setupPages();
    void setupNavigationItem();
    void showBadge(int count);

    KitButton *m_messageB = nullptr;
    AnalysisViewController *m_analysis = nullptr;
};
