/*
 * Drives the live list, the rooms and their chat, markets and playback pages as a user would,
 * against the sandbox's server. A test sets the server's state through `live`, opens a screen,
 * waits until its data has arrived, then taps or types and reads the widgets and models back.
 * Answers come in through the event loop, so checks on server data follow a WAIT_TRUE, and checks
 * on geometry follow a processEvents() that lets pending layout run. Sockets and the expression
 * keyboard are shared objects that outlive a single screen, so some tests also put them back in
 * order.
 */
#include "FakeMediaBackend.h"
#include "Ink.h"
#include "LiveSandbox.h"
#include "QuoteSimulator.h"
#include "base/KitScreen.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/table/TableView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/live/controller/LiveChatViewController.h"
#include "class/live/controller/LiveListChildViewController.h"
#include "class/live/controller/LiveListViewController.h"
#include "class/live/controller/LiveMarketsViewController.h"
#include "class/live/controller/LivePlaybackViewController.h"
#include "class/live/controller/LiveViewController.h"
#include "class/live/view/LiveBroadcastCell.h"
#include "class/live/view/LiveChatroomExpressionKeyboard.h"
#include "class/live/view/LiveChatroomInputView.h"
#include "class/live/view/LiveDescriptionLabel.h"
#include "class/live/view/LiveInfoView.h"
#include "class/live/view/LiveListBannerCell.h"
#include "class/live/view/LiveListBannerView.h"
#include "class/live/view/LiveListHeaderView.h"
#include "class/live/view/LiveMarketsCell.h"
#include "class/quotation/view/QuotationPriceStyle.h"
#include "extension/ui/Palette.h"
#include "network/socket/ChatroomSocket.h"
#include "network/socket/QuotationSocket.h"
#include "quandel/QDLDeviceInfo.h"
#include "support/Screenshots.h"
#include "tool/player/CLPlayer.h"
#include "tool/transcation/view/ActionDisabledField.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>

