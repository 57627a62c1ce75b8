#pragma once

#include "base/popup/BasePopupView.h"

class KitButton;
class KitView;
class QLabel;

// Tells the user the application with its documents has arrived and how long the review takes; Confirm closes it.
class KycSuccessAlert : public BasePopupView
{
    Q_OBJECT
public:
    explicit KycSuccessAlert(QWidget *parent = nullptr);

    // 280 points on every screen.
    double widthRatio() const override;
    double popupHeight(double width) const override;
    void confirmAction();
    KitButton *button() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    int cardHeight(int width) const;

    KitView *m_container = nullptr;
    QLabel *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    KitButton *m_button = nullptr;
};
