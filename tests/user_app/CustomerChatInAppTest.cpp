/*
 * Drives the real chat window with taps and keys, then compares three views of one conversation:
 * the lines in the app's desk object, the cells on screen and the messages the sandbox desk holds.
 * The fixture's helpers lead from the Me tab through the service list into the chat, send a line
 * and wait for its answer. A reply filter on the sandbox server, set before the app is launched,
 * makes answers late, lost or different. The conversation starts with the desk's greeting and
 * grows by two with each answered line, and most counts below rest on that.
 */
#include "MeTabInApp.h"
#include "app/AppWindow.h"
#include "app/CommonClass.h"
#include "app/router/RouteScreens.h"
#include "class/user/controller/setting/ServiceListViewController.h"
#include "class/user/view/UserUnloginView.h"
#include "extension/ui/Fonts.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/chat/view/CustomerChatCell.h"
#include "tool/chat/view/CustomerChatInputBar.h"
#include "tool/chat/view/CustomerChatViewController.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QWheelEvent>

#include <utility>

// The customer chat's window in the running app against the sandbox's support desk, reached through the Me tab's
// customer service: what the desk is handed, how the lines show, and the conversation outliving the window.
namespace {

using From = CustomerChatLine::From;

// Adds the way into the chat and back to the Me tab fixture. The helpers report failure as a null
// pointer or false, so a test has to assert on their result before it goes on.
class CustomerChatInAppTest : public MeTabInAppTest
{
protected:
    void TearDown() override
    {
        // Some filters hold locals of the test body by reference, and those are gone by the time
        // this runs. The filter is removed before the base class tears down, so that no late
        // request calls it.
        server->setReplyFilter({});
        MeTabInAppTest::TearDown();
    }

    // Me -> customer service, its entries loaded.
    ServiceListViewController *openServiceList(bool signedIn)
    {
        // A null result means that some step on the way did not finish; the caller's assertion
        // reports it.
        UserViewController *user = openMeTab();
        if (!user)
            return nullptr;
        // The signed-out page is a view of its own with its own service button, so the login state
        // decides which one is tapped.
        tap(signedIn ? user->serviceButton() : user->unloginView()->serviceButton());
        auto *service = waitFront<ServiceListViewController>();
        // The list comes from the server after the page is in front. Tapping before the groups
        // have arrived and the layout has settled could miss the row.
        if (!service || !QTest::qWaitFor([&] { return !service->groups().isEmpty(); }, 5000) || !settle())
            return nullptr;
        return service;
    }
    // A tap on the live chat entry: the window once the conversation with the desk is open.
    CustomerChatViewController *openChat(ServiceListViewController *service)
    {
        // Indexes in groups() are also the table's section and row, so the place of the live chat
        // entry is looked up rather than fixed. The first such entry is taken.
        for (int s = 0; s < service->groups().size(); ++s) {
            for (int r = 0; r < service->groups()[s].size(); ++r) {
                if (service->groups()[s][r].contactType == QLatin1String("LIVE_CHAT")) {
                    tap(row(service->orv_table(), s, r));
                    auto *chat = waitFront<CustomerChatViewController>();
                    // The window can be in front before the desk has answered the visit; isOpen
                    // marks the point from which the greeting can be relied on.
                    if (!chat || !QTest::qWaitFor([chat] { return chat->desk()->isOpen(); }, 5000))
                        return nullptr;
                    return chat;
                }
            }
        }
        return nullptr;
    }
    // For tests that do not need the service list again. A list pointer passed to openChat still
    // picks the overload above, since an exact match wins over the conversion to bool.
    CustomerChatViewController *openChat(bool signedIn = false)
    {
        ServiceListViewController *service = openServiceList(signedIn);
        return service ? openChat(service) : nullptr;
    }
    // Types a line and taps send: true once the desk's answer to it has come.
    bool say(CustomerChatViewController *chat, const QString &text)
    {
        // Counted before sending, as the wait is for exactly two more lines, the visitor's and the
        // desk's: from 1 to 3 for the first question. A line without an answer stops at one more,
        // and the wait gives false after 5 seconds.
        const qsizetype before = chat->desk()->lines().size();
        QLineEdit *field = chat->inputBar()->field();
        tap(field);
        QTest::keyClicks(field, text);
        tap(chat->inputBar()->findChild<QWidget *>(QStringLiteral("customerChatSend")));
        return QTest::qWaitFor([&] { return chat->desk()->lines().size() == before + 2; }, 5000);
    }
    // A row's cell once the list has come to rest (it moves to the newest line as lines come).
    static CustomerChatCell *shownCell(CustomerChatViewController *chat, int row)
    {
        // The offset equals its target once scrolling has ended. A cell fetched earlier could be
        // moved or handed to another row, so tests fetch it again after the list has changed.
        TableView *table = chat->orv_table();
        if (!QTest::qWaitFor(
                [&] {
                    return table->contentOffset() == table->targetContentOffset() && table->cellForRow({0, row});
                },
                3000))
            return nullptr;
        return static_cast<CustomerChatCell *>(table->cellForRow({0, row}));
    }
    static QStringList texts(const QList<CustomerChatLine> &lines)
    {
        QStringList all;
        for (const CustomerChatLine &line : lines)
            all.append(line.text);
        return all;
    }
    // Reads the newest conversation, so the desk must hold at least one: last() on an empty array
    // is not allowed.
    static QJsonArray heldMessages() { return chatDesk->conversations().last()[QStringLiteral("messages")].toArray(); }
    // Takes any one conversation, not just the newest, so that an earlier visitor's can be
    // compared with a later one's.
    static QStringList heldTexts(const QJsonValue &conversation)
    {
        QStringList all;
        for (const QJsonValue &message : conversation[QStringLiteral("messages")].toArray())
            all.append(message[QStringLiteral("text")].toString());
        return all;
    }
    // A sandbox hook, posted as a developer would with curl.
    bool postHook(const QString &path)
    {
        QNetworkAccessManager network;
        // Declared after the manager and so destroyed before it, which matters because the manager
        // owns its replies as a parent. The result is true just for a reply that finished in time
        // without an error.
        std::unique_ptr<QNetworkReply> reply(
            network.post(QNetworkRequest(QUrl(server->baseUrl() + path)), QByteArray()));
        return QTest::qWaitFor([&] { return reply->isFinished(); }, 5000) && reply->error() == QNetworkReply::NoError;
    }
    // Back from the chat to the Me tab's root.
    void leaveChat()
    {
        // The number of pages above the tab differs between tests, so it steps back until the Me
        // tab's controller is in front, and stops as well when there is no controller at all.
        while (front<ViewController>() && !front<UserViewController>())
            back();
    }