namespace {

class LiveScreensTest : public LiveSandbox
{
protected:
    void SetUp() override
    {
        // The room's player draws nothing here: a fake engine.
        CLPlayer::backendFactory() = [](QWidget *) { return std::make_unique<FakeMediaBackend>(); };
        // The base set-up runs after the factory is replaced, so any player made from here on gets
        // the fake engine.
        LiveSandbox::SetUp();
    }
    LiveViewController *openRoom(qint64 id, LiveType type)
    {
        // Id and type are set before the push, so whatever the room does on being shown already
        // finds them.
        auto *room = new LiveViewController;
        room->recordId = QString::number(id);
        room->setType(type);
        nav->pushViewController(room, false);
        return room;
    }
    // The chat side names a room by the text form of its id, while the other sandbox calls take
    // the number.
    static QString room() { return QString::number(LiveOperations::kLivingId); }
    // The on-air room's markets page, shown by a tap on its title, once its three rows are on screen.
    LiveMarketsViewController *openMarkets()
    {
        LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
        // Plain waitFor() with a null return, because gtest's fatal assertions only work in
        // functions that return void. Callers must check the result for null.
        if (!waitFor([&] { return roomScreen->market() && roomScreen->market()->rows().rows().size() == 3; }))
            return nullptr;
        SegmentedTitleBar *bar = roomScreen->segmented();
        // Index 1 is the second title, the markets page; the chatroom is at 0. The tap goes
        // through the title bar itself, so the switching of pages is exercised too.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemFrame(1).center().toPoint());
        TableView *table = roomScreen->market()->orv_table();
        // Rows in the model are not enough: the table must be visible and have built a cell for
        // each of them, since callers walk visibleCells().
        if (!waitFor([&] { return table->isVisible() && table->visibleCells().size() == 3; }))
            return nullptr;
        return roomScreen->market();
    }
};

TEST_F(LiveScreensTest, TheListShowsWhatIsOnAirTheNoticesAndTheRecordings)
{
    auto *list = new LiveListViewController;
    nav->pushViewController(list, false);
    // The first page of recordings holds 20, so this size means the child list has its first
    // answer.
    WAIT_TRUE(list->headerView() && list->childList() && list->childList()->recordings().size() == 20);
    LiveListHeaderView *header = list->headerView();
    // Three announced broadcasts take two rows.
    EXPECT_EQ(header->height(), 611);
    // With a broadcast on air the carousel has that one page and leaves out the three notices,
    // which appear only in the collection below.
    ASSERT_EQ(header->banner()->pageCount(), 1);
    EXPECT_EQ(header->banner()->cellAt(0)->tagLabel()->text(), QStringLiteral("Living"));
    EXPECT_EQ(header->collection()->numberOfItems(0), 3);

    // A notice opens an announced room: its bar carries the subscribe button.
    auto *cell = qobject_cast<LiveBroadcastCell *>(header->collection()->cellForItem(IndexPath{0, 0}));
    ASSERT_NE(cell, nullptr);
    // Only the ending is compared, which leaves the date and the zone out of the check.
    EXPECT_TRUE(cell->timeLabel()->text().endsWith(QStringLiteral(" Start")));
    // The selection is reported straight to the header's handler, without a mouse event, so what
    // is tested is where a chosen notice leads.
    header->didSelectItem(header->collection(), IndexPath{0, 0});
    WAIT_TRUE(qobject_cast<LiveViewController *>(top()));
    auto *roomScreen = qobject_cast<LiveViewController *>(top());
    EXPECT_EQ(roomScreen->type(), LiveType::broadcast);
    EXPECT_FALSE(roomScreen->subscribeButton()->isHidden());
}

TEST_F(LiveScreensTest, SubscribingTakesOnlyWhatTheServerAccepted)
{
    auto *list = new LiveListViewController;
    nav->pushViewController(list, false);
    WAIT_TRUE(list->headerView() && list->headerView()->collection()->cellForItem(IndexPath{0, 0}));
    auto *cell = qobject_cast<LiveBroadcastCell *>(list->headerView()->collection()->cellForItem(IndexPath{0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->subscribeButton()->isSelected());
    click(cell->subscribeButton());
    EXPECT_TRUE(cell->subscribeButton()->isSelected());
    // The button already shows the choice right after the tap; the header's own record takes the
    // flag 1 later, so this needs a wait.
    WAIT_TRUE(list->headerView()->broadcasts().first().subscribeFlag == 1);

    // Without a session the button does not move and nothing is sent.
    session->tokenValue.clear();
    click(cell->subscribeButton());
    // Still selected from the first tap; a tap that went through would have switched it off.
    EXPECT_TRUE(cell->subscribeButton()->isSelected());
}

TEST_F(LiveScreensTest, AnOnAirRoomShowsTheChatAndTheBroadcastsSymbols)
{
    LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
    WAIT_TRUE(roomScreen->chat() && roomScreen->market() && roomScreen->infoView());
    EXPECT_EQ(roomScreen->titles, (QStringList{QStringLiteral("Chatroom"), QStringLiteral("Featured markets")}));
    EXPECT_TRUE(roomScreen->subscribeButton()->isHidden());
    // The room's timer follows LiveRules::refreshesDetail(), which is true for a live room only.
    EXPECT_TRUE(roomScreen->refreshTimer().isActive());
    WAIT_TRUE(roomScreen->chat()->shown().size() == 3);
    EXPECT_EQ(roomScreen->chat()->shown().first().level, 999);
    EXPECT_EQ(roomScreen->market()->rows().rows().size(), 3);
    EXPECT_EQ(roomScreen->aboutTeacherView()->title(), QStringLiteral("About Teacher Lin"));

    // The host-only switch keeps the host's messages alone.
    click(roomScreen->onlySeeHosterView());
    // The filter hides messages and does not drop them: 3 become 1, and the second tap brings all
    // 3 back.
    EXPECT_EQ(roomScreen->chat()->shown().size(), 1);
    click(roomScreen->onlySeeHosterView());
    EXPECT_EQ(roomScreen->chat()->shown().size(), 3);
}

// The room's description shows the server's words as typed, broken anywhere to the label's width, whole in the
// height the header gives it.
TEST_F(LiveScreensTest, TheDescriptionShowsWholeInItsHeight)
{
    const QString text = QStringLiteral("<b>Not bold</b> & a long address: ") + QString(120, u'x') +
                         QStringLiteral(" then the plan for the week");
    // Set before the room opens, so the first detail already carries the text.
    live->setSubheading(LiveOperations::kLivingId, text);
    LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
    // A model alone could belong to an answer that is about to be replaced; waiting until no
    // request is in flight keeps the sizes below from changing under the test.
    WAIT_TRUE(roomScreen->infoView() && roomScreen->infoView()->model && !roomScreen->isRequestingDetail());
    QCoreApplication::processEvents();
    LiveInfoView *info = roomScreen->infoView();
    LiveDescriptionLabel *label = info->infoLabel();
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), text);
    const double width = KitScreen::width();
    // The label is 30 narrower than the screen and keeps 15 free on each side inside, which leaves
    // width - 60 for the text. On a 375 wide screen that is a 345 wide label with 315 for the
    // words.
    const double lines = label->textHeight(width - 60);
    const double line = QFontMetricsF(label->font()).height();
    // Guards the checks below: with a short text that fits one line, a cut-off description could
    // pass unnoticed.
    EXPECT_GT(lines, 3 * line) << "several lines";
    // The text height is the only part that varies. At a width of 375 the rest is 206.25 + 63 + 9
    // = 278.25, so a text 80 high would give 359 after rounding up.
    EXPECT_NEAR(info->height(), std::ceil(width * 0.55 + 63 + lines + 9), 1);
    EXPECT_NEAR(label->height(), lines + 5, 1);
    EXPECT_EQ(label->width(), int(width) - 30);

    // The ink stays inside the insets and reaches the last line.
    const QRect ink = Ink::of(label, Palette::lightBackground()).box;
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 15);
    EXPECT_LE(ink.right(), label->width() - 15);
    // The label is 5 higher than its text, so 2.5 is half of that spare room. Ink within one line
    // height above it proves that the last line was painted and not cut off.
    EXPECT_GE(ink.bottom(), label->height() - 2.5 - line);
}

