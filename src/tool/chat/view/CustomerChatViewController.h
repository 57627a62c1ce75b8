#pragma once

#include "base/controller/BaseTableViewController.h"

#include <memory>

class CustomerChatDesk;
class CustomerChatInputBar;

// The customer chat's window: the conversation with the support desk, an input line and a send button. The
// conversation outlives the window; a tap on a line the desk did not take sends it again.
class CustomerChatViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit CustomerChatViewController(std::shared_ptr<CustomerChatDesk> desk, QWidget *parent = nullptr);
    ~CustomerChatViewController() override;

    // Pushes the chat window on the top screen's navigation stack.
    static void present(std::shared_ptr<CustomerChatDesk> desk);

    CustomerChatDesk *desk() const { return m_desk.get(); }
    CustomerChatInputBar *inputBar() const { return m_input; }

    int numberOfRows(TableView *, int) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setupUI() override;

private:
    void lineAdded(int index);
    void scrollToBottom();

    std::shared_ptr<CustomerChatDesk> m_desk;
    CustomerChatInputBar *m_input = nullptr;
};
