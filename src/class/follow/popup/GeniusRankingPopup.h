#pragma once

#include "base/popup/BasePopupView.h"
#include "class/follow/model/GeniusEjectModel.h"

class KitButton;
class QLabel;

// The card that congratulates a user on becoming master of the week or month: the period with its dates, the tip
// with rank and volume, and "Got it!".
class GeniusRankingPopup : public BasePopupView
{
    Q_OBJECT
public:
    explicit GeniusRankingPopup(QWidget *parent = nullptr);

    GeniusEjectModel model;
    void setupUI();

    QLabel *periodLabel() const { return m_periodLabel; }
    QLabel *tipLabel() const { return m_tipLabel; }
    KitButton *button() const { return m_button; }

    double widthRatio() const override;
    double popupHeight(double width) const override;

private:
    QLabel *m_periodLabel = nullptr;
    QLabel *m_tipLabel = nullptr;
    KitButton *m_button = nullptr;
};
