#pragma once

#include "base/view/BaseView.h"

class QLabel;

// The banner under the amount: "Checking trading environment", and three seconds after it is put on screen
// "Safe funding environment", once.
class DepositEnvironmentSafeView : public BaseView
{
    Q_OBJECT
public:
    explicit DepositEnvironmentSafeView(QWidget *parent = nullptr);

    static constexpr int kSafeDelayMs = 3000;
    QString environmentText() const;
    bool isSafe() const { return m_safe; }
    void showSafeState();

protected:
    bool event(QEvent *event) override;

private:
    void setupUI();
    void makeConstraints();

    QLabel *m_serviceImageView = nullptr;
    BaseView *m_container = nullptr;
    QLabel *m_environmentLabel = nullptr;
    QLabel *m_arrowImageView = nullptr;
    bool m_safe = false;
};