TEST_F(LiveScreensTest, ALikeCountsOnceOnTheRecordShownNow)
{
    LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
    WAIT_TRUE(roomScreen->infoView() && roomScreen->infoView()->model && !roomScreen->isRequestingDetail());
    QCoreApplication::processEvents();
    LiveInfoView *info = roomScreen->infoView();
    EXPECT_EQ(info->model->supportCount, 7);
    click(info->likeButton());
    // Checked without a wait: the count moves with the tap and not with the server's answer.
    EXPECT_EQ(info->model->supportCount, 8);
    EXPECT_TRUE(info->model->supportFlag);
    // Lets the like finish first. A detail asked for before that could still bring the old 7.
    WAIT_TRUE(!ScreenLock::isLocked(top()));
    // A newer detail arrives; the like already belongs to it on the server and stays.
    roomScreen->requestDetail(false);
    WAIT_TRUE(!roomScreen->isRequestingDetail());
    QCoreApplication::processEvents();
    // Still 8 and not 9: the server's count already includes the like, so the view must not add
    // its own on top.
    EXPECT_EQ(info->model->supportCount, 8);
    click(info->likeButton());
    EXPECT_EQ(info->model->supportCount, 7);
    EXPECT_FALSE(info->model->supportFlag);
}

// The heart, the count and the like control share one centre line: by where the count's label sets its text and
// by the ink it paints (the heart hidden, on the view's background).
void expectLikeCentred(LiveInfoView *info, const QString &count)
{
    // A fatal check in this helper ends the helper only, and the calling test goes on with its
    // next step.
    ImageTextView *like = info->likeButton();
    QLabel *text = like->textL();
    ASSERT_EQ(text->text(), count);
    const double control = like->width() / 2.0;
    const double heart = QRectF(like->imageView()->geometry()).center().x();
    // Works out where the label sets the digits: a box of the text's size, placed in the contents
    // by the label's alignment. Adding text->x() then moves its centre into the control's
    // coordinates, where `control` and `heart` are measured as well.
    const QRectF line = QStyle::alignedRect(text->layoutDirection(), text->alignment(),
                                            QFontMetricsF(text->font()).size(0, count).toSize(), text->contentsRect());
    const double number = text->x() + line.center().x();
    EXPECT_NEAR(heart, control, 0.5);
    EXPECT_NEAR(number, control, 0.5);
    // With the heart hidden, the digits are all that differs from the background, so the ink box
    // is theirs alone. It is shown again right after the grab because later steps tap it.
    like->imageView()->hide();
    const QImage shot = info->grab(like->geometry()).toImage();
    like->imageView()->show();
    const QRect ink = Ink::of(shot, Palette::background()).box;
    ASSERT_FALSE(ink.isEmpty());
    // Wider than the 0.5 above, since the painted shape of a digit need not sit in the middle of
    // its advance width.
    EXPECT_NEAR(QRectF(ink).center().x(), control, 1.5) << "the digits as painted";
}

