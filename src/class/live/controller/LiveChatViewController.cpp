/*
 * Runs a live room's chat list, from the stored history through the two sockets to the table.
 * Incoming messages go into m_room at once, but the table learns of them a frame later through two
 * counters, rows gone at the top and rows added at the bottom. Between those moments the table and
 * the shown list differ, and messageAtRow bridges the gap. A path that reloads the whole table
 * first clears both counters and m_readingRow, because they describe the rows from before the
 * reload.
 */
#include "LiveChatViewController.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/view/KitAnimation.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "class/follow/model/FollowRequests.h"
#include "class/live/view/LiveChatroomCell.h"
#include "class/live/view/LiveChatroomInputView.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "network/socket/ChatroomBlockedSocket.h"
#include "network/socket/ChatroomSocket.h"
#include "platform/NotificationCenter.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/session/UserSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

LiveChatViewController::LiveChatViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("liveChat"));
}

LiveChatViewController::~LiveChatViewController() = default;

void LiveChatViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    TableView *table = orv_table();
    table->registerCell<LiveChatroomCell>();
    table->registerCell<LiveChatroomCellWithTag>();
    table->registerCell<LiveChatroomCellWithTagAndMaster>();
    table->setBackgroundColor(Palette::lightBackground());
    // An opaque content lets a scroll move what is drawn and paint only the rows it brings in.
    QWidget *content = table->contentView();
    QPalette contentPalette = content->palette();
    contentPalette.setColor(QPalette::Window, Palette::lightBackground());
    content->setPalette(contentPalette);
    content->setAutoFillBackground(true);
    // Room for the room's input bar, which stands on the bottom inset.
    table->setContentInset(QMarginsF(0, 10, 0, QDLDeviceInfo::safeAreaBottomAdapter(50) + 40));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    // The callbacks can run after the controller is gone, so they hold a QPointer and test it
    // first.
    QPointer<LiveChatViewController> self(this);
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [self](const Notification &) {
                                                    if (!self)
                                                        return;
                                                    // A host's freedom ends with the session.
                                                    if (!UserSession::shared().isLoggedIn())
                                                        self->setHoster(false);
                                                    // Logged out, this returns without asking, which is
                                                    // why the host flag is cleared before it.
                                                    self->requestIsHoster();
                                                });
    loadHistory();
    requestIsHoster();
    connectChannels();
}

// The counters refer to the list shown until now. Left standing, m_pendingDropped would shift each
// row lookup in the newly chosen list. Before the view has loaded there may be no table, and the
// flag alone is kept.
void LiveChatViewController::setOnlyShowHost(bool only)
{
    m_onlyShowHost = only;
    m_pendingDropped = m_pendingAdded = 0;
    m_readingRow = -1;
    if (orv_table())
        orv_table()->reloadData();
}

void LiveChatViewController::loadHistory()
{
    if (!detail)
        return;
    QPointer<LiveChatViewController> self(this);
    // The room is remembered with the request, so an answer that arrives after detail has moved to
    // another room is dropped.
    const QString room = roomId();
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::lastIMList(room, QStringLiteral("100"), QString()),
        [self, room](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
            if (!self || code != CommonResponse::SuccessCode || room != self->roomId())
                return;
            QJsonValue payload = data.envelope.data;
            // The messages come either as a bare array or under "list" in an object; another shape
            // leaves the chat as it is.
            if (payload.isObject())
                payload = payload.toObject().value(QStringLiteral("list"));
            if (!payload.isArray())
                return;
            QList<LiveChatModel> history;
            for (const QJsonValue &entry : payload.toArray()) {
                if (!entry.isObject())
                    continue;
                // fromJson reads bytes, so the entry is serialised again; one it cannot read is
                // skipped and the rest are kept.
                if (auto message = LiveChatModel::fromJson(QJsonDocument(entry.toObject()).toJson()))
                    history.append(*message);
            }
            self->m_room.applyHistory(history);
            self->m_pendingDropped = self->m_pendingAdded = 0;
            self->m_readingRow = -1;
            self->orv_table()->reloadData();
            self->scrollToLast(false);
        });
}

void LiveChatViewController::setHoster(bool hoster)
{
    m_isHoster = hoster;
    if (input) {
        input->isHoster = hoster;
        input->updateInputMode();
    }
}

// A failed request leaves the current flag alone, while a successful answer that is not a boolean
// counts as false.
void LiveChatViewController::requestIsHoster()
{
    if (!UserSession::shared().isLoggedIn())
        return;
    QPointer<LiveChatViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::isHoster(), [self](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
            if (!self || code != CommonResponse::SuccessCode)
                return;
            const QJsonValue value = data.envelope.data;
            self->setHoster(value.isBool() && value.toBool());
        });
}

