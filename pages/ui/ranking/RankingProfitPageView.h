#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QNetworkAccessManager;
class QPushButton;

namespace lumen {

class ImageWidget;
class ModuleContext;
class RankingProfitController;
class RefreshWidget;

// The profit tab: the day menu and column heads, the ranking, and the user's own entry at the bottom.
class RankingProfitPageView : public QWidget
{
    Q_OBJECT
public:
    RankingProfitPageView(ModuleContext *context, RankingProfitController *controller, QNetworkAccessManager *network,
                          QWidget *parent = nullptr);
    RefreshWidget *list() const { return m_list; }
    QPushButton *dateButton() const { return m_dateButton; }
    // The day menu, while it is open.
    QMenu *menu() const { return m_menu; }
    QString ownEntryText() const;

private:
    void redraw();
    void openMenu();

    ModuleContext *m_context;
    RankingProfitController *m_controller;
    QNetworkAccessManager *m_network;
    QPushButton *m_dateButton;
    QLabel *m_profitHead;
    QLabel *m_rewardHead;
    RefreshWidget *m_list;
    QLabel *m_ownPlace;
    QWidget *m_ownAvatarBox;
    ImageWidget *m_ownAvatar = nullptr;
    QLabel *m_ownName;
    QLabel *m_ownProfit;
    QMenu *m_menu = nullptr;
};

} // namespace lumen
