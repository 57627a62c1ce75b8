#pragma once

#include "base/controller/BaseTableViewController.h"
#include "network/ResponseTypes.h"

#include <QPointer>

class CocoaTextField;

// The base of the gate screens (login and registration by phone or e-mail): they carry fromVc, the screen to go
// back to after a login, and hand it on when they open each other. The whole form lives in the table header.
class BaseLoginOrRegisterViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit BaseLoginOrRegisterViewController(QWidget *parent = nullptr);

    QPointer<ViewController> fromVc;
    QPointer<ViewController> *signInReturnTarget() override { return &fromVc; }

    // The header's content column (15 points from each side of the screen).
    QWidget *header() const { return orv_tableHeader(); }

    // The token of a login or registration reply: code 200 with an object holding a non-empty "token".
    static std::optional<std::pair<QString, QString>> tokenOf(const ResponseData<CommonResponse> &data, qint64 code);

protected:
    void viewDidLoad() override;
    // Logs the user in with the reply's token and leaves the gate (to fromVc, else one screen back). A reply
    // without a token is a failure: the screen stays and says so.
    bool finishSignIn(const ResponseData<CommonResponse> &data, qint64 code, const QString &event, QWidget *toastHost);
    // Reply of a login request: credential rejections (603, 604) under the password field.
    void handleLoginResult(const ResponseData<CommonResponse> &data, qint64 code, const QString &msg,
                           CocoaTextField *passwordT);
};
