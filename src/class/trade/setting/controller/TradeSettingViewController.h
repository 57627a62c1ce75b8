#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/trade/setting/model/LeverageModel.h"
#include "class/trade/setting/model/TradeSettingSections.h"

#include <QList>

#include <optional>

#include <vector>

// The trade settings: quick order and quick close kept on the phone, the account's leverage as chips, the
// copy-trading switch for master traders and the trade guide. Lowering the leverage while positions are open is
// refused here with a tip that leads to the Trade tab.
class TradeSettingViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit TradeSettingViewController(QWidget *parent = nullptr);

    const QList<LeverageModel> &leverages() const { return m_leverages; }
    const std::vector<BaseSectionModel> &sections() const { return m_sections; }

    void loadLeverages(bool first);
    void chooseLeverage(bool current, const QString &proportion);
    void updateLeverage(const QString &proportion);
    // The copy-trading switch, flipped by the user: shown at once, sent, flipped back when refused.
    void setAutoFollow(bool on);

    int numberOfSections(TableView *) override { return int(m_sections.size()); }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    const BaseCellModelProtocol *row(IndexPath indexPath) const;
    std::optional<IndexPath> autoFollowRow() const;
    void setBusy(bool busy);

    QList<LeverageModel> m_leverages;
    std::vector<BaseSectionModel> m_sections;
    std::vector<QWidget *> m_headers;
};
