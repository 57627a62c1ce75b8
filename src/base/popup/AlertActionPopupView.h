#pragma once

#include "base/popup/AlertActionCardPopupView.h"

class OneLineLabel;

// The standard alert: a white card with a one-line title, a content text and action buttons (cancel actions
// first). An action's block runs after the popup has gone.
class AlertActionPopupView : public AlertActionCardPopupView
{
    Q_OBJECT
public:
    AlertActionPopupView(const QString &title, const AttributedString &contentAttr,
                         const std::vector<AlertActionModel> &actions);

    OneLineLabel *titleL() const;

protected:
    void setupUI() override;
};
