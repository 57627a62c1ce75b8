#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseFieldCellModel.h"

#include <QPointer>

#include <array>
#include <optional>

class BaseHintOnBorderFieldCell;
class KitButton;

// Changes a password by old password, new password and repetition: the app account's (logs out after) or, with
// an MT5 account id, that trading account's.
class EditPwdViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    // mt5: the trading account whose password changes (the first of the user's accounts); an empty id when the user
    // has none, which goes to the server as it is.
    explicit EditPwdViewController(std::optional<QString> mt5AccountId = std::nullopt, QWidget *parent = nullptr);

    bool isMt5() const { return m_mt5AccountId.has_value(); }
    void setupUI() override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void updateSaveButton();
    void savePassword();

protected:
    void viewDidLoad() override;
    // The rule tip wraps: the header is fitted again to the width the screen gets.
    void resizeEvent(QResizeEvent *event) override;

private:
    QString rowText(int row) const;
    void finished(qint64 code, const QString &message);

    std::optional<QString> m_mt5AccountId;
    std::array<QPointer<BaseHintOnBorderFieldCell>, 3> m_cells; // old, new, repeated
    std::array<BaseFieldCellModel, 3> m_models;
    KitButton *m_saveButton = nullptr;
};
