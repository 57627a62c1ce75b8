#pragma once

#include "base/controller/BaseViewController.h"
#include "base/controller/RootViewControllerDelegate.h"
#include "base/view/collection/CollectionView.h"
#include "class/user/manager/MessageManager.h"
#include "class/user/model/UserCentreSections.h"

#include <QPointer>

class KitButton;
class UserUnloginView;

// The Me tab: name card, account card, the transfer banner, quick actions and the two server menu groups; the
// logged-out view covers it while nobody is logged in. The bar carries messages (with the unread dot), settings and
// customer service when logged in, settings alone when not.
class UserViewController : public BaseViewController,
                           public RootViewControllerDelegate,
                           public MessageManagerDelegate,
                           public CollectionViewDataSource,
                           public CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit UserViewController(QWidget *parent = nullptr);
    ~UserViewController() override;

    void loadData(bool showLoading);
    void reloadSections();
    void updateNavigationItems();
    void updateMessageBadge(int count);

    CollectionView *collection() const { return m_collection; }
    UserUnloginView *unloginView() const { return m_unloginView; }
    KitButton *serviceButton() const { return m_serviceB; }
    KitButton *settingButton() const { return m_settingB; }
    KitButton *messageButton() const { return m_messageB; }
    const QList<UserViewControllerSectionType> &dataSource() const { return m_dataSource; }
    // Requests of loads still running (tests wait for none).
    int pendingLoads() const { return m_pendingLoads; }

    void rootViewDidAppear() override;
    void rootViewWillDisappear() override;
    void unreadCountChanged(int count) override;

    int numberOfSections(CollectionView *) override;
    int numberOfItems(CollectionView *view, int section) override;
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    BaseCollectionReusabelView *viewForSupplementaryElement(CollectionView *view, const QString &kind,
                                                            IndexPath indexPath) override;
    QSizeF sizeForItem(CollectionView *view, IndexPath indexPath) override;
    double heightForHeader(CollectionView *view, int section) override;
    void didSelectItem(CollectionView *view, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void loginOrLogout();
    UserViewContollerSectionModel quickActions() const;
    // The reward record screens, listed after the server's menus.
    QList<UserViewContollerItemModel> recordEntries() const;
    void showCashBonusRule(bool showTables);

    KitButton *m_serviceB = nullptr;
    KitButton *m_settingB = nullptr;
    KitButton *m_messageB = nullptr;
    UserUnloginView *m_unloginView = nullptr;
    CollectionView *m_collection = nullptr;
    std::optional<TransferInfoModel> m_transferInfo;
    QList<UserViewControllerSectionType> m_dataSource;
    QList<MenuModel> m_menus;
    QList<MenuModel> m_serviceMenus;
    int m_pendingLoads = 0;
    bool m_hasIntroducer = false;
};
