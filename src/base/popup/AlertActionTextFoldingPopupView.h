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

// The action popup with a footnote under the content (cancel actions first).
class AlertActionTextFoldingPopupView : public BasePopupView
{
    Q_OBJECT
public:
    AlertActionTextFoldingPopupView(const QString &title, const AttributedString &contentAttr,
                                    const AttributedString &foldingAttr, const std::vector<AlertActionModel> &actions);

    static TextAttributes defaultContentAttributes();
    double widthRatio() const override;

    bool openFlag = true;
    QString title;
    AttributedString contentAttr;
    std::vector<AlertActionModel> actions;
    AttributedString foldingAttr;
    QLabel *foldingLabel() const { return m_foldingLabel; }
    void updateContent();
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
    QLabel *m_foldingLabel = nullptr;
    std::vector<KitButton *> m_actionButtons;
};
