#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/withdrawal/model/WithdrawalChannelModel.h"

#include <optional>

class BaseView;
class EdgeLabel;
class QLabel;

// A channel row: a withdrawal channel in the picker, or a deposit network on the deposit side.
class WithdrawalChannelCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    // What the deposit side's network list shows in this cell.
    struct DepositRow
    {
        QString name;
        QString limitMinMoney;
        QString limitMaxMoney;
        QString commission;
        QString tag;
        bool u_isselected = false;
        bool u_isOuntRange = false;
    };

    explicit WithdrawalChannelCell(const QString &reuseIdentifier = QStringLiteral("WithdrawalChannelCell"),
                                   QWidget *parent = nullptr);

    // Nothing leaves the cell as it was.
    void setModel(const std::optional<WithdrawalChannelModel> &model);
    void setDepositModel(const std::optional<DepositRow> &model);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *markLabel() const { return m_markLabel; }
    QLabel *infoLabel() const { return m_infoLabel; }
    EdgeLabel *tagLabel() const { return m_tagLabel; }
    BaseView *container() const { return m_container; }

protected:
    void setupUI() override;

private:
    void showTag(const QString &tag, bool selected);

    BaseView *m_container = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_markLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    EdgeLabel *m_tagLabel = nullptr;
};
