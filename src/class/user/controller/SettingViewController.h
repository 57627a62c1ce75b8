#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseCellModel.h"

#include <vector>

class KitButton;

// The settings: profile and password for a logged-in user, then language, screen, quotes, trade, notifications,
// MetaTrader 5, version and about; rebuilt every time the screen comes on. A user logged in at load also gets
// "Log out", which asks first and then closes the screen.
class SettingViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit SettingViewController(QWidget *parent = nullptr);

    const std::vector<std::vector<BaseCellModelProtocol>> &sections() const { return m_sections; }
    KitButton *logoutButton() const { return m_logoutButton; }
    void logout();
    void reloadRows();

    int numberOfSections(TableView *) override { return int(m_sections.size()); }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *, int) override { return 18.5; }
    double heightForFooter(TableView *, int) override { return 18.5; }
    QWidget *viewForHeader(TableView *table, int section) override;
    QWidget *viewForFooter(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    TableView::Style tableStyle() const override { return TableView::Style::Grouped; }
    bool usesLightNavigationBar() override { return true; }
    void setupUI() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QWidget *band(bool top);

    std::vector<std::vector<BaseCellModelProtocol>> m_sections;
    KitButton *m_logoutButton = nullptr;
    std::vector<QWidget *> m_headers;
    std::vector<QWidget *> m_footers;
};
