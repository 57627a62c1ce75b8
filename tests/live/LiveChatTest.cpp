#include "FakeMediaBackend.h"
#include "Ink.h"
#include "LiveSandbox.h"
#include "base/view/table/TableView.h"
#include "class/live/controller/LiveChatViewController.h"
#include "class/live/controller/LiveViewController.h"
#include "class/live/model/LiveChatRoom.h"
#include "class/live/view/LiveChatroomCell.h"
#include "class/live/view/LiveChatroomInputView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/ChatroomSocket.h"
#include "tool/player/CLPlayer.h"
#include "tool/transcation/view/ActionDisabledField.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QTextDocument>
#include <QTextFragment>
#include <QWheelEvent>

namespace {

class LiveChatTest : public LiveSandbox
{
protected:
    void SetUp() override
    {
        CLPlayer::backendFactory() = [](QWidget *) { return std::make_unique<FakeMediaBackend>(); };
        LiveSandbox::SetUp();
    }
    LiveViewController *openRoom()
    {
        auto *room = new LiveViewController;
        room->recordId = QString::number(LiveOperations::kLivingId);
        room->setType(LiveType::live);
        nav->pushViewController(room, false);
        // The room's channel is joined before anyone posts: the broker of this test holds the subscription (the
        // socket's own identifier may still be the last test's, whose broker is gone).
        const QString topic = QStringLiteral("/topic/new_message_") + roomId();
        EXPECT_TRUE(waitFor([&] {
            return !ChatroomSocket::shared().identifier().isEmpty() &&
                   broker->subscriptions(StompBroker::ImEndpoint).contains(topic);
        }));
        return room;
    }
    // The room's chat list once its three earlier messages show.
    TableView *openedChat()
    {
        LiveViewController *roomScreen = openRoom();
        if (!waitFor([&] { return roomScreen->chat() && roomScreen->chat()->shown().size() == 3; }))
            return nullptr;
        return roomScreen->chat()->orv_table();
    }
    static QString roomId() { return QString::number(LiveOperations::kLivingId); }
    QString post(const QString &nickname, const QString &content, int level = 0, bool master = false)
    {
        return live->post(roomId(), QStringLiteral("u9"), nickname, content, level, master)
            .value(QStringLiteral("id"))
            .toString();
    }
    static LiveChatroomCell *cellOf(TableView *table, const QString &id)
    {
        for (TableViewCell *cell : table->visibleCells()) {
            auto *chat = qobject_cast<LiveChatroomCell *>(cell);
            if (chat && chat->model && chat->model->id == id && chat->isVisible())
                return chat;
        }
        return nullptr;
    }
    // Where a message's row stands on the table's screen; nullopt when the table has no cell for it.
    static std::optional<int> screenTop(TableView *table, const QString &id)
    {
        LiveChatroomCell *cell = cellOf(table, id);
        if (!cell)
            return std::nullopt;
        return cell->mapTo(table, QPoint(0, 0)).y();
    }
    static void wheel(QWidget *target, int steps)
    {
        const QPointF at = QPointF(target->rect().center());
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    // The text a label shows, as its text format reads it.
    static QString shownText(const QLabel *label)
    {
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!rich)
            return label->text();
        QTextDocument doc;
        doc.setHtml(label->text());
        return doc.toPlainText();
    }
    static int imagesIn(const QLabel *label)
    {
        QTextDocument doc;
        doc.setHtml(label->text());
        int images = 0;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                images += it.fragment().charFormat().isImageFormat() ? 1 : 0;
        }
        return images;
    }
};

