#pragma once

#include "base/controller/BaseTableViewController.h"
#include "network/model/RegionModel.h"

class KitButton;

// The regions open to the user with the current one ticked. Ticks are local only: saving explains that the region
// is changed through customer service.
class RegionViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit RegionViewController(QWidget *parent = nullptr);

    const QList<RegionModel> &regions() const { return m_regions; }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    void loadRegions();
    void showSwitchNotice();

protected:
    void viewDidLoad() override;

private:
    void setRegions(QList<RegionModel> regions);

    QList<RegionModel> m_regions;
    KitButton *m_saveButton = nullptr;
};
