#pragma once

#include "base/popup/AlertActionModel.h"
#include "base/popup/BasePopupView.h"
#include "base/text/AttributedString.h"

#include <vector>

class KitButton;
class KitView;
class QLabel;

// What the action popups share: a card with a title, a content text and action buttons. An action's block runs
// after the popup has gone. Subclasses build their card in setupUI, called at the end of their constructor.
class AlertActionCardPopupView : public BasePopupView
{
    Q_OBJECT
public:
    static TextAttributes defaultContentAttributes();
    double widthRatio() const override;

    QString title;
    AttributedString contentAttr;
    std::vector<AlertActionModel> actions;
    KitView *container() const { return m_container; }
    QLabel *titleL() const { return m_titleL; }
    QLabel *contentL() const { return m_contentL; }
    const std::vector<KitButton *> &actionButtons() const { return m_actionButtons; }

    void performAction(const AlertActionModel &action);

protected:
    AlertActionCardPopupView(const QString &title, const AttributedString &contentAttr,
                             std::vector<AlertActionModel> actions);

    virtual void setupUI() = 0;
    // Puts a button for every action on the card and stacks them under `above`.
    void addActionButtons(QWidget *above);

    KitView *m_container = nullptr;
    QLabel *m_titleL = nullptr;
    QLabel *m_contentL = nullptr;

private:
    std::vector<KitButton *> m_actionButtons;
};
