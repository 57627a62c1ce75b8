#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace lumen {

class CashbackDetailRecordController;
class CashbackWithdrawRecordController;
class RefreshWidget;
class RewardPage;
class TabBarWidget;

// The cashback records in two tabs: the bonus records received and the exchanges (a header row over them).
class CashbackRecordPageView : public QWidget
{
    Q_OBJECT
public:
    CashbackRecordPageView(RewardPage *page, CashbackDetailRecordController *records,
                           CashbackWithdrawRecordController *exchanges, QWidget *parent = nullptr);
    TabBarWidget *tabs() const { return m_tabs; }
    RefreshWidget *listView(int tab) const;
    void retranslate();

private:
    RewardPage *m_page;
    TabBarWidget *m_tabs;
    QStackedWidget *m_pages;
    QList<std::pair<QLabel *, QString>> m_heads;
};

} // namespace lumen
