#pragma once

#include <QPointer>

#include "base/controller/BaseTableViewController.h"
#include "class/withdrawal/model/WithdrawalCalculateModel.h"
#include "class/withdrawal/model/WithdrawalChannelModel.h"
#include "class/withdrawal/model/WithdrawalZotaInfoModel.h"
#include "network/CommonResponse.h"
#include "network/model/WithdrawalInfoModel.h"

#include <QList>
#include <QMap>

#include <optional>

class KitButton;
class WithdrawalInfoHeader;

// A withdrawal confirm page: the channel's beneficiary, read-only, in section cards; Confirm has the server
// calculate the order, shows it for confirmation and submits the withdrawal. Amount and channel are copied from
// the withdrawal page's holder when the page is created.
class WithdrawalConfirmViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit WithdrawalConfirmViewController(QWidget *parent = nullptr);

    std::optional<QString> amount;
    std::optional<WithdrawalChannelModel> channel;

    KitButton *confirmButton() const { return m_confirmButton; }

    TableView::Style tableStyle() const override { return TableView::Style::Grouped; }
    bool usesLightNavigationBar() override { return true; }
    int numberOfSections(TableView *) override { return int(m_sections.size()); }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    double heightForHeader(TableView *, int) override { return 30; }
    QWidget *viewForFooter(TableView *table, int section) override;
    double heightForFooter(TableView *, int) override { return 25; }

    void calculateOrder();
    void submitWithdrawal();

protected:
    void viewDidLoad() override;
    virtual QList<QList<QMap<QString, QString>>> infoRows() const = 0;
    // "Modify information" of the header.
    virtual void modifyInformation();

private:
    void setupViews();
    void showConfirmPopup(const WithdrawalCalculateModel &result);
    // The answer holds the page only weakly: a success after the user went back still refreshes the account and
    // shows the audit page on the screen then on top.
    static void handleWithdrawalResult(QPointer<WithdrawalConfirmViewController> page, qint64 code, const QString &msg,
                                       const CommonResponse &response);

    QList<QList<QMap<QString, QString>>> m_sections;
    KitButton *m_confirmButton = nullptr;
};

class WithdrawalEpayInfoViewController : public WithdrawalConfirmViewController
{
    Q_OBJECT
public:
    using WithdrawalConfirmViewController::WithdrawalConfirmViewController;
    std::optional<WithdrawalInfoModel> info;

protected:
    QList<QList<QMap<QString, QString>>> infoRows() const override;
    void modifyInformation() override;
};

class WithdrawalZotaInfoViewController : public WithdrawalConfirmViewController
{
    Q_OBJECT
public:
    using WithdrawalConfirmViewController::WithdrawalConfirmViewController;
    std::optional<WithdrawalZotaInfoModel> info;

protected:
    QList<QList<QMap<QString, QString>>> infoRows() const override;
    void modifyInformation() override;
};