    void chatWithTheDesk(bool signedIn)
    {
        launch();
        if (signedIn)
            signInForReal();
        // Taken before the chat opens, so the later check asks for one conversation more and does
        // not depend on what the desk already holds.
        const qsizetype before = chatDesk->conversations().size();
        CustomerChatViewController *chat = openChat(signedIn);
        ASSERT_NE(chat, nullptr);
        CustomerChatDesk *desk = chat->desk();
        ASSERT_EQ(desk->lines().size(), 1) << "the desk's greeting";
        EXPECT_EQ(desk->lines()[0].from, From::Desk);

        // Sent by hand instead of through say(), because say() waits for the answer and the state
        // right after the tap would be missed: the field already empty and the visitor's line
        // already in the list.
        QLineEdit *field = chat->inputBar()->field();
        tap(field);
        QTest::keyClicks(field, QStringLiteral("How long does a deposit take?"));
        tap(chat->inputBar()->findChild<QWidget *>(QStringLiteral("customerChatSend")));
        EXPECT_TRUE(field->text().isEmpty());
        // At least two and not exactly two, since the answer may already have come in while the
        // tap was handled.
        ASSERT_GE(desk->lines().size(), 2);
        EXPECT_EQ(desk->lines()[1].from, From::Visitor) << "the visitor's line shows at once";
        ASSERT_TRUE(QTest::qWaitFor([&] { return desk->lines().size() == 3; }, 5000)) << "the desk answers";
        EXPECT_EQ(desk->lines()[2].from, From::Desk);
        EXPECT_TRUE(desk->lines()[2].text.contains(QStringLiteral("Deposits"))) << desk->lines()[2].text.toStdString();
        CustomerChatCell *answer = shownCell(chat, 2);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->line().text, desk->lines()[2].text);
        Screenshots::save(wiring->window(), QStringLiteral("me-live-chat-") + (signedIn ? "in" : "out"));

