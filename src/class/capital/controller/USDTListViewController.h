#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/deposit/model/DepositChannelModel.h"

#include <QPointer>

#include <array>
#include <optional>

class KitButton;

// The networks of a coin channel: those whose limits admit the amount, first one chosen, and those that do not.
// Confirm makes the order on the chosen network and opens it.
class USDTListViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    struct Model
    {
        QString amount;
        DepositChannelModel channel;
    };
    explicit USDTListViewController(QWidget *parent = nullptr);

    std::optional<Model> model;

    const std::array<QList<DepositChannelModel>, 2> &sections() const { return m_sections; }
    KitButton *sureButton() const { return m_sureButton; }
    bool loaded() const { return m_loaded; }

    bool usesLightNavigationBar() override { return true; }
    int numberOfSections(TableView *) override { return m_loaded ? 2 : 0; }
    int numberOfRows(TableView *, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override { return 83; }
    double heightForHeader(TableView *, int) override { return 48; }
    QWidget *viewForHeader(TableView *, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void loadNetworks();
    void createOrder();

protected:
    void viewDidLoad() override;

private:
    void updateSureButton();

    std::array<QList<DepositChannelModel>, 2> m_sections;
    std::array<QPointer<QWidget>, 2> m_headers;
    bool m_loaded = false;
    KitButton *m_sureButton = nullptr;
};
