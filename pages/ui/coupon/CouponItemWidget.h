#pragma once

#include "pages/bean/CouponModel.h"

#include <QFrame>

#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace lumen {

// One coupon card: name, condition and expiry on the left; kind, amount and the action bar on the right. In its
// last day the expiry counts down every second while the card lives.
class CouponItemWidget : public QFrame
{
    Q_OBJECT
public:
    CouponItemWidget(const CouponModel &coupon, bool available, Translate tr, qint64 nowMs, QWidget *parent = nullptr);
    const CouponModel &coupon() const { return m_coupon; }
    QPushButton *actionButton() const { return m_action; }
    QString expiryText() const;
    bool counting() const;

Q_SIGNALS:
    void actionTapped(const lumen::CouponModel &coupon);

private:
    CouponModel m_coupon;
    Translate m_tr;
    CouponCountdown m_countdown;
    QLabel *m_expiry;
    QPushButton *m_action;
    QTimer *m_timer = nullptr;
};

} // namespace lumen
