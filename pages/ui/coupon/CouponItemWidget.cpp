/*
 * Builds one coupon card from a copy of the coupon and, when its countdown is running, refreshes
 * the expiry line once a second. The caller passes in the current time, which sets both the first
 * expiry text and the start of the countdown. A click on the action button of an available card
 * only emits the coupon; what happens next is up to the receiver.
 */
#include "CouponItemWidget.h"

#include "pages/ui/paged/RewardStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lumen {

CouponItemWidget::CouponItemWidget(const CouponModel &coupon, bool available, Translate tr, qint64 nowMs,
                                   QWidget *parent)
    : QFrame(parent)
    , m_coupon(coupon)
    , m_tr(std::move(tr))
    , m_countdown(coupon, nowMs)
    , m_expiry(RewardStyle::label(QStringLiteral("couponExpiry"), RewardStyle::grey, 11))
    , m_action(new QPushButton)
{
    setObjectName(QStringLiteral("couponCard"));
    setStyleSheet(QStringLiteral("#couponCard { %1 }").arg(RewardStyle::box(AppTheme::white, 8)));
    const QRgb accent = available ? AppTheme::primary : RewardStyle::grey;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 12, 12);
    row->setSpacing(10);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    QLabel *name = RewardStyle::label(QStringLiteral("couponName"), AppTheme::titleText, 15, true);
    name->setText(coupon.name.value_or(QString()));
    left->addWidget(name);
    QLabel *condition = RewardStyle::label(QStringLiteral("couponCondition"), RewardStyle::grey, 12);
    condition->setText(coupon.conditionDescribe.value_or(QString()));
    condition->setWordWrap(true);
    condition->setMinimumHeight(56);
    condition->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(condition);
    // Uses m_tr, since the parameter tr was moved from in the initialiser list.
    const QString date = coupon.getCouponDate(nowMs, m_tr);
    m_expiry->setText(QStringLiteral("▪ ") + date);
    left->addWidget(m_expiry);
    // A coupon without an end date shows no expiry line at all.
    if (date.isEmpty())
        m_expiry->hide();
    row->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    QLabel *kind = RewardStyle::label(QStringLiteral("couponKind"), RewardStyle::grey, 11);
    kind->setAlignment(Qt::AlignRight);
    kind->setText(coupon.receiveType ? m_tr(CashBonusTypeName::textKey(*coupon.receiveType), {}) : QString());
    right->addWidget(kind);
    QLabel *money = RewardStyle::label(QStringLiteral("couponMoney"), accent, 24, true);
    money->setAlignment(Qt::AlignCenter);
    money->setText(coupon.rewardMoney ? QStringLiteral("$") + *coupon.rewardMoney : QString());
    right->addWidget(money, 1);
    m_action->setObjectName(QStringLiteral("couponAction"));
    m_action->setText(m_tr(coupon.getActionStr(), {}));
    m_action->setFixedHeight(20);
    RewardStyle::paintButton(m_action, accent, AppTheme::white, 10, 11);
    right->addWidget(m_action);
    auto *rightBox = new QWidget;
    rightBox->setFixedWidth(110);
    rightBox->setLayout(right);
    row->addWidget(rightBox);

    // On an archived card the button stays unconnected, so it shows its text in grey and a click
    // does nothing.
    if (available)
        connect(m_action, &QPushButton::clicked, this, [this] { Q_EMIT actionTapped(m_coupon); });

    // The timer exists only for a coupon that is counting down, so m_timer stays null on other
    // cards. It stops itself after the tick that ends the countdown, and the last text remains.
    if (m_countdown.running()) {
        m_timer = new QTimer(this);
        m_timer->setInterval(1000);
        connect(m_timer, &QTimer::timeout, this, [this] {
            m_expiry->setText(QStringLiteral("▪ ") + m_countdown.tick(m_coupon, m_tr));
            if (!m_countdown.running())
                m_timer->stop();
        });
        m_timer->start();
    }
}

QString CouponItemWidget::expiryText() const
{
    // Cuts off the bullet and the space, two characters, that are put before each expiry text: "▪
    // abc" gives "abc".
    return m_expiry->text().mid(2);
}

bool CouponItemWidget::counting() const
{
    // False both when no timer was made and when it has stopped.
    return m_timer && m_timer->isActive();
}

} // namespace lumen
