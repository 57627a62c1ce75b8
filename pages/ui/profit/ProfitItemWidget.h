#pragma once

#include "ProfitModel.h"

#include <QWidget>

class QNetworkAccessManager;
class QPushButton;

namespace lumen {

class ModuleContext;

// One post card: the trader, the trade, its profit, when it closed, and "Copy" to the symbol's screen.
class ProfitItemWidget : public QWidget
{
    Q_OBJECT
public:
    ProfitItemWidget(const ProfitModel &model, ModuleContext *context, QNetworkAccessManager *network, qint64 nowMs,
                     QWidget *parent = nullptr);
    QPushButton *followButton() const { return m_follow; }

Q_SIGNALS:
    void followTapped(const QString &symbol);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_follow;
};

} // namespace lumen
