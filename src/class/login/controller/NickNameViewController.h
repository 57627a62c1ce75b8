#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseFieldCellModel.h"

#include <QPointer>

class BaseHintOnBorderFieldCell;
class KitButton;

// Changes the user's nickname: one field pre-filled with the current name, its rule tip and a save button.
class NickNameViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit NickNameViewController(QWidget *parent = nullptr);

    void setupUI() override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void updateSaveButton(const QString &text);
    void saveNickname();

protected:
    void viewDidLoad() override;
    // The rule tip wraps: the header is fitted again to the width the screen gets.
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<BaseHintOnBorderFieldCell> m_nickNameCell;
    KitButton *m_saveButton = nullptr;
    BaseFieldCellModel m_model;
};
