#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseFieldCellModel.h"
#include "base/view/textfield/CodeButton.h"

#include <QPointer>

#include <array>
#include <optional>

class BaseHintOnBorderFieldCell;
class KitButton;

// Where the e-mail edit screen was opened from; it decides the title and which address gets the code.
enum class CommonEmailLocation { userInfoAdd, userInfoEdit, openLiveAccountAdd, marketAnalyzeAdd };
QString emailLocationTitleKey(CommonEmailLocation location);

// The e-mail screens' own countdown: "Request Code", then "59 s" down to "0 s". The verification screen counts
// after any reply to its send, the edit screen only after a sent code.
CodeButton::Style emailCodeButtonStyle(bool countsAfterAnyReply);

// Enter an e-mail address, have a code sent to it, type the code; Next sends the address with the codes.
class EmailEditViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    struct Model
    {
        CommonEmailLocation location = CommonEmailLocation::marketAnalyzeAdd;
        QString code; // the verified code of the current address (userInfoEdit), else empty
    };

    explicit EmailEditViewController(QWidget *parent = nullptr);

    std::optional<Model> model;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void updateNextButton();
    void updateCodeDestination();
    void nextAction();

protected:
    void viewDidLoad() override;

private:
    QString rowText(int row) const;
    // The code goes to the current address when changing it, else to the typed one.
    QString codeDestination() const;

    std::array<QPointer<BaseHintOnBorderFieldCell>, 2> m_cells; // e-mail, code
    std::array<BaseFieldCellModel, 2> m_models;
    QPointer<CodeButton> m_codeButton;
    KitButton *m_nextButton = nullptr;
};
