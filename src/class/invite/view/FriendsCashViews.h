#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/view/BaseView.h"
#include "class/invite/model/FriendsCashFilter.h"
#include "class/invite/model/InviteModels.h"

#include <QDate>

#include <functional>
#include <optional>

class EdgeLabel;
class ImageView;
class KitButton;
class QLabel;

// Two figures side by side, each above its caption (by default the total cash bonus and the total cashback).
class InviteProgressDataCardView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteProgressDataCardView(QWidget *parent = nullptr);
    QLabel *cashBonusLabel() const { return m_cashBonusLabel; }
    QLabel *cashBonusTextLabel() const { return m_cashBonusTextLabel; }
    QLabel *cashBackLabel() const { return m_cashBackLabel; }
    QLabel *cashBackTextLabel() const { return m_cashBackTextLabel; }

private:
    QLabel *m_cashBonusLabel = nullptr;
    QLabel *m_cashBonusTextLabel = nullptr;
    QLabel *m_cashBackLabel = nullptr;
    QLabel *m_cashBackTextLabel = nullptr;
};

// "Cash progress": a title above a strip with one total at its right.
class InviteProgressView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteProgressView(QWidget *parent = nullptr);
    QLabel *valueLabel() const { return m_valueLabel; }

private:
    QLabel *m_valueLabel = nullptr;
};

// The user's photo with one large figure: the month's total cash (friends' cash) or the number of invitations
// (invite progress).
class InviteFriendsCashAvatarView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteFriendsCashAvatarView(QWidget *parent = nullptr);
    void setModel(const std::optional<InviterDataMonthModel> &model);
    void setDataModel(const std::optional<InviterDataModel> &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    ImageView *avatar() const { return m_avatar; }

private:
    ImageView *m_avatar = nullptr;
    QLabel *m_titleLabel = nullptr;
};

// The month's totals, the claimable cash with the claim button and the rules link.
class InviteFriendsCashDataView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteFriendsCashDataView(QWidget *parent = nullptr);
    std::function<void()> claimBlock;
    std::function<void()> rulesBlock;
    // None keeps what the view shows.
    void setModel(const std::optional<InviterDataMonthModel> &model);
    InviteProgressDataCardView *dataView() const { return m_dataView; }
    QLabel *cashLabel() const { return m_cashLabel; }
    KitButton *cashButton() const { return m_cashButton; }
    KitButton *rulesButton() const { return m_rulesButton; }

private:
    InviteProgressDataCardView *m_dataView = nullptr;
    QLabel *m_cashLabel = nullptr;
    KitButton *m_cashButton = nullptr;
    KitButton *m_rulesButton = nullptr;
};

// The section header of the friends' list: the year-month with its picker, the sort button and the captions.
class InviteFriendsCashHeader : public BaseView
{
    Q_OBJECT
public:
    explicit InviteFriendsCashHeader(QDate opened = QDate::currentDate(), QWidget *parent = nullptr);
    std::function<void()> block;
    SortType sortType() const { return m_sortType; }
    QString yearMonth() const { return m_yearMonth; }
    KitButton *titleButton() const { return m_titleButton; }
    KitButton *sortButton() const { return m_sortButton; }
    void toggleSort();
    void showMonthPicker();
    // The picker's confirm.
    void confirmMonth(const QString &yearMonth);

private:
    QDate m_date;
    SortType m_sortType = SortType::desc;
    QString m_yearMonth;
    KitButton *m_titleButton = nullptr;
    KitButton *m_sortButton = nullptr;
};

// One invited friend in the chosen month: rank, photo, name, masked phone, days, earned cash and lots.
class InviteFriendsCashCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit InviteFriendsCashCell(const QString &reuseIdentifier = QStringLiteral("InviteFriendsCashCell"),
                                   QWidget *parent = nullptr);
    void setModel(const std::optional<InviterDataMonthModel> &model);
    void setIndex(int index);
    QLabel *indexLabel() const { return m_indexLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *phoneLabel() const { return m_phoneLabel; }
    EdgeLabel *daysLabel() const { return m_daysLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *lotsLabel() const { return m_lotsLabel; }
    QLabel *coinsImageView() const { return m_coins; }

protected:
    void setupUI() override;

private:
    QLabel *m_indexLabel = nullptr;
    ImageView *m_avatar = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_phoneLabel = nullptr;
    EdgeLabel *m_daysLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_lotsLabel = nullptr;
    QLabel *m_coins = nullptr;
};
