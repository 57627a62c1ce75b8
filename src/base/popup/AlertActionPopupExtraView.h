#pragma once

#include "base/popup/AlertActionCardPopupView.h"

#include <QPointer>

// The action popup with a view of the caller's between the content and the buttons (buttons in the
// order given). An action's block runs once the popup has been dismissed, as in the other action popups.
class AlertActionPopupExtraView : public AlertActionCardPopupView
{
    Q_OBJECT
public:
    AlertActionPopupExtraView(const QString &title, const AttributedString &contentAttr, QWidget *extraView,
                              const std::vector<AlertActionModel> &actions);

    static TextAttributes contentAttributes() { return defaultContentAttributes(); }

    QWidget *extraView() const { return m_extraView; }

protected:
    void setupUI() override;

private:
    QPointer<QWidget> m_extraView;
};
