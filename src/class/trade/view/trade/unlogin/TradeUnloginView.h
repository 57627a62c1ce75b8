#pragma once

#include "base/view/BaseView.h"

#include <functional>

class KitButton;
class QLabel;
class ScrollView;

// What the Trade tab shows to a user who is not logged in: a picture, the tab's title, five selling points of
// trading and the register and login buttons.
class TradeUnloginView : public BaseView
{
    Q_OBJECT
public:
    explicit TradeUnloginView(QWidget *parent = nullptr);

    // The taps; the tab opens the login and registration routes.
    std::function<void()> loginAction;
    std::function<void()> registerAction;

    KitButton *loginButton() const { return m_loginButton; }
    KitButton *registerButton() const { return m_registerButton; }
    QList<QLabel *> tipLabels() const { return m_tipLabels; }

    static constexpr double kContentHeight = 656.5;

private:
    void setupUI();

    ScrollView *m_scrollView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_backgroudImageView = nullptr;
    QWidget *m_listContainer = nullptr;
    KitButton *m_loginButton = nullptr;
    KitButton *m_registerButton = nullptr;
    QList<QLabel *> m_tipLabels;
};
