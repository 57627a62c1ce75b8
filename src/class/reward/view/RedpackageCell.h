#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/reward/model/CouponsModel.h"

#include <QTimer>

#include <functional>
#include <optional>

class DashView;
class EdgeLabel;
class KitButton;
class QLabel;

// The card of one coupon: name, condition, a live countdown to its expiry, its kind, its amount and one action
// button that follows its status. The countdown ticks every second while the card shows a coupon with an expiry,
// and stops with the card.
class RedpackageCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit RedpackageCell(const QString &reuseIdentifier = QStringLiteral("RedpackageCell"),
                            QWidget *parent = nullptr);

    std::function<void()> initBlock;
    std::function<void()> receiveBlock;

    const std::optional<CouponsModel> &model() const { return m_model; }
    // A coupon redraws the card; none changes nothing on screen.
    void setModel(const std::optional<CouponsModel> &model);

    QString countdownText() const;
    void updateCountdown();
    void actionTapped();

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    EdgeLabel *typeLabel() const { return m_typeLabel; }
    KitButton *actionButton() const { return m_actionButton; }
    bool isTicking() const { return m_timer.isActive(); }

    // The clock the countdown reads (tests put their own in).
    static std::function<qint64()> &now();

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitTexts();

    std::optional<CouponsModel> m_model;
    QLabel *m_bgImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_dotView = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    KitButton *m_actionButton = nullptr;
    DashView *m_dashLine = nullptr;
    QWidget *m_rightView = nullptr;
    EdgeLabel *m_typeLabel = nullptr;
    // Owned by the cell, so it stops when the cell goes.
    QTimer m_timer;
};
