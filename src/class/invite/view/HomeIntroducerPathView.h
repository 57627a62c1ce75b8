#pragma once

#include "base/view/BaseView.h"
#include "class/invite/model/IntroducerModel.h"

#include <optional>

class KitButton;
class KitView;
class QLabel;

// The next-step bar of the welcome journey: the step's sentence and one action button. The Home screen places
// the bar (home variant: screen width by 60, light background) in its sections; the Me tab places the me variant
// (screen width by 80, white, a soft shadow under the card) in a cell. The bar keeps showing the last step given;
// an absent one changes nothing.
class HomeIntroducerPathView : public BaseView
{
    Q_OBJECT
public:
    enum class Variant { home, me };

    // Shows the introducer manager's current step at once.
    explicit HomeIntroducerPathView(Variant variant = Variant::home, QWidget *parent = nullptr);

    const std::optional<IntroducerModel> &model() const { return m_model; }
    void setModel(const std::optional<IntroducerModel> &model);

    QLabel *contentLabel() const { return m_contentLabel; }
    KitButton *actionButton() const { return m_actionButton; }

private:
    std::optional<IntroducerModel> m_model;
    KitView *m_container = nullptr;
    QLabel *m_contentLabel = nullptr;
    KitButton *m_actionButton = nullptr;
};
