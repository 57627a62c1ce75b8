#pragma once

#include "base/model/ListPopupModel.h"
#include "base/popup/AlertActionModel.h"
#include "base/popup/BasePopupView.h"
#include "base/view/table/TableView.h"

#include <vector>

class KitButton;
class KitView;
class QLabel;

// A card with a title, a close button, up to 8 visible rows of label and value, and action buttons in the order
// given. Set the fields, then call setupUI.
class AlertActionListPopupView : public BasePopupView, public TableViewDataSource
{
    Q_OBJECT
public:
    explicit AlertActionListPopupView(QWidget *parent = nullptr);
    double widthRatio() const override;
    virtual void setupUI();

    QString title;
    std::vector<ListPopupModel> datas;
    std::vector<AlertActionModel> actions;
    KitView *container() const { return m_container; }
    KitButton *closeB() const { return m_closeB; }
    QLabel *titleL() const { return m_titleL; }
    TableView *table() const { return m_table; }
    const std::vector<KitButton *> &actionButtons() const { return m_actionButtons; }

    int numberOfRows(TableView *, int) override { return int(datas.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

private:
    KitView *m_container = nullptr;
    KitButton *m_closeB = nullptr;
    QLabel *m_titleL = nullptr;
    TableView *m_table = nullptr;
    std::vector<KitButton *> m_actionButtons;
};
