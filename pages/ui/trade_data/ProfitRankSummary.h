#pragma once

#include "pages/ui/ranking/RankingModels.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumen {

class ModuleContext;

// The user's own profit-rank entry: its day, closed positions, lots and profit, the place and "Check", which opens
// the ranking's profit tab.
class ProfitRankSummary : public QWidget
{
    Q_OBJECT
public:
    ProfitRankSummary(ModuleContext *context, const RankingProfitModel &model, QWidget *parent = nullptr);
    QPushButton *examineButton() const { return m_examine; }
    // The three figures, left to right.
    QStringList figures() const;
    QString titleText() const;

private:
    QList<QLabel *> m_figures;
    QLabel *m_title;
    QPushButton *m_examine;
};

} // namespace lumen
