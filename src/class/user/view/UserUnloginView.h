#pragma once

#include "base/view/BaseView.h"

class KitButton;
class QLabel;

// What the Me tab shows while nobody is logged in: a picture, a note, register and login, and two floating
// buttons for feedback and customer service. Each button opens its app URL through the router.
class UserUnloginView : public BaseView
{
    Q_OBJECT
public:
    explicit UserUnloginView(QWidget *parent = nullptr);

    KitButton *registerButton() const { return m_registerButton; }
    KitButton *loginButton() const { return m_loginButton; }
    KitButton *feedbackButton() const { return m_feedbackButton; }
    KitButton *serviceButton() const { return m_serviceButton; }
    QLabel *contentLabel() const { return m_contentLabel; }

private:
    void setupUI();

    QWidget *m_container = nullptr;
    QLabel *m_imageView = nullptr;
    QLabel *m_contentLabel = nullptr;
    KitButton *m_registerButton = nullptr;
    KitButton *m_loginButton = nullptr;
    KitButton *m_feedbackButton = nullptr;
    KitButton *m_serviceButton = nullptr;
};
