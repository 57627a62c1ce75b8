#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/reward/model/CashBackRecordsModel.h"

#include <optional>

class QLabel;

// A cashback credit: source and amount on the first line, expiry and what is left on the second.
class CashBackHistoryCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit CashBackHistoryCell(const QString &reuseIdentifier = QStringLiteral("CashBackHistoryCell"),
                                 QWidget *parent = nullptr);
    // A record redraws the row; none keeps what it shows.
    void setModel(const std::optional<CashBackRecordsModel> &model);

    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *descLabel() const { return m_descLabel; }

protected:
    void setupUI() override;

private:
    std::optional<CashBackRecordsModel> m_model;
    QLabel *m_sourceLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_expireLabel = nullptr;
    QLabel *m_descLabel = nullptr;
};

// An exchange: date, amount and state in three equal columns.
class CashBackWithdrawCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit CashBackWithdrawCell(const QString &reuseIdentifier = QStringLiteral("CashBackWithdrawCell"),
                                  QWidget *parent = nullptr);
    void setModel(const std::optional<CashBackWithdrawRecordsModel> &model);

protected:
    void setupUI() override;

private:
    QLabel *m_exchangeTimeL = nullptr;
    QLabel *m_quantityL = nullptr;
    QLabel *m_statusL = nullptr;
    std::optional<CashBackWithdrawRecordsModel> m_model;
};
