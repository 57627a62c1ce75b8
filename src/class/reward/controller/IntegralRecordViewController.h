/*
 * Ties a points list to one direction, which is used twice for a page: pageTarget puts it in the
 * request, and prepared stamps it on the records that come back. RewardListPage calls both, so a
 * row's side comes from its tab.
 */
#pragma once

#include "RewardListPage.h"
#include "base/controller/BaseNormalPagingViewController.h"
#include "class/reward/model/IntegralRecordModel.h"

Q_DECLARE_METATYPE(IntegralRecordModel)

// The points received or used, page by page; every record shows with the side of its tab.
class IntegralRecordListViewController : public RewardListPage<IntegralRecordModel>
{
    Q_OBJECT
public:
    explicit IntegralRecordListViewController(CommonIntegralDirection direction = CommonIntegralDirection::in,
                                              QWidget *parent = nullptr);

    CommonIntegralDirection direction() const { return m_direction; }
    // Only stores the value, without reloading. Later requests use the new direction, while rows
    // already loaded keep the stamp they were given.
    void setDirection(CommonIntegralDirection direction) { m_direction = direction; }
    void setupList();

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    ORVNetwork pageTarget(int page) const override { return ORVNetwork::integralRecord(page, m_direction); }
    IntegralRecordModel prepared(IntegralRecordModel record) const override
    {
        // stamped works on a list, so the record is wrapped in a list of one and taken out again.
        // front() relies on one record coming back for the one passed in.
        return IntegralRules::stamped({std::move(record)}, m_direction).front();
    }

private:
    CommonIntegralDirection m_direction;
};

// The points records: "Received" and "Used".
class IntegralRecordViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit IntegralRecordViewController(QWidget *parent = nullptr);
    bool usesLightNavigationBar() override { return true; }
    void setupPages();

protected:
    void viewDidLoad() override;
};
