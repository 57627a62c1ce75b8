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

// The action popup with a decorative picture in the card's top-right corner (cancel actions first).
class AlertActionBackgroudImagePopupView : public BasePopupView
{
    Q_OBJECT
public:
    AlertActionBackgroudImagePopupView(const QString &title, const AttributedString &contentAttr, const QPixmap &backImage,
                                       const std::vector<AlertActionModel> &actions);

    static TextAttributes defaultContentAttributes();
    double widthRatio() const override;

    QPixmap backImage;
    QString title;
    AttributedString contentAttr;
    std::vector<AlertActionModel> actions;
    QLabel *backImageView() const { return m_backImageView; }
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
    QLabel *m_backImageView = nullptr;
    std::vector<KitButton *> m_actionButtons;
};