// The handlers are set before connecting, so the first message already finds them. Each shared
// socket has one handler slot here, and a controller that connects later takes it over.
void LiveChatViewController::connectChannels()
{
    QPointer<LiveChatViewController> self(this);
    ChatroomSocket::shared().newMessageBlock = [self](const LiveChatModel &message) {
        if (self)
            self->didReceiveMessage(message);
    };
    ChatroomBlockedSocket::shared().blockedMessageBlock = [self](const LiveChatModel &notice) {
        if (self)
            self->didReceiveBlockedMessage(notice);
    };
    if (!detail)
        return;
    ChatroomSocket::shared().connect(roomId());
    ChatroomBlockedSocket::shared().connect(roomId());
}

void LiveChatViewController::didReceiveMessage(const LiveChatModel &message)
{
    // Another room's message (a late one of the room before) does not belong here.
    if (!message.roomId.isEmpty() && message.roomId != roomId())
        return;
    // Taken before the append, because the room's cap may remove a row during it. If 200 messages
    // were shown and 200 are shown afterwards, 200 + 1 - 200 = 1 row left at the top; going from
    // 40 to 41 gives 0.
    const qsizetype before = shown().size();
    const bool shownHere = !m_onlyShowHost || LiveChatRoom::isHost(message);
    if (!m_room.append(message) || !shownHere)
        return;
    m_pendingAdded += 1;
    m_pendingDropped += int(before + 1 - shown().size());
    scheduleUpdate();
}

// A blocked message may sit in the middle of the list, which counts of rows at the two ends cannot
// express, so the table is reloaded in full. An update already scheduled then finds both counters
// at zero and does nothing.
void LiveChatViewController::didReceiveBlockedMessage(const LiveChatModel &notice)
{
    m_room.block(notice);
    m_pendingDropped = m_pendingAdded = 0;
    m_readingRow = -1;
    reloadAndFollow();
}

void LiveChatViewController::scheduleUpdate()
{
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QPointer<LiveChatViewController> self(this);
    // One update a frame, however many messages the frame brought, in the tick that moves the list.
    KitAnimation::nextFrame(this, [self] {
        if (!self)
            return;
        // Cleared before the rows are applied, so a message arriving from then on can schedule the
        // next frame.
        self->m_updateScheduled = false;
        self->applyPendingRows();
    });
}

void LiveChatViewController::applyPendingRows()
{
    TableView *table = orv_table();
    // Both counters are zeroed before the table changes: while it deletes and inserts, it may ask
    // for cells by their new row numbers, and messageAtRow must no longer shift them.
    const int dropped = std::exchange(m_pendingDropped, 0);
    const int added = std::exchange(m_pendingAdded, 0);
    if (!table || (dropped == 0 && added == 0))
        return;
    const int rows = table->numberOfRows(0);
    const int count = int(shown().size());
    // The reader's place is taken before the new rows: one at the end follows them.
    const bool follow = isNearBottom();
    bool caughtUp = false;
    // The row change is used only when the numbers add up. With 200 rows, 3 dropped and 3 added,
    // 200 - 3 + 3 matches a count of 200; a burst that dropped more rows than the table holds
    // needs a reload.
    if (dropped > rows || rows - dropped + added != count) {
        m_readingRow = -1;
        table->reloadData();
    } else {
        double droppedHeight = 0;
        // Deletions use the old row numbers and insertions the new ones. In the example of 200
        // rows with 3 gone and 3 come, these are rows 0 to 2 and 197 to 199.
        std::vector<IndexPath> gone, came;
        for (int r = 0; r < dropped; ++r) {
            droppedHeight += table->rectForRow({0, r}).height();
            gone.push_back({0, r});
        }
        for (int r = count - added; r < count; ++r)
            came.push_back({0, r});
        // The rows that left at the top do not move the ones the reader is looking at (taken before the shorter
        // table pulls its offset back to its end).
        const QPointF kept(table->contentOffset().x(), table->contentOffset().y() - droppedHeight);
        // Once the cap has taken the last row that was on the reader's screen when it first reached it, nothing they
        // were reading is left: the list goes back to the newest row rather than leave them at the top for good.
        if (follow) {
            m_readingRow = -1;
        } else if (dropped > 0 && kept.y() < table->minOffsetY()) {
            // The row is looked up once, in the old numbering, and then moves up with each drop.
            // From row 6, drops of 2, 2 and 3 give 4, 2 and -1, and the negative result sends the
            // reader to the newest row.
            if (m_readingRow < 0)
                m_readingRow = lastRowOnScreen();
            m_readingRow -= dropped;
            caughtUp = m_readingRow < 0;
        } else if (dropped > 0) {
            m_readingRow = -1;
        }
        if (!gone.empty())
            table->deleteRows(gone);
        // Rows totalling 120 in height that leave above an offset of 500 give 380, so the same
        // messages stay in view. The lower bound stops the offset from passing the top.
        if (droppedHeight > 0 && !follow)
            table->setContentOffset(QPointF(kept.x(), std::max(table->minOffsetY(), kept.y())));
        table->insertRows(came);
    }
    if (caughtUp) {
        m_readingRow = -1;
        scrollToLast(false);
    } else if (follow && !shown().isEmpty()) {
        scrollToLast(true);
    }
}

