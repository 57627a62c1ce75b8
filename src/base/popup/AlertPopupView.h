#pragma once

#include "base/popup/BasePopupView.h"
#include "base/text/AttributedString.h"

#include <QPixmap>

#include <optional>

class KitView;
class QLabel;

// A small centred notice without buttons: a picture standing on the card's top edge, a content text and a tip.
// Closed by a tap outside it.
class AlertPopupView : public BasePopupView
{
    Q_OBJECT
public:
    AlertPopupView(const QPixmap &image, const std::optional<AttributedString> &content,
                   const std::optional<AttributedString> &tips);
    double widthRatio() const override;

    QPixmap image;
    std::optional<AttributedString> content;
    std::optional<AttributedString> tips;
    KitView *container() const { return m_container; }
    QLabel *imageView() const { return m_imageView; }
    QLabel *contentL() const { return m_contentL; }
    QLabel *tipL() const { return m_tipL; }

protected:
    virtual void setupUI();

private:
    KitView *m_container = nullptr;
    QLabel *m_imageView = nullptr;
    QLabel *m_contentL = nullptr;
    QLabel *m_tipL = nullptr;
};