        ASSERT_EQ(chatDesk->conversations().size(), before + 1);
        const QJsonObject visit = chatDesk->conversations().last().toObject();
        EXPECT_EQ(visit.value(QStringLiteral("groupId")).toString(), QStringLiteral("12"));
        const QJsonObject variables = visit.value(QStringLiteral("variables")).toObject();
        EXPECT_EQ(variables.value(QStringLiteral("locale")).toString(), QStringLiteral("en"));
        // The desk's own record: the greeting at 0, the question at 1 and the answer at 2.
        const QJsonArray said = visit.value(QStringLiteral("messages")).toArray();
        ASSERT_EQ(said.size(), 3);
        EXPECT_EQ(said[1].toObject().value(QStringLiteral("text")).toString(),
                  QStringLiteral("How long does a deposit take?"));
        if (signedIn) {
            // The expected values come from the signed-in model itself, which must exist here; the
            // dereference relies on the sign-in above.
            const UserModel &model = *UserManager::shared().userModel();
            EXPECT_EQ(visit.value(QStringLiteral("name")).toString(), model.name);
            EXPECT_EQ(visit.value(QStringLiteral("email")).toString(), model.email);
            EXPECT_EQ(variables.value(QStringLiteral("id")).toString(), model.id);
        } else {
            // isNull() is false for a missing key, so name and e-mail must be there as JSON null.
            // The id is different: its key must not be there at all.
            EXPECT_TRUE(visit.value(QStringLiteral("name")).isNull());
            EXPECT_TRUE(visit.value(QStringLiteral("email")).isNull());
            EXPECT_FALSE(variables.contains(QStringLiteral("id")));
        }
    }
};

// The live chat entry opens the chat window: the desk greets the visitor, answers what is sent, and holds what the
// app handed over (the visitor, the group, the custom variables), signed in and out.
TEST_F(CustomerChatInAppTest, SignedIn)
{
    chatWithTheDesk(true);
}

TEST_F(CustomerChatInAppTest, SignedOut)
{
    chatWithTheDesk(false);
}

// A word wider than a bubble breaks where it must; every bubble, the visitor's and the desk's, stays inside the
// window's margins with all of its text.
TEST_F(CustomerChatInAppTest, LongWordsBreakAndBubblesStayInsideTheMargins)
{
    // The desk answers with what it was sent, so that each text shows on both sides.
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        // Other requests, and messages the desk refused, keep their reply. Just the text of a good
        // answer is replaced, so the rest of the data stays as the desk made it.
        if (request.path != QLatin1String("/sandbox/chat/message") || reply.code != 200)
            return;
        QJsonObject data = reply.data.toObject();
        data.insert(QStringLiteral("text"), QJsonDocument::fromJson(request.body)[QStringLiteral("text")]);
        reply.data = data;
    });
    launch();
    CustomerChatViewController *chat = openChat();
    ASSERT_NE(chat, nullptr);
    // The word has 35 letters; four times that is 140, cut to 120 without a space anywhere. The
    // link has no spaces either but has punctuation, and the sentence can break between words.
    const struct
    {
        const char *label;
        QString text;
    } cases[] = {
        {"a long word", QStringLiteral("Wolfeschlegelsteinhausenbergerdorff").repeated(4).left(120)},
        {"a long link", QStringLiteral("https://www.veltra.test/help/deposits/bank-transfer/how-long-does-it-take"
                                       "?ref=customer-chat&lang=en&ticket=8f14e45fceea167a5a36dedd4bea2543")},
        {"a sentence", QStringLiteral("I sent a deposit by bank transfer this morning and it has not arrived in my "
                                      "trading account yet, could you look at it?")},
    };
    QWidget *window = wiring->window();
    // The margin is 15 on both sides, so in a window 375 wide a bubble may reach from 15 to 360.
    const double left = 15;
    const double right = window->width() - 15;
    // The widths below are measured in this font, so the check means something just as long as the
    // bubbles draw their text in it too.
    const QFontMetricsF metrics(Fonts::system(14));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(say(chat, c.text));
        // The answer is the last line and the visitor's the one before it: rows 2 and 1 after the
        // first case, 4 and 3 after the second.
        const int answer = int(chat->desk()->lines().size()) - 1;
        for (const int row : {answer - 1, answer}) {
            SCOPED_TRACE(row == answer ? "desk" : "visitor");
            CustomerChatCell *cell = shownCell(chat, row);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->line().from, row == answer ? From::Desk : From::Visitor);
            const CustomerChatCell::Bubble bubble = cell->bubble();
            // A bubble's rectangle is relative to its cell, while the margins belong to the
            // window, so it is moved into window coordinates first.
            const QRectF shown = bubble.rect.translated(cell->mapTo(window, QPoint()));
            EXPECT_GE(shown.left(), left) << "bubble from " << shown.left() << " to " << shown.right();
            EXPECT_LE(shown.right(), right) << "bubble from " << shown.left() << " to " << shown.right();
            EXPECT_LE(bubble.rect.bottom(), cell->height()) << "the row holds its bubble";
            EXPECT_TRUE(bubble.rect.contains(bubble.textRect));
            // Joined without a separator, so a space at a line break has to be kept in one of the
            // lines and a break inside a word must not add a hyphen.
            EXPECT_EQ(bubble.lines.join(QString()), c.text) << "every character is shown";
            // The text area must have room for all the lines at the font's height; the 1 allows
            // for rounding.
            EXPECT_GE(bubble.textRect.height() + 1, bubble.lines.size() * metrics.height());
            // A space at the end of a wrapped line may hang over the edge unseen, so it is trimmed
            // before measuring. The 0.5 is again for rounding.
            for (const QString &line : bubble.lines)
                EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), bubble.textRect.width() + 0.5)
                    << line.toStdString();
        }
    }
    Screenshots::save(window, QStringLiteral("customer-chat-long-words"));
}