// A busy room: the list follows a reader at its end with every message, keeps the cells of the rows already shown,
// and leaves a reader who scrolled up where they are, also while the oldest rows go at the cap.
TEST_F(LiveChatTest, ABusyRoomFollowsAtTheEndAndLeavesAReaderWhereTheyAre)
{
    LiveViewController *roomScreen = openRoom();
    WAIT_TRUE(roomScreen->chat() && roomScreen->chat()->shown().size() == 3);
    LiveChatViewController *chat = roomScreen->chat();
    TableView *table = chat->orv_table();
    QString newest;
    for (int i = 0; i < LiveChatRoom::kMaxMessages + 40; ++i)
        newest = post(QStringLiteral("Viewer %1").arg(i % 9), QStringLiteral("message %1").arg(i));
    ASSERT_TRUE(
        waitFor([&] { return table->numberOfRows(0) == LiveChatRoom::kMaxMessages && cellOf(table, newest); }, 10000))
        << table->numberOfRows(0) << " rows, " << chat->shown().size() << " shown";
    const auto onScreen = [&](const QString &id) {
        const std::optional<int> top = screenTop(table, id);
        return top && *top >= 0 &&
               *top + cellOf(table, id)->height() <= table->height() - table->contentInset().bottom() + 1;
    };
    WAIT_TRUE(onScreen(newest));

    // One more message: the row before it keeps its cell, and the new one comes on screen.
    LiveChatroomCell *before = cellOf(table, newest);
    const QString next = post(QStringLiteral("Ava"), QStringLiteral("one more"));
    WAIT_TRUE(onScreen(next));
    EXPECT_EQ(cellOf(table, newest), before);

    // A reader who scrolls up stays with the rows they read while more messages come and the oldest go.
    wheel(table, 10);
    WAIT_TRUE(!onScreen(next));
    QString read;
    for (TableViewCell *cell : table->visibleCells()) {
        auto *row = qobject_cast<LiveChatroomCell *>(cell);
        const int top = row ? row->mapTo(table, QPoint(0, 0)).y() : -1;
        if (row && row->isVisible() && top > 40 && top < table->height() / 2) {
            read = row->model->id;
            break;
        }
    }
    ASSERT_FALSE(read.isEmpty());
    const int readTop = *screenTop(table, read);
    QString last;
    for (int i = 0; i < 30; ++i)
        last = post(QStringLiteral("Viewer"), QStringLiteral("later %1").arg(i));
    WAIT_TRUE(chat->shown().last().id == last && table->numberOfRows(0) == LiveChatRoom::kMaxMessages &&
              table->rectForRow({0, LiveChatRoom::kMaxMessages - 1}).height() > 0 && !cellOf(table, last) &&
              screenTop(table, read) == readTop);
    const double offset = table->contentOffset().y();
    QTest::qWait(100); // a frame or two later nothing has moved
    EXPECT_EQ(screenTop(table, read), readTop) << offset << " -> " << table->contentOffset().y() << " max "
                                               << table->maxOffsetY() << " rows " << table->numberOfRows(0);
    EXPECT_FALSE(onScreen(last));
}

// A reader who scrolled up to the oldest kept rows of a busy room: the cap takes the rows on their screen, and once
// nothing they were reading is left the list follows the newest row again; a few messages alone leave them reading.
TEST_F(LiveChatTest, AReaderWhoseRowsTheCapTookIsBroughtBackToTheNewest)
{
    LiveViewController *roomScreen = openRoom();
    WAIT_TRUE(roomScreen->chat() && roomScreen->chat()->shown().size() == 3);
    TableView *table = roomScreen->chat()->orv_table();
    QString newest;
    for (int i = 0; i < LiveChatRoom::kMaxMessages + 20; ++i)
        newest = post(QStringLiteral("Viewer %1").arg(i % 9), QStringLiteral("message %1").arg(i));
    ASSERT_TRUE(
        waitFor([&] { return table->numberOfRows(0) == LiveChatRoom::kMaxMessages && cellOf(table, newest); }, 10000));
    const auto onScreen = [&](const QString &id) {
        const std::optional<int> top = screenTop(table, id);
        return top && *top >= 0 && *top < table->height() - table->contentInset().bottom();
    };
    WAIT_TRUE(onScreen(newest));

    wheel(table, 1000); // all the way up to the oldest kept rows
    WAIT_TRUE(table->contentOffset().y() == table->minOffsetY());
    QString reading;
    for (int i = 0; i < 3; ++i)
        reading = post(QStringLiteral("Viewer"), QStringLiteral("a few %1").arg(i));
    WAIT_TRUE(roomScreen->chat()->shown().last().id == reading && table->numberOfRows(0) == LiveChatRoom::kMaxMessages);
    QTest::qWait(100);
    EXPECT_FALSE(onScreen(reading)) << "a few messages moved the reader " << table->contentOffset().y();

    int screenRows = 0;
    for (int row = 0; row < table->numberOfRows(0); ++row)
        screenRows += table->rectForRow({0, row}).top() < table->contentOffset().y() + table->height() ? 1 : 0;
    QString last;
    for (int i = 0; i < screenRows + 10; ++i) {
        last = post(QStringLiteral("Viewer"), QStringLiteral("later %1").arg(i));
        QTest::qWait(10); // as they come in a busy room: a row or two a frame
    }
    EXPECT_TRUE(waitFor([&] { return onScreen(last); }, 10000))
        << "offset " << table->contentOffset().y() << " of " << table->maxOffsetY() << ", " << screenRows
        << " rows were on screen";
}

