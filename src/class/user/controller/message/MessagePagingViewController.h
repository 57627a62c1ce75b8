#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "base/controller/BasePagingChildViewController.h"
#include "class/user/model/MessageListModel.h"

// One kind of message, page by page; a tap opens the message's link and marks it read.
class MessageListViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit MessageListViewController(CommonMessageType type, QWidget *parent = nullptr);

    CommonMessageType type() const { return m_type; }
    QList<MessageListModel> messages() const;
    void loadPage(const PageRequest &request);
    void open(const MessageListModel &message);

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    void showEmptyView() override;
    void showLoadFailedView() override;

private:
    CommonMessageType m_type;
};

// The native message centre: the announcements, then one list per message category the server names.
class MessagePagingViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit MessagePagingViewController(QWidget *parent = nullptr);

    const QList<MessageListViewController *> &lists() const { return m_lists; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void buildPages(const QList<MessageTypeModel> &types);

    QList<MessageListViewController *> m_lists;
};
