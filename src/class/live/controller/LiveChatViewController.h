#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/live/model/LiveChatRoom.h"
#include "class/live/model/LivePlaybackModel.h"

#include <QPointer>
#include <QTimer>

#include <optional>

#include "class/live/view/LiveChatroomInputView.h"

// The live room's chat: the last messages kept by the server followed by every message of the room's channel,
// blocked ones taken out, host messages alone on demand. It sends the user's messages (which come back on the
// channel like everybody else's) and tells the input bar whether the user is a host.
class LiveChatViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit LiveChatViewController(QWidget *parent = nullptr);
    ~LiveChatViewController() override;

    std::optional<LivePlaybackModel> detail;
    QPointer<LiveChatroomInputView> input;

    QString roomId() const { return detail ? QString::number(detail->id) : QString(); }
    bool onlyShowHost() const { return m_onlyShowHost; }
    void setOnlyShowHost(bool only);
    bool isHoster() const { return m_isHoster; }
    const LiveChatRoom &room() const { return m_room; }
    const QList<LiveChatModel> &shown() const { return m_room.shown(m_onlyShowHost); }

    void sendMessage(const QString &text);
    void requestIsHoster();
    void didReceiveMessage(const LiveChatModel &message);
    void didReceiveBlockedMessage(const LiveChatModel &notice);
    bool isNearBottom() const;

    int numberOfRows(TableView *, int) override { return int(shown().size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void loadHistory();
    void connectChannels();
    void reloadAndFollow();
    // Messages that came since the last frame go into the table together: the rows that left at the top and
    // those that came at the bottom, the other rows keeping their cells.
    void scheduleUpdate();
    void applyPendingRows();
    const LiveChatModel *messageAtRow(int row) const;
    void scrollToLast(bool animated);
    int lastRowOnScreen() const;
    void setHoster(bool hoster);

    LiveChatRoom m_room;
    bool m_onlyShowHost = false;
    bool m_isHoster = false;
    // What the table has not taken yet, of the shown list.
    int m_pendingDropped = 0;
    int m_pendingAdded = 0;
    bool m_updateScheduled = false;
    // The last row that was on a reader's screen when the cap began to take the rows there; -1 while it does not.
    int m_readingRow = -1;
};
