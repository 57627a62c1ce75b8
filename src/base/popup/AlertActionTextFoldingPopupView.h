/*
 * Declares an action card whose footnote can be switched on and off; the public fields are plain
 * data, so call updateContent after changing one.
 */
#pragma once

#include "base/popup/AlertActionCardPopupView.h"

// The action popup with a footnote under the content (cancel actions first).
class AlertActionTextFoldingPopupView : public AlertActionCardPopupView
{
    Q_OBJECT
public:
    AlertActionTextFoldingPopupView(const QString &title, const AttributedString &contentAttr,
                                    const AttributedString &foldingAttr, const std::vector<AlertActionModel> &actions);

    // False empties the footnote label at the next updateContent.
    bool openFlag = true;
    AttributedString foldingAttr;
    QLabel *foldingLabel() const { return m_foldingLabel; }
    void updateContent();

protected:
    void setupUI() override;

private:
    QLabel *m_foldingLabel = nullptr;
};
