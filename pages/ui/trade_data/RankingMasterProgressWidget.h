#pragma once

#include "MasterProgressModel.h"

#include <QWidget>

class QPushButton;

namespace lumen {

class ModuleContext;

// The way to master status in one period: its dates, the four rows of reached and left, and "Check", which opens
// the master ranking of that period.
class RankingMasterProgressWidget : public QWidget
{
    Q_OBJECT
public:
    RankingMasterProgressWidget(ModuleContext *context, bool isMonth, const RankingMasterProgressModel &model,
                                QWidget *parent = nullptr);
    QPushButton *examineButton() const { return m_examine; }
    // The shown rows, for checks: label, reached, left.
    QList<ProgressRules::Row> shownRows() const { return m_rows; }
    QString titleText() const;

private:
    QPushButton *m_examine;
    QList<ProgressRules::Row> m_rows;
    QString m_title;
};

} // namespace lumen