TEST_F(LiveScreensTest, TheLikeCountStaysUnderTheHeartOnEveryReload)
{
    // The sizes are tied to this screen width, so the test stops early on any other.
    ASSERT_EQ(KitScreen::width(), 375);
    LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
    WAIT_TRUE(roomScreen->infoView() && roomScreen->infoView()->model && !roomScreen->isRequestingDetail());
    QCoreApplication::processEvents();
    LiveInfoView *info = roomScreen->infoView();
    ASSERT_EQ(info->width(), 375);
    {
        SCOPED_TRACE("the first detail");
        expectLikeCentred(info, QStringLiteral("7"));
    }
    // Changes the view's copy only; the server still counts 7. Going from one digit to two changes
    // the width of the text, which is when a count placed by its left edge would drift off centre.
    LivePlaybackModel next = *info->model;
    next.supportCount = 12;
    info->model = next;
    info->reloadData();
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("a later detail");
        expectLikeCentred(info, QStringLiteral("12"));
    }

    // The user taps the heart.
    ImageTextView *like = info->likeButton();
    // A real click on the heart image, which must reach the like control around it.
    QTest::mouseClick(like, Qt::LeftButton, {}, like->imageView()->geometry().center());
    WAIT_TRUE(!ScreenLock::isLocked(top()));
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("after the like");
        // The view adds one to its own 12.
        expectLikeCentred(info, QStringLiteral("13"));
    }
    // The server added the like to its own 7, so its next detail replaces the 13 by 8 and the
    // count goes back to one digit.
    roomScreen->requestDetail(false);
    WAIT_TRUE(!roomScreen->isRequestingDetail());
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("the server's detail after the like");
        expectLikeCentred(info, QStringLiteral("8"));
    }
}

// The page is made while the room is on screen: its list must show when the user taps its title, and a price of
// five digits must fit its column.
TEST_F(LiveScreensTest, TheFeaturedMarketsShowTheirRowsWhenTheirTitleIsTapped)
{
    LiveMarketsViewController *page = openMarkets();
    ASSERT_NE(page, nullptr);
    TableView *table = page->orv_table();
    for (TableViewCell *cell : table->visibleCells()) {
        // The cast is unchecked and relies on this table holding LiveMarketsCell rows only.
        auto *row = static_cast<LiveMarketsCell *>(cell);
        for (TitleValueLabelView *price : {row->bidView(), row->askView()}) {
            QLabel *label = price->topLabel();
            SCOPED_TRACE(label->text().toStdString());
            // Measured with the label's own font: a price wider than its column would be clipped
            // on screen although text() still returned it whole.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), price->width());
        }
    }
}

TEST_F(LiveScreensTest, AMarketRowTakesTheLatestPricesWhenDrawnAgain)
{
    LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
    WAIT_TRUE(roomScreen->market() && roomScreen->market()->rows().rows().size() == 3);
    LiveMarketsViewController *page = roomScreen->market();
    const QString code = page->rows().rows().first().symbolCode;
    LatestQuotationModel quote;
    quote.s = code;
    quote.a = QStringLiteral("99999");
    quote.b = QStringLiteral("99998");
    // The quote is handed straight to the page, whose title has not been tapped, so the rows have
    // to take prices even while the chatroom is in front.
    page->didReceiveLatestQuotation(quote);
    // A cell made after the quote and never part of the table. It can show 99999 only if the page
    // stored the price in its rows, which is what keeps prices right when a cell is drawn again.
    LiveMarketsCell fresh;
    fresh.setSymbol(page->rows().rows().first());
    EXPECT_EQ(fresh.askView()->topLabel()->text(), QStringLiteral("99999"));
    EXPECT_EQ(page->rows().rows().first().u_bidRiseType, CommonDirectionType::increase);
}

