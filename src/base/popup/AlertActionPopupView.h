#pragma once

#include "base/popup/AlertActionModel.h"
#include "base/popup/BasePopupView.h"
#include "base/text/AttributedString.h"

#include <vector>

class KitButton;
class KitView;
class OneLineLabel;
class QLabel;

// The standard alert: a white card with a one-line title, a content text and action buttons (cancel actions
// first). An action's block runs after the popup has gone.
class AlertActionPopupView : public BasePopupView
{
    Q_OBJECT
public:
    AlertActionPopupView(const QString &title, const AttributedString &contentAttr,
                         const std::vector<AlertActionModel> &actions);

    static TextAttributes defaultContentAttributes();
    double widthRatio() const override;

    QString title;
    AttributedString contentAttr;
    std::vector<AlertActionModel> actions;
    KitView *container() const { return m_container; }
    OneLineLabel *titleL() const { return m_titleL; }
    QLabel *contentL() const { return m_contentL; }
    const std::vector<KitButton *> &actionButtons() const { return m_actionButtons; }

    void performAction(const AlertActionModel &action);

protected:
    virtual void setupUI();

private:
    KitView *m_container = nullptr;
    OneLineLabel *m_titleL = nullptr;
    QLabel *m_contentL = nullptr;
    std::vector<KitButton *> m_actionButtons;
};
