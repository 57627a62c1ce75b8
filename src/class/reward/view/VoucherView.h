#pragma once

#include "base/view/BaseView.h"

#include <functional>

class KitButton;
class QLabel;

// The Markets tab's voucher bar: looks like the top edge of the voucher sheet; a tap or an upward swipe runs block.
class VoucherView : public BaseView
{
    Q_OBJECT
public:
    explicit VoucherView(QWidget *parent = nullptr);

    std::function<void()> block;
    QLabel *titleLabel() const { return m_titleLabel; }
    KitButton *popupButton() const { return m_popupButton; }

    void swipeAction();

    // What the bar and the voucher sheet's header share: the picture, the grab bar (placed 10 below the top) and the
    // title, made on host.
    struct Top
    {
        QLabel *background = nullptr;
        QWidget *indicator = nullptr;
        QLabel *title = nullptr;
    };
    static Top makeTop(QWidget *host, const QString &backgroundImage);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *m_indicatorView = nullptr;
    QLabel *m_backgroundImageView = nullptr;
    KitButton *m_popupButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPointF m_pressAt;
    bool m_pressed = false;
};
