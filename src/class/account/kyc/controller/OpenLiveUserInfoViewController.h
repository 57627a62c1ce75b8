#pragma once

#include "base/controller/BaseTableViewController.h"

#include <functional>

class KitButton;

// The confirmation step of a real-account application: the name and document number as entered, with the
// account's mobile and e-mail, read-only. Next hands back to the form, which sends the application.
class OpenLiveUserInfoViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit OpenLiveUserInfoViewController(QWidget *parent = nullptr);

    std::function<void()> nextBlock;
    QString name;
    QString cardNumber;

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void goNext();

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<std::pair<QString, QString>> m_pairs;
    KitButton *m_nextButton = nullptr;
};
