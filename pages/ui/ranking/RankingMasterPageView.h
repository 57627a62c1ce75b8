#pragma once

#include <QWidget>

class QLabel;
class QNetworkAccessManager;
class QPushButton;
class QStackedWidget;

namespace lumen {

class ModuleContext;
class RankingMasterController;
class RefreshWidget;

// One period's master ranking: the podium (as the list's header) and the places after it.
class RankingMasterPageChildView : public QWidget
{
    Q_OBJECT
public:
    RankingMasterPageChildView(ModuleContext *context, RankingMasterController *controller,
                               QNetworkAccessManager *network, QWidget *parent = nullptr);
    RefreshWidget *list() const { return m_list; }
    QWidget *podium() const { return m_podium; }
    void start();

private:
    void redraw();

    ModuleContext *m_context;
    RankingMasterController *m_controller;
    QNetworkAccessManager *m_network;
    QWidget *m_podium;
    RefreshWidget *m_list;
};

// The master tab: the week/month selector over the two period views, and the link to the trade data page.
class RankingMasterPageView : public QWidget
{
    Q_OBJECT
public:
    RankingMasterPageView(ModuleContext *context, RankingMasterController *week, RankingMasterController *month,
                          QNetworkAccessManager *network, QWidget *parent = nullptr);
    // Shows a period; with load, its list loads if it has not yet (the tab itself is showing).
    void setPeriod(int index, bool load = true);
    // The tab was shown: the current period's list loads.
    void activate();
    int period() const;
    RankingMasterPageChildView *child(int index) const;
    QPushButton *periodButton(int index) const;
    QPushButton *examineButton() const { return m_examine; }

private:
    void retranslate();

    ModuleContext *m_context;
    QPushButton *m_week;
    QPushButton *m_month;
    QStackedWidget *m_stack;
    RankingMasterPageChildView *m_children[2];
    QLabel *m_historyText;
    QPushButton *m_examine;
};

} // namespace lumen
