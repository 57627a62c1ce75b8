#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseSectionModel.h"
#include "network/model/CommonTypes.h"

#include <vector>

// The notification settings: one entry to the push switches and one to the e-mail switches.
class NotifySettingViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit NotifySettingViewController(QWidget *parent = nullptr);

    int numberOfRows(TableView *, int) override { return 2; }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
};

// A page of the user's server switches, one switch row each, in titled sections. A flip shows at once, goes to the
// server and flips back when the server refuses it.
class NotifySettingBaseViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    struct Row
    {
        const char *titleKey;
        CommonSwitchType type;
    };
    struct Section
    {
        const char *titleKey;
        std::vector<Row> rows;
    };

    NotifySettingBaseViewController(std::vector<Section> layout, QWidget *parent = nullptr);

    // The push page's and the e-mail page's switches, in display order.
    static std::vector<Section> pushSections();
    static std::vector<Section> emailSections();

    const std::vector<BaseSectionModel> &sections() const { return m_sections; }
    void notifySwitchChanged(IndexPath at, CommonSwitchType type, bool on);

    int numberOfSections(TableView *) override { return int(m_sections.size()); }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *, int) override { return 26; }
    QWidget *viewForHeader(TableView *table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void buildSections();

    std::vector<Section> m_layout;
    std::vector<BaseSectionModel> m_sections;
    std::vector<QWidget *> m_headers;
};