// A row draws its message from a picture it keeps while the message stays: on screen that looks exactly as a rich
// label drawing the same text on the row's background, in every script and for expressions, also in a cell that
// showed another message before.
// One line of a message looks as a label draws it (a label breaks lines only between words and draws its lines
// without their leading: wrapping and right-to-left script are the next test's).
TEST(LiveChatroomCell, ARowLooksAsALabelDrawingItsMessage)
{
    struct Case
    {
        const char *label;
        QString content;
    };
    const Case cases[] = {
        {"short", QStringLiteral("buy")},
        {"japanese", QStringLiteral("金は今日強そうです、押し目で買います")},
        {"emoji", QStringLiteral("to the moon \U0001F680\U0001F680")},
        {"expression", QStringLiteral("[emo&3;]")},
        {"markup", QStringLiteral("<b>not bold</b> & <i>not</i>")},
    };
    LiveChatroomCell cell;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        LiveChatModel message;
        message.nickname = QStringLiteral("Viewer 7");
        message.content = c.content;
        message.level = 0;
        cell.model = message;
        cell.resize(375, int(std::ceil(LiveChatroomCell::rowHeight(message, LiveChatRoom::CellKind::plain))));
        cell.reloadContent();
        cell.show();
        cell.nicknameLabel()->hide(); // the comparison is of the message alone
        QLabel *shown = cell.contentLabel();
        QWidget *row = cell.contentView();

        QWidget back;
        back.setAutoFillBackground(true);
        back.setPalette(row->palette());
        back.resize(row->size());
        QLabel reference(&back);
        reference.setFont(shown->font());
        reference.setPalette(shown->palette());
        reference.setTextFormat(Qt::RichText);
        reference.setWordWrap(true);
        reference.setAlignment(shown->alignment());
        reference.setText(shown->text());
        reference.setGeometry(shown->geometry());

        const QImage drawn = row->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage wanted = back.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), wanted.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != wanted.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pixels differ of " << drawn.width() * drawn.height();
        cell.nicknameLabel()->show();
    }
}

