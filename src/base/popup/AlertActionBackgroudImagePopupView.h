#pragma once

#include "base/popup/AlertActionCardPopupView.h"

#include <QPixmap>

// The action popup with a decorative picture in the card's top-right corner (cancel actions first).
class AlertActionBackgroudImagePopupView : public AlertActionCardPopupView
{
    Q_OBJECT
public:
    AlertActionBackgroudImagePopupView(const QString &title, const AttributedString &contentAttr,
                                       const QPixmap &backImage, const std::vector<AlertActionModel> &actions);

    QPixmap backImage;
    QLabel *backImageView() const { return m_backImageView; }

protected:
    void setupUI() override;

private:
    QLabel *m_backImageView = nullptr;
};