// Scrolled back up, the conversation ends above the input: no line is hidden behind it.
TEST_F(CustomerChatInAppTest, ScrolledUpNoLineIsBehindTheInput)
{
    launch();
    CustomerChatViewController *chat = openChat();
    ASSERT_NE(chat, nullptr);
    // Six questions and six answers after the greeting make 13 lines, enough to scroll.
    for (int i = 1; i <= 6; ++i)
        ASSERT_TRUE(say(chat, QStringLiteral("Question %1: when does my deposit arrive?").arg(i)));
    TableView *table = chat->orv_table();
    // Waits for the list to rest at its newest line. A wheel turn during that movement would work
    // against the scrolling still under way.
    ASSERT_NE(shownCell(chat, int(chat->desk()->lines().size()) - 1), nullptr);
    ASSERT_GT(table->maxOffsetY(), 300) << "the conversation is longer than the window";

    const QPointF at(table->width() / 2.0, table->height() / 2.0);
    // An angle delta of 240 is two notches of a usual mouse wheel, and a positive value scrolls
    // towards the older lines. The pixel delta is left empty, so the angle is what counts.
    QWheelEvent wheel(at, table->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(table, &wheel);
    // 60 above the end is far enough that the list has really left its resting place at the
    // bottom.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->contentOffset().y() < table->maxOffsetY() - 60; }, 3000));

    QWidget *window = wiring->window();
    // The input bar and the list sit in different parents, so both are brought into window
    // coordinates before they are compared.
    const QRect input(chat->inputBar()->mapTo(window, QPoint()), chat->inputBar()->size());
    const QRect list(table->mapTo(window, QPoint()), table->size());
    int shown = 0;
    for (TableViewCell *cell : table->visibleCells()) {
        // A cell at the edge can reach past the list; just the part inside the list counts as
        // seen, and a cell with no such part is skipped.
        const QRect seen = QRect(cell->mapTo(window, QPoint()), cell->size()) & list;
        if (seen.isEmpty())
            continue;
        ++shown;
        EXPECT_FALSE(seen.intersects(input))
            << "a row from " << seen.top() << " to " << seen.bottom() << ", the input from " << input.top();
    }
    // Without this the loop could pass by finding no rows to check.
    EXPECT_GT(shown, 3);
    Screenshots::save(window, QStringLiteral("customer-chat-scrolled-up"));
}

// Back to customer service and into the chat again: the window shows the conversation so far, and the desk goes on
// with the same conversation.
TEST_F(CustomerChatInAppTest, OpenedAgainItGoesOnWithTheConversation)
{
    launch();
    // The list is kept because the chat is opened from it twice, and going back must lead to this
    // same controller.
    ServiceListViewController *service = openServiceList(false);
    ASSERT_NE(service, nullptr);
    CustomerChatViewController *chat = openChat(service);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(say(chat, QStringLiteral("How long does a deposit take?")));
    // Copied as texts, since the first window is left below and its lines are compared with those
    // of the second.
    const QStringList said = texts(chat->desk()->lines());
    const qsizetype conversations = chatDesk->conversations().size();

    // Looks among the direct children, so a button of the same name deeper in the page is not
    // picked. The local name hides the fixture's back() in this test.
    auto *back = chat->findChild<QPushButton *>(QStringLiteral("_navBackButton"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(back, nullptr);
    tap(back);
    ASSERT_EQ(waitFront<ServiceListViewController>(), service);

    // The pointer is replaced by the window now in front; the one from the first visit is not used
    // after this.
    chat = openChat(service);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(texts(chat->desk()->lines()), said);
    // Not just the data but also the cells: each earlier line must be drawn again in the new
    // window.
    for (int row = 0; row < said.size(); ++row) {
        CustomerChatCell *cell = shownCell(chat, row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->line().text, said[row]);
    }
    EXPECT_EQ(chatDesk->conversations().size(), conversations) << "no new conversation at the desk";

    ASSERT_TRUE(say(chat, QStringLiteral("And a withdrawal?")));
    EXPECT_EQ(chatDesk->conversations().size(), conversations);
    // The greeting plus two questions with their answers. A new visit would have started over and
    // held three.
    EXPECT_EQ(heldMessages().size(), 5) << "the same conversation goes on";
    Screenshots::save(wiring->window(), QStringLiteral("customer-chat-opened-again"));
}

// The desk took a line but its answer was lost or came too late: the line is marked, a tap sends it again, and the
// desk holds and answers it once, in the same conversation.
TEST_F(CustomerChatInAppTest, ALineSentAgainReachesTheDeskOnce)
{
    // One-shot switch, armed by the loop below for each case and read by the filter through a
    // reference.
    bool loseAnswer = false;
    bool late = false; // the answer comes after the request gave up, else as a gateway's error
    server->setReplyFilter([&](const SandboxRequest &request, SandboxReply &reply) {
        // The path is tested first, so another request in between does not use up the switch.
        // exchange() clears it with the first message, which lets the line sent again through with
        // its real answer.
        if (request.path != QLatin1String("/sandbox/chat/message") || !std::exchange(loseAnswer, false))
            return;
        if (late) {
            reply.delayMs = 3000;
            return;
        }
        // By now the desk has stored the line and its answer; just the reply on its way back is
        // swapped. The error stands both in the body and in the HTTP status.
        reply = SandboxReply::error(504, QStringLiteral("Gateway timeout"));
        reply.httpStatus = 504;
    });
    launch();
    CustomerChatViewController *chat = openChat();
    ASSERT_NE(chat, nullptr);
    CustomerChatDesk *desk = chat->desk();
    const qsizetype conversations = chatDesk->conversations().size();
    const struct
    {
        const char *label;
        bool late;
        const char *text;
    } cases[] = {{"gateway error", false, "Where is my deposit?"}, {"timeout", true, "And my withdrawal?"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        loseAnswer = true;
        late = c.late;
        // For the late case the app gives up after 500 ms while the reply takes 3000 ms. The
        // gateway case gets 10 seconds, so there the failure comes from the status and not from
        // the clock.
        AppConfig::shared().setValue(QStringLiteral("network/timeoutMs"), late ? 500 : 10000);
        // The index the new line will get. In the first case row is 1 and held is 1, both counting
        // the greeting.
        const int row = int(desk->lines().size());
        const qsizetype held = heldMessages().size();
        QLineEdit *field = chat->inputBar()->field();
        tap(field);
        QTest::keyClicks(field, QLatin1String(c.text));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_EQ(desk->lines().size(), row + 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return desk->lines()[row].failed; }, 5000));
        // Two messages more on the desk's side although the app shows a failed line: this is the
        // state in which a plain second sending would leave the question there twice.
        ASSERT_EQ(heldMessages().size(), held + 2) << "the desk took the line";

        CustomerChatCell *failed = shownCell(chat, row);
        ASSERT_NE(failed, nullptr);
        ASSERT_TRUE(failed->line().failed);
        EXPECT_EQ(failed->note(), QStringLiteral("Network error"));
        // The switch was cleared by the first attempt, so this one is answered normally.
        tap(failed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return desk->lines().size() == row + 2; }, 5000)) << "the desk's answer";
        EXPECT_FALSE(desk->lines()[row].failed);
        EXPECT_EQ(desk->lines()[row + 1].from, From::Desk);

        EXPECT_EQ(chatDesk->conversations().size(), conversations) << "the conversation stays";
        const QJsonArray messages = heldMessages();
        // Still held + 2 after the second sending, so the desk recognised the line, and the answer
        // the app now shows is the one stored the first time.
        ASSERT_EQ(messages.size(), held + 2) << "the line once and its answer";
        EXPECT_EQ(messages[held][QStringLiteral("text")].toString(), QLatin1String(c.text));
        EXPECT_EQ(messages[held + 1][QStringLiteral("text")].toString(), desk->lines()[row + 1].text)
            << "the answer it gave the first time";
    }
}

