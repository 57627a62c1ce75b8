#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/user/model/ServiceModel.h"

// Customer service: the channels the server configures, live chat, phone and e-mail first, then web chat and the
// messengers; a tap opens the channel.
class ServiceListViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit ServiceListViewController(QWidget *parent = nullptr);

    const QList<QList<ServiceModel>> &groups() const { return m_groups; }
    void loadServices();
    void showServices(const QList<ServiceModel> &services);
    static void contact(const ServiceModel &model);

    int numberOfSections(TableView *) override { return int(m_groups.size()); }
    int numberOfRows(TableView *, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QList<QList<ServiceModel>> m_groups;
};
