#pragma once

#include "base/view/BaseView.h"

class KitButton;
class QLabel;

// The bar under the ranking: "My trading history" and the button to the user's own master page.
class GeniusRankingBottomView : public BaseView
{
    Q_OBJECT
public:
    static constexpr double kHeight = 70;

    explicit GeniusRankingBottomView(QWidget *parent = nullptr);
    KitButton *button() const { return m_button; }

private:
    QLabel *m_label = nullptr;
    KitButton *m_button = nullptr;
};
