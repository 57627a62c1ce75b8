#pragma once

#include "base/popup/BasePopupView.h"

class KitButton;
class QLabel;

// "Are you sure?" when a user leaves a deposit page: continue stays, exit leaves the page once the popup has gone.
class DepositExitPopupView : public BasePopupView
{
    Q_OBJECT
public:
    explicit DepositExitPopupView(QWidget *parent = nullptr);

    double widthRatio() const override;

    KitButton *continueButton() const { return m_continueButton; }
    KitButton *giveupButton() const { return m_giveupButton; }

    void continueDeposit();
    void giveUp();

private:
    void setupUI();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    KitButton *m_continueButton = nullptr;
    KitButton *m_giveupButton = nullptr;
};
