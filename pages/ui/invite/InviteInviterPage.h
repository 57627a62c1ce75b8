#pragma once

#include "pages/ui/paged/RewardPage.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumen {

class InviteInviterController;

// "I am the invitee": the inviter's code is entered once, or the binding shows; under it the invitee coupons.
class InviteInviterPage : public RewardPage
{
    Q_OBJECT
public:
    explicit InviteInviterPage(ModuleContext *context, QWidget *parent = nullptr);
    InviteInviterController *controller() const;
    QLineEdit *codeField() const { return m_field; }
    QPushButton *submitButton() const { return m_submit; }

protected:
    void render() override;

private:
    QWidget *m_entry;
    QWidget *m_binding;
    QWidget *m_couponsCard;
    QLineEdit *m_field;
    QPushButton *m_submit;
    QLabel *m_tips;
    QList<std::pair<QLabel *, QLabel *>> m_bindRows;
    QLabel *m_couponsTitle;
    QGridLayout *m_grid;
};

} // namespace lumen