// Two users who signed up by phone under one name (so neither has an e-mail), one after the other on the device:
// the second meets only the desk's greeting, and the desk holds a conversation for each. A session's end takes its
// conversation along, also when the same user comes back, and after an expiry as after a logout.
TEST_F(CustomerChatInAppTest, EachSessionHasAConversationOfItsOwn)
{
    // The filter reads this when a /user/info request comes, so it has to be set before each
    // sign-in to decide who the user is.
    QString userId;
    server->setReplyFilter([&userId](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path != QLatin1String("/user/info") || reply.code != 200)
            return;
        // Id, name and e-mail are overwritten in a good reply and the other fields kept. With the
        // same name and no e-mail, the id is what tells the users apart.
        QJsonObject user = reply.data.toObject();
        user.insert(QStringLiteral("id"), userId);
        user.insert(QStringLiteral("name"), QStringLiteral("Sam Lee"));
        user.insert(QStringLiteral("email"), QString());
        reply.data = user;
    });
    // The second case is the telling one for the end of a session: the id is the same before and
    // after, so a conversation kept by user id would come back there.
    const struct
    {
        const char *label;
        const char *next; // the id of who signs in next
        bool expiry;      // the broker forgets the session, else the user logs out
    } cases[] = {
        {"another phone user after a logout", "300002", false},
        {"the same user again after a logout", "300001", false},
        {"another phone user after an expiry", "300002", true},
    };
    launch();
    const QString secret = QStringLiteral("my card ends 4242");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        userId = QStringLiteral("300001");
        signInForReal();
        CustomerChatViewController *chat = openChat(true);
        ASSERT_NE(chat, nullptr);
        ASSERT_EQ(chat->desk()->lines().size(), 1) << "each case starts with a session of its own";
        ASSERT_TRUE(say(chat, secret));
        // Counted while the first user's visit is the newest, so that visit has index
        // conversations - 1 and the next one will have index conversations.
        const qsizetype conversations = chatDesk->conversations().size();

        if (c.expiry) {
            // The app does not notice the forgotten session by itself here. Asking for the user
            // information makes it send a request, which then brings up the login.
            sandbox->api.forgetSessions();
            UserManager::shared().loadUserInfo();
            ASSERT_TRUE(QTest::qWaitFor(
                [this] { return RouteScreens::isLoginOrRegister(CommonClass::topViewController()) && settle(); },
                5000));
            userId = QLatin1String(c.next);
            signInForReal();
            back(); // the login that came over the tab
        } else {
            // The log-out helper starts from the Me tab's controller, so the chat and the service
            // list have to be closed first.
            leaveChat();
            logOutInTheSettings(front<UserViewController>());
            userId = QLatin1String(c.next);
            signInForReal();
        }
        chat = openChat(true);
        ASSERT_NE(chat, nullptr);
        // One line means the greeting alone. If it fails, the message lists the lines that were
        // carried over.
        ASSERT_EQ(chat->desk()->lines().size(), 1) << texts(chat->desk()->lines()).join(u'|').toStdString();
        EXPECT_EQ(chat->desk()->lines()[0].from, From::Desk);
        EXPECT_TRUE(chat->desk()->lines()[0].text.startsWith(QStringLiteral("Hello Sam Lee")));
        ASSERT_EQ(chatDesk->conversations().size(), conversations + 1) << "a visit of its own at the desk";
        ASSERT_TRUE(say(chat, QStringLiteral("Where is my deposit?")));
        // Checked in both directions at the desk: the first visit has the secret once and not the
        // later question, and the second has no trace of the secret.
        const QStringList first = heldTexts(chatDesk->conversations()[conversations - 1]);
        const QStringList second = heldTexts(chatDesk->conversations()[conversations]);
        EXPECT_EQ(first.count(secret), 1);
        EXPECT_FALSE(first.contains(QStringLiteral("Where is my deposit?")));
        EXPECT_FALSE(second.contains(secret));
        EXPECT_EQ(second.size(), 3) << "the greeting, the line and its answer";
        if (c.expiry)
            Screenshots::save(wiring->window(), QStringLiteral("customer-chat-next-user"));
        // Leaves the app signed out on the Me tab, which is where the next case begins.
        leaveChat();
        logOutInTheSettings(front<UserViewController>());
    }
}

