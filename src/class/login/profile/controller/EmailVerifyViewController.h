#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseFieldCellModel.h"

#include <QPointer>

class BaseHintOnBorderFieldCell;
class CodeButton;
class KitButton;

// Before the current e-mail address may be changed, the user proves it: a code goes to it, the code is checked,
// then the edit screen opens for the new address, carrying the checked code.
class EmailVerifyViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit EmailVerifyViewController(QWidget *parent = nullptr);

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void updateNextButton();
    void nextAction();

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString codeText() const;

    QPointer<BaseHintOnBorderFieldCell> m_codeCell;
    BaseFieldCellModel m_model;
    QPointer<CodeButton> m_codeButton;
    KitButton *m_nextButton = nullptr;
};