// Walks down until a row starts at or below the lower edge. With rows 50 high, an offset of 100
// and a height of 200, the edge is 300 and the answer is row 5. An empty table gives -1.
int LiveChatViewController::lastRowOnScreen() const
{
    TableView *table = const_cast<LiveChatViewController *>(this)->orv_table();
    const double bottom = table->contentOffset().y() + table->height();
    int last = -1;
    for (int row = 0; row < table->numberOfRows(0) && table->rectForRow({0, row}).top() < bottom; ++row)
        last = row;
    return last;
}

void LiveChatViewController::sendMessage(const QString &text)
{
    if (!detail)
        return;
    QPointer<LiveChatViewController> self(this);
    auto lock = ScreenLock::hold(KeyWindow::topViewController());
    FollowRequests::plain(ORVNetwork::sendMsg(roomId(), text), [self, lock](qint64 code, const QString &msg) {
        // Released before the controller is tested, so the screen is unlocked even if the chat has
        // closed meanwhile.
        lock->release();
        if (!self)
            return;
        // The typed text stays when the message did not go out, so the user can send it again.
        if (code == CommonResponse::SuccessCode && self->input)
            self->input->clearAndResign();
        if (code != CommonResponse::SuccessCode && !msg.isEmpty())
            Toast::show(msg, KeyWindow::topViewController());
    });
}

// Up to 20 short of the end still counts as the end. A target offset of 1000, a height of 600 and
// a bottom inset of 90 reach 1510: content of 1520 passes, 1540 does not. Content shorter than the
// view passes as well.
bool LiveChatViewController::isNearBottom() const
{
    TableView *table = const_cast<LiveChatViewController *>(this)->orv_table();
    // A scroll to the last row still under way counts where it ends: in a busy room the next rows come before it.
    return table->targetContentOffset().y() + table->height() - table->contentInset().bottom() -
               table->contentSize().height() >=
           -20;
}

void LiveChatViewController::reloadAndFollow()
{
    orv_table()->reloadData();
    // Measured after the reload, against the new content height.
    if (isNearBottom() && !shown().isEmpty())
        scrollToLast(true);
}

void LiveChatViewController::scrollToLast(bool animated)
{
    TableView *table = orv_table();
    if (shown().isEmpty())
        return;
    const double bottom = table->maxOffsetY();
    // The lower bound wins when the content is too short to scroll.
    table->setContentOffset(QPointF(table->contentOffset().x(), std::max(table->minOffsetY(), bottom)), animated);
}

const LiveChatModel *LiveChatViewController::messageAtRow(int row) const
{
    // Until the next frame the table still holds the rows that left at the top.
    const QList<LiveChatModel> &list = shown();
    // With 2 drops pending, table row 5 is index 3 of the list. Rows 0 and 1 have lost their
    // messages and borrow the first one until the update. The pointer leads into the room's list,
    // so use it before that list changes.
    const int index = std::max(0, row - m_pendingDropped);
    return index < list.size() ? &list.at(index) : nullptr;
}

TableViewCell *LiveChatViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const LiveChatModel *found = messageAtRow(indexPath.row);
    if (!found)
        return nullptr;
    const LiveChatModel &message = *found;
    const LiveChatRoom::CellKind kind = LiveChatRoom::cellKind(message, m_onlyShowHost);
    // The identifier must be one registered in viewDidLoad, and the cast relies on each of those
    // types being a LiveChatroomCell.
    auto *cell = static_cast<LiveChatroomCell *>(table->dequeueReusableCell(LiveChatroomCell::reuseIdentifierOf(kind)));
    cell->model = message;
    cell->reloadContent();
    return cell;
}

// Uses the same cellKind call as cellForRow, so the height fits the cell that is drawn.
double LiveChatViewController::heightForRow(TableView *, IndexPath indexPath)
{
    const LiveChatModel *found = messageAtRow(indexPath.row);
    if (!found)
        return 0;
    const LiveChatModel &message = *found;
    return LiveChatroomCell::rowHeight(message, LiveChatRoom::cellKind(message, m_onlyShowHost));
}
