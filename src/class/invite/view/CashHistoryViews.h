#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/view/BaseView.h"
#include "class/invite/model/InviteModels.h"

#include <QPointer>

#include <functional>

class QLabel;
class TableView;

// The card above the months: the total earned cash.
class InviteCashHistoryHeader : public BaseView
{
    Q_OBJECT
public:
    explicit InviteCashHistoryHeader(QWidget *parent = nullptr);
    void setAmount(const QString &amount);
    QLabel *amountLabel() const { return m_amountLabel; }

private:
    QLabel *m_amountLabel = nullptr;
};

// One figure of a month: a caption above the value.
class InviteCashHistoryItemView : public BaseView
{
    Q_OBJECT
public:
    InviteCashHistoryItemView(const QString &title, QWidget *parent = nullptr);
    QLabel *valueLabel() const { return m_valueLabel; }

private:
    QLabel *m_valueLabel = nullptr;
};

// One credit of a month (or the captions row).
class InviteCashHistroyRewardFlowCell : public BaseView
{
    Q_OBJECT
public:
    explicit InviteCashHistroyRewardFlowCell(QWidget *parent = nullptr);
    void showCaptions();
    void fill(const InviteCashHistoryRewardFlowModel &model);
    QLabel *leftLabel() const { return m_left; }
    QLabel *centerLabel() const { return m_center; }
    QLabel *rightLabel() const { return m_right; }

private:
    QLabel *m_left = nullptr;
    QLabel *m_center = nullptr;
    QLabel *m_right = nullptr;
};

// One month: its figures and the claim record that unfolds into the month's credits. The credits are asked for
// once, on the first unfold, and kept in the month (shared with the page), so folding costs no request.
class InviteCashHistoryCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit InviteCashHistoryCell(const QString &reuseIdentifier = QStringLiteral("InviteCashHistoryCell"),
                                   QWidget *parent = nullptr);
    // Called after the credits changed the row's height (the page reloads its table).
    std::function<void()> heightChanged;
    void setModel(const InviteCashHistoryRow &model);
    const InviteCashHistoryRow &model() const { return m_model; }
    void toggleRecord();
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *recordContainer() const { return m_recordContainer; }
    QWidget *flowTable() const { return m_table; }
    QList<InviteCashHistroyRewardFlowCell *> flowRows() const { return m_rows; }
    // The row's height for a month.
    static double rowHeight(const InviteCashHistoryModel &month);

protected:
    void setupUI() override;

private:
    void fill();
    void layoutFlows();
    InviteCashHistoryRow m_model;
    QLabel *m_titleLabel = nullptr;
    InviteCashHistoryItemView *m_left = nullptr;
    InviteCashHistoryItemView *m_center = nullptr;
    InviteCashHistoryItemView *m_right = nullptr;
    QWidget *m_recordContainer = nullptr;
    QLabel *m_arrow = nullptr;
    QWidget *m_table = nullptr;
    QList<InviteCashHistroyRewardFlowCell *> m_rows;
};
