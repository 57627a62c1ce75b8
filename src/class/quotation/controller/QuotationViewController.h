#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "base/controller/RootViewControllerDelegate.h"
#include "class/quotation/model/QuotationCategoryModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QPointer>

class KitButton;
class QuotationSymbolListViewController;
class QuotationWatchListViewController;
class VoucherStrip;

// The Markets tab: the watch list, then one page per category of the catalogue. Shows the cached catalogue at
// once, a network-error state with retry when there is neither a catalogue nor a reply, and loads again when the
// app becomes active or reachable, or the broker's channel comes back, after a failure. Each appearance after
// the first reloads the shown lists.
class QuotationViewController : public BaseNormalPagingViewController,
                                public RootViewControllerDelegate,
                                public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit QuotationViewController(QWidget *parent = nullptr);
    ~QuotationViewController() override;

    QList<QuotationCategoryModel> categories;
    bool editFlag = false;
    KitButton *editB = nullptr;
    KitButton *searchB = nullptr;
    KitButton *settingB = nullptr;
    KitButton *completeB = nullptr;
    QuotationWatchListViewController *watchlist = nullptr;
    QStringList categoriesName;
    QList<QuotationSymbolListViewController *> symbollist;

    void didSelectSegment(int index) override;
    void setupNavigationItems();
    void loadCategories();
    void reloadPages();
    void reloadPagesForEditMode();
    void editAction();
    void applyEditFlag();
    bool hasPages() const { return m_hasPages; }
    // The voucher bar above the tab bar; each appearance asks for the user's voucher symbols and opens the sheet.
    VoucherStrip *voucherStrip() const { return m_voucherStrip; }

    void rootViewDidAppear() override;
    void rootViewWillDisappear() override;
    // The market channel is back, so is the broker: a failed catalogue loads again.
    void socketConnectionChanged(bool connected, const QString &error) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setRightItems(const QList<KitButton *> &buttons);
    void reloadIfNeeded();

    bool m_hasPages = false;
    bool m_loadFailed = false;
    bool m_appearedOnce = false;
    // The channel reports every frame; only its coming back counts.
    bool m_socketUp = false;
    QuotationListenerHandle m_listener;
    VoucherStrip *m_voucherStrip = nullptr;
};
