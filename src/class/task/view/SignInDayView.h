#pragma once

#include "class/task/model/SignInModel.h"

#include <QWidget>

class KitView;
class QLabel;

// One day of the sign-in calendar: a small box with the reward picture and amount, and the day's label under it.
// Tapping the day marked today signs the user in and announces the result with "signInNotification".
class SignInDayView : public QWidget
{
    Q_OBJECT
public:
    explicit SignInDayView(const SignInDayModel &model, QWidget *parent = nullptr);

    void configure(const SignInDayModel &model);
    SignInDayStyle style() const { return m_style; }
    bool isBox() const { return m_isBox; }
    QLabel *amountL() const { return m_amountL; }
    QLabel *titleL() const { return m_titleL; }
    KitView *container() const { return m_container; }
    QString imageName() const { return m_imageName; }

private:
    void signIn();

    SignInDayStyle m_style = SignInDayStyle::normal;
    QString m_title;
    QString m_amount;
    bool m_isBox = false;
    QString m_imageName;
    KitView *m_container = nullptr;
    QLabel *m_imageView = nullptr;
    QLabel *m_amountL = nullptr;
    QLabel *m_titleL = nullptr;
};
