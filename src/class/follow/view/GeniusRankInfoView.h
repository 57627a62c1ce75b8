#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/GeniusRecordModel.h"

class KitButton;
class QLabel;

// One row of a period's record: what it is, what was done, what is left, in three equal columns.
class GeniusRankInfoItemView : public BaseView
{
    Q_OBJECT
public:
    GeniusRankInfoItemView(const GeniusRecordModel::Row &row, QWidget *parent = nullptr);
    QLabel *leftLabel() const { return m_leftLabel; }
    QLabel *centerLabel() const { return m_centerLabel; }
    QLabel *rightLabel() const { return m_rightLabel; }

private:
    QLabel *m_leftLabel = nullptr;
    QLabel *m_centerLabel = nullptr;
    QLabel *m_rightLabel = nullptr;
};

// One ranking period of a master's record: the period's days, four rows of achieved and missing figures, and
// "Check", which opens the rankings. Built once from its record; it takes the height its rows need.
class GeniusRankInfoView : public BaseView
{
    Q_OBJECT
public:
    explicit GeniusRankInfoView(const GeniusRecordModel &record, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QList<GeniusRankInfoItemView *> rows() const { return m_rows; }
    KitButton *checkButton() const { return m_checkButton; }
    QSize sizeHint() const override;

private:
    QLabel *m_titleLabel = nullptr;
    QList<GeniusRankInfoItemView *> m_rows;
    KitButton *m_checkButton = nullptr;
};