// A message reads whole in the row measured for it, the first line beside the nickname and the badges whole.
TEST_F(LiveChatTest, AMessageStandsWholeInTheRowMeasuredForIt)
{
    TableView *table = openedChat();
    ASSERT_NE(table, nullptr);
    struct Row
    {
        const char *label;
        QString nickname, content;
        int level;
        bool master;
        bool besideNickname; // the message's first line stands on the nickname's line
    } rows[] = {
        {"a word wider than the row", QStringLiteral("Ann"), QString(120, u'x'), 0, false, true},
        {"a long message", QStringLiteral("Viewer 7"),
         QStringLiteral(
             "EURUSD is breaking out above the resistance, I am adding to my long position with a tight stop "
             "and a target near the weekly high"),
         0, false, false},
        {"right to left", QStringLiteral("Viewer 7"), QStringLiteral("الذهب يبدو قويا اليوم"), 0, false, false},
        {"a nickname that fills the row", QString(50, u'W'), QStringLiteral("hello"), 0, false, false},
        {"the host", QStringLiteral("Teacher Lin"), QStringLiteral("hello all"), 999, false, true},
        {"a level badge", QStringLiteral("Trader"), QStringLiteral("hello"), 3, false, true},
        {"a master's crown", QStringLiteral("Master Bob"), QStringLiteral("hello"), 2, true, true},
    };
    const int lineHeight = QFontMetrics(Fonts::system(13)).height();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        const QString id = post(r.nickname, r.content, r.level, r.master);
        WAIT_TRUE(cellOf(table, id));
        LiveChatroomCell *cell = cellOf(table, id);
        QWidget *row = cell->contentView();
        QList<QWidget *> badges;
        for (const char *name : {"levelImage", "masterImage"}) {
            if (auto *badge = row->findChild<QLabel *>(QLatin1String(name)))
                badges << badge;
        }
        const Ink message = Ink::of(row, Palette::lightBackground(), QList<QWidget *>{cell->nicknameLabel()} + badges);
        const Ink nickname = Ink::of(row, Palette::lightBackground(), QList<QWidget *>{cell->contentLabel()} + badges);
        EXPECT_FALSE(message.box.isEmpty()) << "the message shows";
        EXPECT_GE(message.box.left(), 15);
        EXPECT_LE(message.box.right(), row->width() - 15);
        EXPECT_GE(message.box.bottom(), row->height() - 8 - lineHeight) << "the last line of the row is written";
        EXPECT_LE(nickname.box.right(), row->width() - 15) << "the nickname stays in the row";
        if (r.besideNickname) {
            EXPECT_NEAR(message.firstLineBottom, nickname.firstLineBottom, 1) << "one line, one baseline";
        }
        const QImage shown = row->grab().toImage();
        for (QWidget *badge : badges) {
            const Ink drawn = Ink::of(shown.copy(badge->geometry()), Palette::lightBackground());
            EXPECT_FALSE(drawn.box.isEmpty()) << badge->objectName().toStdString() << " is hidden";
        }
        if (QWidget *badge = row->findChild<QLabel *>(QStringLiteral("levelImage"))) {
            // The level badge's writing keeps off its edges.
            const QImage image = badge->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const QColor fill = image.pixelColor(image.width() / 2, 1);
            int edgeInk = 0;
            for (int y = 3; y < image.height() - 3; ++y) {
                for (const int x : {0, 1, image.width() - 2, image.width() - 1}) {
                    const QColor c = image.pixelColor(x, y);
                    edgeInk += c.lightness() - fill.lightness() > 30 ? 1 : 0;
                }
            }
            EXPECT_EQ(edgeInk, 0) << "the badge's writing runs over its edge";
        }
    }
}

