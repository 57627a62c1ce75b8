#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/reward/model/IntegralRecordModel.h"

#include <optional>

class QLabel;

// A points row: what the points were for, the signed number of points, and the expiry or redemption time.
class IntegralRecordListCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit IntegralRecordListCell(const QString &reuseIdentifier = QStringLiteral("IntegralRecordListCell"),
                                    QWidget *parent = nullptr);

    const std::optional<IntegralRecordModel> &model() const { return m_model; }
    // A record redraws the row; none keeps what it shows.
    void setModel(const std::optional<IntegralRecordModel> &model);

    QLabel *titleL() const { return m_titleL; }
    QLabel *amountL() const { return m_amountL; }
    QLabel *timeL() const { return m_timeL; }

protected:
    void setupUI() override;
    virtual void makeLayout();

    std::optional<IntegralRecordModel> m_model;
    QLabel *m_titleL = nullptr;
    QLabel *m_amountL = nullptr;
    QLabel *m_timeL = nullptr;
    QLabel *m_descL = nullptr;
};

// The row with the points icon after the amount.
class IntegralRecordListImageCell : public IntegralRecordListCell
{
    Q_OBJECT
public:
    explicit IntegralRecordListImageCell(const QString &reuseIdentifier = QStringLiteral("IntegralRecordListImageCell"),
                                         QWidget *parent = nullptr)
        : IntegralRecordListCell(reuseIdentifier, parent)
    {}

protected:
    void setupUI() override;

private:
    QLabel *m_integralImageV = nullptr;
};