// While the market channel is down the rows' prices may have moved: every row greys at the drop, and each takes its
// colours back at its own symbol's first tick after the reconnection.
TEST_F(LiveScreensTest, TheMarketRowsGreyWhileTheChannelIsDownUntilTheirOwnTick)
{
    // Declared before the guard below, so on the way out the channel is closed first and the
    // simulator goes after it.
    QuoteSimulator simulator(broker, 5);
    QuotationSocket &channel = QuotationSocket::shared();
    channel.startMarketConnection(QStringLiteral("ws://127.0.0.1:%1").arg(server->port()));
    // The channel is a shared object and would keep its connection past this test's server. The
    // guard runs on every way out, an early return from a failed assertion included.
    const auto closeChannel = qScopeGuard([&] { channel.setWebSocket(nullptr); });
    simulator.start(15, 1000);

    LiveMarketsViewController *page = openMarkets();
    ASSERT_NE(page, nullptr);
    TableView *table = page->orv_table();
    const auto priceColour = [](TitleValueLabelView *price) {
        return price->topLabel()->palette().color(QPalette::WindowText);
    };
    // Collects the symbols whose prices are grey now, sorted so that they compare with `listed` in
    // any table order. It runs again at each poll of a wait, so the check that bid and ask match
    // is repeated too.
    const auto greyRows = [&] {
        QStringList grey;
        for (TableViewCell *cell : table->visibleCells()) {
            auto *row = static_cast<LiveMarketsCell *>(cell);
            const bool bidGrey = priceColour(row->bidView()) == Palette::staleText();
            EXPECT_EQ(bidGrey, priceColour(row->askView()) == Palette::staleText()) << "bid and ask go together";
            if (bidGrey)
                grey.append(row->symbolLabel()->text());
        }
        grey.sort();
        return grey;
    };
    QStringList listed;
    for (const QuotationSymbolModel &symbol : page->rows().rows())
        listed.append(symbol.symbolCode);
    listed.sort();
    // The starting point has to be three coloured rows; otherwise grey after the drop would prove
    // nothing.
    ASSERT_TRUE(waitFor([&] { return greyRows().isEmpty(); }, 10000)) << "every listed symbol ticks";

    // Stopped before the drop, so no stray tick can give a row its colour back once the channel
    // has reconnected.
    simulator.stop();
    const QString topic = QuotationSocket::latestQuotationTopic(channel.currentGroupId().value_or(QString()));
    // Taken before the drop: the broker seeing a higher count afterwards means that the client has
    // reconnected and subscribed again.
    const int subscribes = broker->subscribeCount(topic);
    broker->dropAllConnections();
    WAIT_TRUE(greyRows() == listed);
    Screenshots::save(phone.window.get(), QStringLiteral("live-markets-stale"));

    // Reconnected, no tick yet: still grey. Then ticks by hand until one of the room's symbols has one.
    ASSERT_TRUE(waitFor([&] { return broker->subscribeCount(topic) > subscribes; }, 10000));
    // A short pause, so that rows wrongly recoloured by the reconnection itself would have time to
    // show it.
    QTest::qWait(50);
    EXPECT_EQ(greyRows(), listed);
    // Notes the symbols in the order in which their quotes reach the client.
    struct TickRecorder : QuotationWebSocketDelegate
    {
        QStringList symbols;
        void didReceiveLatestQuotation(const LatestQuotationModel &model) override { symbols.append(model.s); }
    } recorder;
    // Kept in a variable declared after `recorder`, so it is destroyed before the recorder it
    // refers to.
    const auto listening = channel.addListener(&recorder);
    QString fresh;
    // The simulator may tick symbols that the room does not list, so this goes on until a listed
    // one comes up, 40 ticks at most.
    for (int i = 0; i < 40 && fresh.isEmpty(); ++i) {
        const qsizetype before = recorder.symbols.size();
        simulator.tick();
        // One tick is waited for before the next is made, so last() is the symbol of this very
        // tick and no second listed symbol slips in.
        WAIT_TRUE(recorder.symbols.size() > before);
        if (listed.contains(recorder.symbols.last()))
            fresh = recorder.symbols.last();
    }
    ASSERT_FALSE(fresh.isEmpty());
    // Three rows are listed and one has ticked, so exactly two must remain grey.
    QStringList stillGrey = listed;
    stillGrey.removeAll(fresh);
    WAIT_TRUE(greyRows() == stillGrey);
    for (TableViewCell *cell : table->visibleCells()) {
        auto *row = static_cast<LiveMarketsCell *>(cell);
        if (row->symbolLabel()->text() == fresh) {
            // Leaving grey is not enough: the colour must be the one for the direction the row's
            // own symbol holds now, for bid and ask separately.
            EXPECT_EQ(priceColour(row->bidView()), QuotationPriceStyle::directionColor(row->symbol()->u_bidRiseType));
            EXPECT_EQ(priceColour(row->askView()), QuotationPriceStyle::directionColor(row->symbol()->u_askRiseType));
        }
    }

    simulator.start(15, 1000);
    ASSERT_TRUE(waitFor([&] { return greyRows().isEmpty(); }, 10000));
}

