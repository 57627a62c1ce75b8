#pragma once

#include "base/view/table/TableView.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class AlertActionPopupExtraView;

// The broker's eight legal documents in one confirmation popup: a tapped title closes it and opens that document;
// "Btn_Accept" closes it and runs acceptBlock. It stores nothing and sends nothing. The popup owns the tool.
class AgreementViewTool : public QObject, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    AgreementViewTool();
    ~AgreementViewTool() override;

    std::function<void()> acceptBlock;

    // The documents: translated title and address on the agreement site (setting "web/agreementSite").
    const std::vector<std::pair<QString, QString>> &orv_datas();
    TableView *orv_table() const { return m_table; }
    AlertActionPopupExtraView *popup() const { return m_popup; }

    void showOpenAccountAgreement();

    int numberOfRows(TableView *, int) override { return int(orv_datas().size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override { return rowHeight; }
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    static constexpr double rowHeight = 38;

private:
    std::vector<std::pair<QString, QString>> m_datas;
    QPointer<TableView> m_table; // owned here until the popup takes it
    QPointer<AlertActionPopupExtraView> m_popup;
};
