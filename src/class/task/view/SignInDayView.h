#pragma once

#include "class/task/model/SignInModel.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

class KitView;

// One day of the sign-in calendar: a small box with the reward picture and amount, and the day's label under it.
// Tapping the day marked today signs the user in and announces the result with "signInNotification".
class SignInDayView : public QWidget
{
    Q_OBJECT
public:
    explicit SignInDayView(const SignInDayModel &model, QWidget *parent = nullptr);
    ~SignInDayView() override;

    void configure(const SignInDayModel &model);
    // Moves the day and its label (a hidden day's moves reach the label only once it is shown).
    void moveTo(const QPoint &position);
    SignInDayStyle style() const { return m_style; }
    bool isBox() const { return m_isBox; }
    QLabel *amountL() const { return m_amountL; }
    // The day's label; it lies in the view's parent, under the day, and reaches kTitleOverhang past each side.
    QLabel *titleL() const { return m_titleL; }
    KitView *container() const { return m_container; }
    QString imageName() const { return m_imageName; }

    static constexpr int kTitleOverhang = 10;

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    void signIn();
    void placeTitle();

    SignInDayStyle m_style = SignInDayStyle::normal;
    QString m_title;
    QString m_amount;
    bool m_isBox = false;
    QString m_imageName;
    KitView *m_container = nullptr;
    QLabel *m_imageView = nullptr;
    QLabel *m_amountL = nullptr;
    QPointer<QLabel> m_titleL;
};
