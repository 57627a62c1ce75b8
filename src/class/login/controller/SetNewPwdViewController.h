#pragma once

#include "base/controller/BaseTableViewController.h"
#include "network/model/CommonTypes.h"

#include <optional>

class CocoaTextField;
class KitButton;

// The last step of a reset: the new password twice; sends it with the code, then returns to the phone login.
class SetNewPwdViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    struct Model
    {
        QString dest;
        CommonVerifyCodeType type = CommonVerifyCodeType::phone;
        QString code;
    };

    explicit SetNewPwdViewController(QWidget *parent = nullptr);

    std::optional<Model> model;
    CocoaTextField *passwordT() const { return m_passwordT; }
    CocoaTextField *repeatT() const { return m_repeatT; }
    KitButton *nextB() const { return m_nextB; }
    void setupUI() override;
    void confirmAction();

private:
    CocoaTextField *m_passwordT = nullptr;
    CocoaTextField *m_repeatT = nullptr;
    KitButton *m_nextB = nullptr;
};
