#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/deposit/model/DepositActivityModel.h"

#include <QTimer>

#include <optional>

class EdgeLabel;

// The transfer offer in the user centre, with a live countdown to the moment part of the bonus is lost.
class UserTransferInfoCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit UserTransferInfoCell(QWidget *parent = nullptr);
    ~UserTransferInfoCell() override;

    const std::optional<TransferInfoModel> &model() const { return m_model; }
    void setModel(const std::optional<TransferInfoModel> &model);

    QString text() const;
    double timeInterval() const { return m_timeInterval; }
    bool isCounting() const { return m_timer.isActive(); }
    // One second passes (the timer calls this).
    void countdownTick();

protected:
    void setupUI() override;

private:
    void configure();
    void updateCountdown();

    std::optional<TransferInfoModel> m_model;
    EdgeLabel *m_titleLabel = nullptr;
    QTimer m_timer;
    double m_timeInterval = 0;
};