// The desk restarted and forgot the conversation: the next line opens a new visit and is answered there, under the
// lines so far, and the conversation goes on in the new visit.
TEST_F(CustomerChatInAppTest, ALineAfterTheDeskForgotTheConversationGoesToANewOne)
{
    launch();
    CustomerChatViewController *chat = openChat();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(say(chat, QStringLiteral("How long does a deposit take?")));
    // Greeting, question and answer, copied before the reset so they can be compared with the
    // start of the list afterwards.
    const QStringList earlier = texts(chat->desk()->lines());
    ASSERT_TRUE(postHook(QStringLiteral("/sandbox/chat/reset")));
    // Makes sure that the hook really emptied the desk; otherwise the line below would just
    // continue the old conversation.
    ASSERT_TRUE(chatDesk->conversations().isEmpty());

    ASSERT_TRUE(say(chat, QStringLiteral("And a withdrawal?")))
        << texts(chat->desk()->lines()).join(u'|').toStdString();
    const QList<CustomerChatLine> &lines = chat->desk()->lines();
    EXPECT_EQ(texts(lines).mid(0, earlier.size()), earlier) << "the lines so far stay";
    // Exactly two more lines, the question and its answer. The new visit has a greeting at the
    // desk too, but it does not show in the app's list.
    ASSERT_EQ(lines.size(), earlier.size() + 2) << texts(lines).join(u'|').toStdString();
    EXPECT_FALSE(lines[earlier.size()].failed);
    EXPECT_EQ(lines.last().from, From::Desk);
    EXPECT_TRUE(lines.last().text.contains(QStringLiteral("Withdrawals"))) << lines.last().text.toStdString();
    ASSERT_EQ(chatDesk->conversations().size(), 1) << "one new visit";
    ASSERT_TRUE(say(chat, QStringLiteral("Thank you")));
    ASSERT_EQ(chatDesk->conversations().size(), 1);
    // The new visit's greeting plus two lines with their answers; the three messages from before
    // the reset are not sent again.
    EXPECT_EQ(heldMessages().size(), 5) << "the new visit goes on";
    for (int row = 0; row < lines.size(); ++row) {
        CustomerChatCell *cell = shownCell(chat, row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->line().text, lines[row].text);
        // No earlier or later line may be left with a failure or sending note after the change of
        // visit.
        EXPECT_TRUE(cell->note().isEmpty()) << row;
    }
    Screenshots::save(wiring->window(), QStringLiteral("customer-chat-after-desk-restart"));
}

