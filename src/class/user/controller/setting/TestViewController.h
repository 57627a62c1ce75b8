#pragma once

#include "base/controller/BaseTableViewController.h"

#include <QStringList>

// The developer's screen: four fixed test entries into other screens. Nothing in the app opens it.
class TestViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit TestViewController(QWidget *parent = nullptr);

    int numberOfRows(TableView *, int) override { return int(m_entries.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QStringList m_entries;
};