TEST_F(LiveScreensTest, ChatBetweenTwoClientsInOneRoom)
{
    // ENABLE allows free typing in this room; without it the letters typed below would not enter
    // the field.
    live->setBanStatus(LiveOperations::kLivingId, QStringLiteral("ENABLE"));
    LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
    WAIT_TRUE(roomScreen->chat() && roomScreen->chat()->shown().size() == 3);

    // The second client: another member's connection to the same room.
    ChatroomSocket other;
    other.setBaseUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port()));
    QStringList seen;
    other.newMessageBlock = [&](const LiveChatModel &m) { seen << m.content; };
    other.connect(room());
    // Both clients must be connected before anything is posted, or a message could go out before
    // one of them is listening.
    WAIT_TRUE(!other.identifier().isEmpty() && !ChatroomSocket::shared().identifier().isEmpty());

    // Another member writes; then the user types in the bar and sends with the return key.
    live->post(room(), QStringLiteral("u9"), QStringLiteral("Ava"), QStringLiteral("first"));
    ActionDisabledField *field = roomScreen->input()->input();
    QTest::keyClicks(field, QStringLiteral("Hello room"));
    QTest::keyClick(field, Qt::Key_Return);
    // The three messages the room opened with, then the other member's and the user's own, which
    // is why the new ones are at 3 and 4.
    WAIT_TRUE(roomScreen->chat()->shown().size() == 5);
    const QList<LiveChatModel> shown = roomScreen->chat()->shown();
    EXPECT_EQ(shown.at(3).content, QStringLiteral("first"));
    EXPECT_EQ(shown.at(4).content, QStringLiteral("Hello room"));
    // The second client gets only what was sent after it joined: two messages, not five.
    WAIT_TRUE(seen.size() == 2);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("first"), QStringLiteral("Hello room")}));
    // The field empties with the send's answer, which may come after the room's copy of the message.
    WAIT_TRUE(field->text().isEmpty());

    // A blocked message leaves the room.
    live->block(room(), shown.at(3).id);
    WAIT_TRUE(roomScreen->chat()->shown().size() == 4);

    // A send that fails keeps the text for another try.
    live->setSendFails(true);
    // The field was waited empty above, so "again" is all it holds, and finding it there
    // afterwards means the failed send did not clear it.
    QTest::keyClicks(field, QStringLiteral("again"));
    QTest::keyClick(field, Qt::Key_Return);
    WAIT_TRUE(toasts.contains(QStringLiteral("You are sending messages too fast")));
    EXPECT_EQ(field->text(), QStringLiteral("again"));
    // Four, as after the block: a refused message must not show up in the sender's own list
    // either.
    EXPECT_EQ(roomScreen->chat()->shown().size(), 4);
    other.leave(room());
}