TEST_F(LiveChatTest, MarkupInANicknameOrAMessageShowsAsTyped)
{
    TableView *table = openedChat();
    ASSERT_NE(table, nullptr);
    struct Row
    {
        const char *label;
        QString nickname, content;
    } rows[] = {
        {"a styled nickname", QStringLiteral("<b style=\"font-size:40px;color:red\">Boss</b>"), QStringLiteral("hi")},
        {"a picture from the disk in a nickname", QStringLiteral("<img src=\"file:///etc/hostname\">"),
         QStringLiteral("look")},
        {"a picture from the disk in a message", QStringLiteral("Eve"),
         QStringLiteral("<img src=\"file:///etc/hostname\" width=300>")},
        {"entities and a table", QStringLiteral("Tom &amp; Jerry"),
         QStringLiteral("<table><tr><td>x</td></tr></table> &lt;")},
        {"spaces as typed", QStringLiteral("Ann"), QStringLiteral("a   b")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        const QString id = post(r.nickname, r.content);
        WAIT_TRUE(cellOf(table, id));
        LiveChatroomCell *cell = cellOf(table, id);
        EXPECT_EQ(shownText(cell->nicknameLabel()), r.nickname + QStringLiteral(": "));
        EXPECT_EQ(shownText(cell->contentLabel()).replace(QChar::Nbsp, QLatin1Char(' ')), r.content);
        EXPECT_EQ(imagesIn(cell->contentLabel()), 0);
    }
    // An expression code alone is still the expression's picture.
    const QString id = post(QStringLiteral("Mia"), QStringLiteral("[emo&3;]"));
    WAIT_TRUE(cellOf(table, id));
    EXPECT_EQ(imagesIn(cellOf(table, id)->contentLabel()), 1);
}

// The field takes what its mode allows however the text comes: an input method's commit, a drop, a paste, keys.
// A window coming forward hands its first field the focus: that is no tap, so a room opened before the window came
// up (by the launch link) shows no keyboard. A field the user tapped keeps its focus and keyboard across it.
TEST_F(LiveChatTest, AWindowComingForwardIsNoTapIntoTheField)
{
    LiveViewController *roomScreen = openRoom();
    WAIT_TRUE(roomScreen->chat() && roomScreen->detail());
    LiveChatroomInputView *bar = roomScreen->input();
    ActionDisabledField *field = bar->input();
    QWidget *window = roomScreen->window();
    const auto comeForward = [&] {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
        QTest::qWait(50);
    };
    field->clearFocus();
    comeForward();
    EXPECT_FALSE(bar->isKeyboardShown());
    EXPECT_FALSE(field->hasFocus());

    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    ASSERT_TRUE(bar->isKeyboardShown());
    comeForward();
    EXPECT_TRUE(bar->isKeyboardShown());
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(LiveChatTest, TheFieldChecksTheTextHoweverItComes)
{
    LiveViewController *roomScreen = openRoom();
    WAIT_TRUE(roomScreen->chat() && roomScreen->detail());
    ActionDisabledField *field = roomScreen->input()->input();
    field->setFocus();
    enum class Way { commit, drop, paste, keys };
    const auto enter = [&](Way way, const QString &text) {
        switch (way) {
        case Way::commit: {
            QInputMethodEvent event(QString(), {});
            event.setCommitString(text);
            QApplication::sendEvent(field, &event);
            break;
        }
        case Way::drop: {
            // As a drag from another program arrives: it enters, moves over the field and is let go.
            QMimeData mime;
            mime.setText(text);
            const QPoint at = field->rect().center();
            QDragEnterEvent enterEvent(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enterEvent);
            QDragMoveEvent moveEvent(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &moveEvent);
            QDropEvent event(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &event);
            break;
        }
        case Way::paste:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::keys:
            QTest::keyClicks(field, text);
            break;
        }
    };
    struct Row
    {
        const char *label;
        bool freeTyping;
        Way way;
        QString text;
        QString left;
    } rows[] = {
        {"letters committed by an input method", false, Way::commit, QStringLiteral("hello"), QString()},
        {"an emoji committed by an input method", false, Way::commit, QStringLiteral("😀"), QStringLiteral("😀")},
        {"letters dropped", false, Way::drop, QStringLiteral("hello"), QString()},
        {"an emoji dropped", false, Way::drop, QStringLiteral("👍"), QStringLiteral("👍")},
        {"letters pasted", false, Way::paste, QStringLiteral("hello"), QString()},
        {"letters typed", false, Way::keys, QStringLiteral("hi"), QString()},
        {"free typing: Chinese committed by an input method", true, Way::commit, QStringLiteral("你好"), QString()},
        {"free typing: English committed by an input method", true, Way::commit, QStringLiteral("hi there"),
         QStringLiteral("hi there")},
        {"free typing: Chinese dropped", true, Way::drop, QStringLiteral("你好"), QString()},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        roomScreen->input()->isHoster = r.freeTyping;
        roomScreen->input()->updateInputMode();
        field->clear();
        enter(r.way, r.text);
        EXPECT_EQ(field->text(), r.left);
    }
    // Refused text leaves what was accepted before, and deleting still works.
    roomScreen->input()->isHoster = false;
    field->clear();
    enter(Way::commit, QStringLiteral("😀"));
    enter(Way::commit, QStringLiteral("abc"));
    EXPECT_EQ(field->text(), QStringLiteral("😀"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(LiveChatTest, OnesOwnMessageShowsTheNickname)
{
    live->setBanStatus(LiveOperations::kLivingId, QStringLiteral("ENABLE"));
    LiveViewController *roomScreen = openRoom();
    WAIT_TRUE(roomScreen->chat() && roomScreen->chat()->shown().size() == 3 && roomScreen->input()->freeTyping());
    ActionDisabledField *field = roomScreen->input()->input();
    QTest::keyClicks(field, QStringLiteral("Hello room"));
    QTest::keyClick(field, Qt::Key_Return);
    WAIT_TRUE(roomScreen->chat()->shown().size() == 4);
    const LiveChatModel mine = roomScreen->chat()->shown().last();
    const auto account = api->users().findByEmail(QLatin1String(ApiOperations::DemoEmail));
    ASSERT_TRUE(account.has_value());
    TableView *table = roomScreen->chat()->orv_table();
    WAIT_TRUE(cellOf(table, mine.id));
    EXPECT_EQ(cellOf(table, mine.id)->nicknameLabel()->text(), account->nickname + QStringLiteral(": "));
    EXPECT_NE(account->nickname, api->demoUserId());
}

} // namespace
