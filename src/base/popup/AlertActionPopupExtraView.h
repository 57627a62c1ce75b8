#pragma once

#include "base/popup/AlertActionModel.h"
#include "base/popup/BasePopupView.h"
#include "base/text/AttributedString.h"

#include <QPixmap>
#include <QPointer>

#include <vector>

class KitButton;
class KitView;
class QLabel;

// The action popup with a view of the caller's between the content and the buttons (buttons in the
// order given). An action's block runs once the popup has been dismissed, as in the other action popups.
class AlertActionPopupExtraView : public BasePopupView
{
    Q_OBJECT
public:
    AlertActionPopupExtraView(const QString &title, const AttributedString &contentAttr, QWidget *extraView,
                              const std::vector<AlertActionModel> &actions);

    static TextAttributes contentAttributes();
    double widthRatio() const override;

    QString title;
    AttributedString contentAttr;
    std::vector<AlertActionModel> actions;
    QWidget *extraView() const { return m_extraView; }
    KitView *container() const { return m_container; }
    QLabel *titleL() const { return m_titleL; }
    QLabel *contentL() const { return m_contentL; }
    const std::vector<KitButton *> &actionButtons() const { return m_actionButtons; }

    void performAction(const AlertActionModel &action);

protected:
    virtual void setupUI();

private:
    KitView *m_container = nullptr;
    QLabel *m_titleL = nullptr;
    QLabel *m_contentL = nullptr;
    QPointer<QWidget> m_extraView;
    std::vector<KitButton *> m_actionButtons;
};