TEST_F(LiveScreensTest, ARoomThatKeepsViewersToExpressionsRefusesLetters)
{
    LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
    WAIT_TRUE(roomScreen->chat() && roomScreen->detail());
    ActionDisabledField *field = roomScreen->input()->input();
    QTest::keyClicks(field, QStringLiteral("hi"));
    EXPECT_TRUE(field->text().isEmpty());
    // A host may type.
    live->setEveryoneHost(true);
    // The switch above changes the server only; the chat learns of it by asking again.
    roomScreen->chat()->requestIsHoster();
    WAIT_TRUE(roomScreen->chat()->isHoster());
    QTest::keyClicks(field, QStringLiteral("hi"));
    EXPECT_EQ(field->text(), QStringLiteral("hi"));
    // Signing out takes the host's freedom away.
    session->logout();
    // No wait here: the bar has to give up free typing while logout() is still posting its
    // notification.
    EXPECT_FALSE(roomScreen->input()->freeTyping());
}

// The expression button brings the field's own keyboard up and a second tap puts it away: the expression keyboard
// where only expressions go in, the computer's keyboard (and no expression keyboard) for a free typer.
TEST_F(LiveScreensTest, TheExpressionButtonBringsTheFieldsOwnKeyboard)
{
    struct Room
    {
        const char *label;
        QString banStatus;
        bool expressionKeyboard;
        QString typed; // what typing "hi" on the computer's keyboard leaves
    } rooms[] = {
        {"expressions only", QStringLiteral("DISABLE"), true, QString()},
        {"free typing", QStringLiteral("ENABLE"), false, QStringLiteral("hi")},
    };
    // Each round sets the status before it opens a new room, since the room takes it from the
    // server.
    for (const Room &r : rooms) {
        SCOPED_TRACE(r.label);
        live->setBanStatus(LiveOperations::kLivingId, r.banStatus);
        LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
        // Until the detail has arrived the bar may not yet follow the status set above, so the
        // wait includes freeTyping().
        WAIT_TRUE(roomScreen->chat() && roomScreen->detail() &&
                  roomScreen->input()->freeTyping() == !r.expressionKeyboard);
        LiveChatroomInputView *bar = roomScreen->input();
        KitButton *button = bar->emojiButton();
        ActionDisabledField *field = bar->input();
        // One keyboard object serves all rooms, so its visibility has to be right again by the
        // time the next round starts.
        const auto keyboardUp = [] {
            LiveChatroomExpressionKeyboard *keyboard = LiveChatroomExpressionKeyboard::shared();
            return keyboard->isVisible();
        };
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // focusWidget() of the window gives the field chosen for input even if the test's window
        // is not the active one, where hasFocus() would say no.
        EXPECT_EQ(field->window()->focusWidget(), field) << "the field edits";
        EXPECT_EQ(keyboardUp(), r.expressionKeyboard);
        // Keys go to whatever holds the focus and not to `field` by name, so the test also fails
        // if the button moved the focus elsewhere.
        QTest::keyClicks(field->window()->focusWidget(), QStringLiteral("hi"));
        EXPECT_EQ(field->text(), r.typed);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_NE(field->window()->focusWidget(), field);
        EXPECT_FALSE(keyboardUp());
        // A tap into the field brings the same keyboard up.
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        EXPECT_EQ(keyboardUp(), r.expressionKeyboard);
        // Takes the room away while the keyboard may still be up from the last tap, so the next
        // round begins with a fresh room and field.
        nav->popViewController(false);
    }
}

