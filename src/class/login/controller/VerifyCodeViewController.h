#pragma once

#include "base/controller/BaseTableViewController.h"
#include "network/model/CommonTypes.h"

#include <QTimer>

#include <functional>
#include <optional>

class CodeInputView;
class KitButton;
class LoginTitleView;

// The code step of registration and password reset: sends a code to dest on opening, counts 60 seconds down
// before a resend, collects four digits and hands them to nextBlock. It never checks the code itself.
class VerifyCodeViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    struct Model
    {
        QString dest;
        CommonVerifyCodeType type = CommonVerifyCodeType::phone;
        QString buttonText;
    };

    explicit VerifyCodeViewController(QWidget *parent = nullptr);
    ~VerifyCodeViewController() override;

    std::optional<Model> model;
    std::function<void(const QString &code, VerifyCodeViewController *screen)> nextBlock;

    CodeInputView *codeInputView() const { return m_codeInputView; }
    KitButton *codeB() const { return m_codeB; }
    KitButton *nextB() const { return m_nextB; }
    int count() const { return m_count; }
    bool isCounting() const { return m_timer.isActive(); }

    void setupUI() override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void sendCode();
    void startCountdown();
    void tick();

    LoginTitleView *m_titleView = nullptr;
    CodeInputView *m_codeInputView = nullptr;
    KitButton *m_codeB = nullptr;
    KitButton *m_nextB = nullptr;
    QTimer m_timer;
    int m_count = 60;
};