// A slow desk: the line says it is being sent until the desk's answer comes.
TEST_F(CustomerChatInAppTest, ALineWaitingForTheDeskSaysItIsBeingSent)
{
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        // Just messages are slowed down; opening the chat keeps its normal speed, so openChat()
        // does not run into its own limit.
        if (request.path == QLatin1String("/sandbox/chat/message"))
            reply.delayMs = 3000;
    });
    launch();
    CustomerChatViewController *chat = openChat();
    ASSERT_NE(chat, nullptr);
    QLineEdit *field = chat->inputBar()->field();
    tap(field);
    QTest::keyClicks(field, QStringLiteral("Is anybody there?"));
    QTest::keyClick(field, Qt::Key_Return);
    // Row 0 is the greeting, so the line just typed is row 1. It is looked at while its answer is
    // still held back.
    CustomerChatCell *line = shownCell(chat, 1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->note(), QStringLiteral("Sending..."));
    // The row has to be taller while the note shows: at least 18 under the bubble's lower edge, or
    // the note would be cut off.
    EXPECT_GE(line->height(), line->bubble().rect.bottom() + 18) << "the note has room under the bubble";
    Screenshots::save(wiring->window(), QStringLiteral("customer-chat-sending"));

    // The wait of 10 seconds leaves ample room for the 3-second delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat->desk()->lines().size() == 3; }, 10000)) << "the desk answers";
    // Fetched again, because the list has grown and moved since the first look.
    line = shownCell(chat, 1);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->note().isEmpty()) << line->note().toStdString();
}

} // namespace
