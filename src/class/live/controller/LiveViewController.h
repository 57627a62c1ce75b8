#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "class/live/model/LivePlaybackModel.h"
#include "class/live/model/LiveType.h"
#include "network/ORVNetworkProvider.h"

#include <QPointer>
#include <QTimer>

#include <optional>

#include "LiveChatViewController.h"
#include "LiveMarketsViewController.h"
#include "LivePlaybackViewController.h"
#include "class/live/view/LiveInfoView.h"

class ImageTextView;
class KitButton;
class LiveChatroomInputView;

// The live room of one record: the info view with the player, the chat and, while on air, the broadcast's
// symbols (else the recordings), the chat's input bar, subscribe, share and the teacher's page. Rooms opened as
// on air load their detail again every 15 seconds; only one detail request runs at a time. Going back stops the
// player, the timer and the chat channels of this room.
class LiveViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit LiveViewController(QWidget *parent = nullptr);
    ~LiveViewController() override;

    QString recordId;
    LiveType type() const { return m_type; }
    // Also completes the navigation bar (the subscribe button of announced rooms).
    void setType(LiveType type);

    const std::optional<LivePlaybackModel> &detail() const { return m_detail; }
    bool onlySeeHoster() const { return m_onlySeeHoster; }
    bool isRequestingDetail() const { return m_task.isRunning(); }
    const QTimer &refreshTimer() const { return m_timer; }

    LiveChatViewController *chat() const { return m_chat; }
    LiveMarketsViewController *market() const { return m_market; }
    LivePlaybackViewController *playback() const { return m_playback; }
    LiveInfoView *infoView() const { return m_infoView; }
    LiveChatroomInputView *input() const { return m_input; }
    KitButton *subscribeButton() const { return m_subscribeButton; }
    KitButton *shareButton() const { return m_shareButton; }
    ImageTextView *onlySeeHosterView() const { return m_onlySeeHosterView; }
    KitButton *aboutTeacherView() const { return m_aboutTeacherView; }

    void requestDetail(bool showLoading);
    void subscribe();
    void share();
    void openTeacherPage();
    void toggleOnlySeeHoster();
    void sendMessage(const QString &text);
    void didSelectSegment(int index) override;
    bool shouldInterceptBack() override { return true; }
    void interceptedBack() override { leaveRoom(); }
    // The back button and the pop gesture: stops what the room runs, then goes back.
    void leaveRoom();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void setupNavigationButtons();
    void countPageView();
    void updateAfterDetail();
    void reloadPages();
    void relayoutHeader();
    void teardown();
    void layoutFloating();

    LiveType m_type = LiveType::live;
    std::optional<LivePlaybackModel> m_detail;
    QTimer m_timer;
    ORVNetworkProvider::Handle m_task;
    KitButton *m_subscribeButton = nullptr;
    KitButton *m_shareButton = nullptr;
    QWidget *m_rightItems = nullptr;
    QPointer<LiveChatViewController> m_chat;
    QPointer<LiveMarketsViewController> m_market;
    QPointer<LivePlaybackViewController> m_playback;
    QPointer<LiveInfoView> m_infoView;
    LiveChatroomInputView *m_input = nullptr;
    QWidget *m_keyboard = nullptr;
    ImageTextView *m_onlySeeHosterView = nullptr;
    KitButton *m_aboutTeacherView = nullptr;
    bool m_onlySeeHoster = false;
    bool m_tornDown = false;
};
