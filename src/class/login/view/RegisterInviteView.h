#pragma once

#include <QWidget>

#include <functional>

class CocoaTextField;
class KitButton;

// The invite-code toggle and, under it, the invite-code field that the registration form uncovers when the
// toggle is on. The field starts empty; only the user fills it.
class RegisterInviteView : public QWidget
{
    Q_OBJECT
public:
    explicit RegisterInviteView(QWidget *parent = nullptr);

    KitButton *inviteB() const { return m_inviteB; }
    CocoaTextField *inviteT() const { return m_inviteT; }
    std::function<void(bool selected)> selectedChangedBlock;

    void toggleAction();

private:
    KitButton *m_inviteB;
    CocoaTextField *m_inviteT;
};
