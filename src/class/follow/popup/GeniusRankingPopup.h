#pragma once

#include "base/popup/BasePopupView.h"
#include "class/follow/model/GeniusEjectModel.h"

class KitButton;
class KitView;
class QLabel;

// The card that congratulates a user on becoming master of the week or month: the period with its dates, the tip
// with rank and volume, "Use Now" into the points mall and a round close button under the card. 259 points wide;
// the height follows the texts.
class GeniusRankingPopup : public BasePopupView
{
    Q_OBJECT
public:
    static constexpr double kWidth = 259;
    // The points mall opens this long after the popup has gone.
    static constexpr int kMallDelayMs = 500;

    explicit GeniusRankingPopup(QWidget *parent = nullptr);

    GeniusEjectModel model;
    void setupUI();

    KitView *container() const { return m_container; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *periodLabel() const { return m_subTitleLabel; }
    QWidget *seperateView() const { return m_seperateView; }
    QLabel *tipLabel() const { return m_contentLabel; }
    KitButton *iknowButton() const { return m_iknowButton; }
    KitButton *closeButton() const { return m_closeButton; }

    double widthRatio() const override;
    double popupHeight(double width) const override;

private:
    KitView *m_container = nullptr;
    QLabel *m_backgroundImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    KitView *m_seperateView = nullptr;
    QLabel *m_contentLabel = nullptr;
    KitButton *m_iknowButton = nullptr;
    KitButton *m_closeButton = nullptr;
    double m_height = 0;
};
