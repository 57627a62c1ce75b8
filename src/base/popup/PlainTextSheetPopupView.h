#pragma once

#include "base/popup/BasePopupView.h"

class KitButton;
class QLabel;

// The explanation sheet: a title, a close button and a text of any length; as high as the text needs.
class PlainTextSheetPopupView : public BasePopupView
{
    Q_OBJECT
public:
    explicit PlainTextSheetPopupView(QWidget *parent = nullptr);
    virtual void setupUI();
    double popupHeight(double) const override { return height(); }
    // The height of the explanation at font size 14 within a width (the sheet's text measurer).
    static double measureTextHeight(const QString &text, double width);

    QString title;
    QString desc;
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    KitButton *closeButton() const { return m_closeButton; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    KitButton *m_closeButton = nullptr;
};
