/*
 * Declares a table page that holds a list of channels and the choice among them. The caller
 * supplies the list through setChannels, taps change the flags within it, and confirmChannel reads
 * them back.
 */
#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/withdrawal/model/WithdrawalChannelModel.h"

class KitButton;

// The channel picker: one row per withdrawal channel, the chosen one bordered; Confirm opens the withdrawal page
// with it.
class WithdrawalChannelViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit WithdrawalChannelViewController(QWidget *parent = nullptr);

    // Replaces the whole list, flags included, without reloading the table; a caller that changes
    // it while the page is showing must reload.
    void setChannels(const QList<WithdrawalChannelModel> &channels);
    const QList<WithdrawalChannelModel> &channels() const { return m_channels; }
    // Null until the view has loaded, as the button is made in viewDidLoad.
    KitButton *sureBtn() const { return m_sureBtn; }

    bool usesLightNavigationBar() override { return true; }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void confirmChannel();

protected:
    void viewDidLoad() override;

private:
    QList<WithdrawalChannelModel> m_channels;
    KitButton *m_sureBtn = nullptr;
};
