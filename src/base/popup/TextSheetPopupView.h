#pragma once

#include "base/model/BaseCellModel.h"
#include "base/popup/BasePopupView.h"
#include "base/view/table/TableView.h"

#include <vector>

class KitButton;
class QLabel;

// The menu sheet: a title, a close button and up to 5 visible rows; tapping a row closes the sheet and then runs
// the row's action. Set title and actions, then call setupUI; show with type 1.
class TextSheetPopupView : public BasePopupView, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit TextSheetPopupView(QWidget *parent = nullptr);
    virtual void setupUI();
    double popupHeight(double) const override { return height(); }

    QString title;
    std::vector<BaseCellModelProtocol> actions;
    TableView *table() const { return m_table; }
    QLabel *titleL() const { return m_titleL; }
    KitButton *closeB() const { return m_closeB; }

    int numberOfRows(TableView *, int) override { return int(actions.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TableView *m_table = nullptr;
    QLabel *m_titleL = nullptr;
    KitButton *m_closeB = nullptr;
};
