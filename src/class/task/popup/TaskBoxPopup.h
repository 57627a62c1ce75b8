#pragma once

#include "base/popup/BasePopupView.h"
#include "base/text/AttributedString.h"

#include <optional>

class KitButton;
class KitView;
class QLabel;

// What an opened treasure box held: the box picture standing on a white card, the reward message and one button
// that closes it.
class TaskBoxPopup : public BasePopupView
{
    Q_OBJECT
public:
    explicit TaskBoxPopup(const std::optional<AttributedString> &contentAttr);
    double widthRatio() const override;

    QLabel *contentLabel() const { return m_contentLabel; }
    KitButton *ikonwButton() const { return m_ikonwButton; }

private:
    std::optional<AttributedString> m_contentAttr;
    KitView *m_container = nullptr;
    QLabel *m_boxImageView = nullptr;
    QLabel *m_contentLabel = nullptr;
    KitButton *m_ikonwButton = nullptr;
};