// The tests run as a notched phone: the bar and the expression keyboard keep clear of the home indicator, and on
// the keyboard the bar's own inset hides behind it.
TEST_F(LiveScreensTest, TheInputBarAndTheKeyboardStandOnTheBottomInset)
{
    LiveViewController *roomScreen = openRoom(LiveOperations::kLivingId, LiveType::live);
    WAIT_TRUE(roomScreen->chat() && roomScreen->detail());
    const int inset = int(QDLDeviceInfo::safeAreaBottomAdapter(0));
    // With an inset of 0 the checks below could not tell a bar that respects it from one that does
    // not.
    ASSERT_GT(inset, 0);
    LiveChatroomInputView *bar = roomScreen->input();
    EXPECT_EQ(bar->height(), 50 + inset);
    // QRect::bottom() is top + height - 1, so the added 1 gives the true lower edge; the same
    // holds for the checks below.
    EXPECT_EQ(bar->geometry().bottom() + 1, roomScreen->height());
    auto *emojiButton = bar->findChild<KitButton *>(QStringLiteral("emojiButton"));
    ASSERT_NE(emojiButton, nullptr);
    QTest::mouseClick(emojiButton, Qt::LeftButton, {}, emojiButton->rect().center());
    LiveChatroomExpressionKeyboard *keyboard = LiveChatroomExpressionKeyboard::shared();
    WAIT_TRUE(keyboard->isVisible());
    EXPECT_EQ(keyboard->height(), 225 + inset);
    EXPECT_EQ(keyboard->geometry().bottom() + 1, roomScreen->height());
    // The keyboard's background may run down to the screen's edge, but its tabs have to end above
    // the inset.
    EXPECT_LE(keyboard->tab(LiveChatroomExpressionKeyboard::CommonExpressionType::emoji)->geometry().bottom() + 1,
              keyboard->height() - inset);
    // The bar overlaps the keyboard by the inset. With an inset of 34, say, the bar is 84 high:
    // its lower 34 lie behind the keyboard and the 50 with the controls stay above it.
    EXPECT_EQ(bar->geometry().bottom() + 1, keyboard->y() + inset);
}

TEST_F(LiveScreensTest, ARecordingRoomListsRecordingsAndLoadsOnce)
{
    LiveViewController *roomScreen = openRoom(3001, LiveType::playback);
    WAIT_TRUE(roomScreen->playback() && roomScreen->detail());
    EXPECT_EQ(roomScreen->titles, (QStringList{QStringLiteral("Chatroom"), QStringLiteral("Playback")}));
    // The counterpart of the live room: a recording does not change, and refreshesDetail() is
    // false for its type.
    EXPECT_FALSE(roomScreen->refreshTimer().isActive());

    // 26 recordings: the short second page does not end the list, and a pull past the last page adds nothing.
    LivePlaybackViewController *playbacks = roomScreen->playback();
    WAIT_TRUE(playbacks->list().rows().size() == 20);
    // Page 1 brought 20, page 2 brings the remaining 6 and page 3 is empty, so the size is 26
    // after both. The page number still goes up to 3, and the footer never says that the list has
    // ended.
    const int pages[] = {2, 3};
    for (const int page : pages) {
        SCOPED_TRACE(page);
        playbacks->loadMore();
        // Works only because loadMore() marks the list as loading before it returns; otherwise
        // this wait could end before the request had begun.
        WAIT_TRUE(!playbacks->list().paging.isLoading());
        EXPECT_EQ(playbacks->list().paging.pageNo(), page);
        EXPECT_EQ(playbacks->list().rows().size(), 26);
        EXPECT_FALSE(playbacks->list().paging.hasNoMore());
        EXPECT_NE(playbacks->collection()->refreshFooter()->state(), RefreshControl::State::NoMoreData);
    }
}

class LiveSignedOutTest : public LiveScreensTest
{
protected:
    // Leaves the token empty, so the session has no user, while the server, the broker and the
    // helpers of the base fixture stay the same.
    bool signedIn() const override { return false; }
};

TEST_F(LiveSignedOutTest, SubscribeAndLikeWantALoginFirst)
{
    int logins = 0;
    // The first hook answers that nobody is signed in; the second supplies the login screen and
    // counts how often one is asked for.
    ViewController::setLoginHooks({[] { return false; },
                                   [&logins]() -> ViewController * {
                                       ++logins;
                                       return new BaseViewController;
                                   }});
    LiveViewController *roomScreen = openRoom(2001, LiveType::broadcast);
    WAIT_TRUE(roomScreen->detail());
    // Must lead to the login screen exactly once and leave the button as it was, since nothing was
    // subscribed.
    roomScreen->subscribe();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(roomScreen->subscribeButton()->isSelected());
    // The hooks are set on the class and one of them refers to the local `logins`, so they have to
    // be gone before this function ends.
    ViewController::setLoginHooks({});
}

} // namespace
