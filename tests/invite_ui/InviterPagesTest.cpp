#include "InviteSandbox.h"
#include "base/popup/AlertController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/picker/PickerViewViewController.h"
#include "base/view/picker/PickerWheel.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/invite/controller/InviteCashHistoryViewController.h"
#include "class/invite/controller/InviteFriendCashViewController.h"
#include "class/invite/controller/InviteProgressViewController.h"
#include "class/invite/view/CashHistoryViews.h"
#include "class/invite/view/FriendsCashViews.h"
#include "class/invite/view/InviteProgressCell.h"
#include "support/HostileTexts.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QFontMetricsF>
#include <QHash>
#include <QJsonArray>

namespace {

class InviterPagesTest : public InviteSandbox
{
protected:
    template <typename Cell> QList<Cell *> cells(BaseTableViewController *page)
    {
        QList<Cell *> out;
        for (TableViewCell *c : page->orv_table()->visibleCells())
            if (auto *cell = qobject_cast<Cell *>(c))
                out.append(cell);
        std::sort(out.begin(), out.end(), [](Cell *a, Cell *b) { return a->y() < b->y(); });
        return out;
    }
    // A tap where the widget shows on screen, delivered to whatever is on top there, as a finger's would be.
    void tapOnScreen(QWidget *widget)
    {
        QTest::mouseClick(phone.window->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(phone.window.get(), widget->rect().center()));
    }
    bool placeholderShown() const
    {
        for (PageLoadView *view : phone.window->findChildren<PageLoadView *>())
            if (view->isVisible())
                return true;
        return false;
    }
    // Answers a path late with the given reply, so that a test sees the screen while it waits.
    void answerLate(const QString &path, SandboxReply reply, int delayMs)
    {
        reply.delayMs = delayMs;
        const bool first = lateReplies.isEmpty();
        lateReplies.insert(path, reply);
        if (!first)
            return;
        // In front of the wire's gate, which still reads every request.
        server->setGate([this, wire = server->gate()](SandboxRequest &r) -> std::optional<SandboxReply> {
            if (wire)
                if (std::optional<SandboxReply> answered = wire(r))
                    return answered;
            if (!lateReplies.contains(r.path))
                return std::nullopt;
            return lateReplies.value(r.path);
        });
    }
    static SandboxReply busy() { return SandboxReply::error(500, QStringLiteral("Invitation service busy")); }
    AlertController *monthSheet() const { return qobject_cast<AlertController *>(top()->presentedViewController()); }
    QHash<QString, SandboxReply> lateReplies;
    static QStringList names(InviteFriendCashViewController *page)
    {
        QStringList out;
        for (const QVariant &row : page->orv_datas())
            out.append(row.value<InviterDataMonthModel>().nickname);
        return out;
    }
};

// The month's friends with their texts; claiming reloads the summary, and sort and month reload the list.
TEST_F(InviterPagesTest, FriendsCashClaimSortAndMonth)
{
    auto *page = push(new InviteFriendCashViewController);
    WAIT_TRUE(page->orv_datas().size() == 3);
    EXPECT_EQ(names(page), (QStringList{"Mia", "Noah", "Lena"}));
    // Before its summary the claim button is enabled as any new button is; the summary decides it.
    WAIT_TRUE(page->dataView()->cashLabel()->text().contains("$12.50"));
    EXPECT_TRUE(page->dataView()->cashButton()->isEnabled());
    EXPECT_EQ(page->avatar()->titleLabel()->text(), "$16.50");

    QList<InviteFriendsCashCell *> rows;
    WAIT_TRUE((rows = cells<InviteFriendsCashCell>(page)).size() == 3);
    EXPECT_EQ(rows[0]->indexLabel()->text(), "01");
    EXPECT_EQ(rows[0]->nameLabel()->text(), "Mia(M** G****)");
    EXPECT_EQ(rows[0]->phoneLabel()->text(), "(****0123)");
    EXPECT_EQ(rows[0]->amountLabel()->text(), "+$10.00(+$2.50)");
    EXPECT_FALSE(rows[0]->coinsImageView()->isHidden());
    EXPECT_EQ(rows[2]->amountLabel()->text(), "--");
    EXPECT_TRUE(rows[2]->coinsImageView()->isHidden());
    Screenshots::save(phone.window.get(), QStringLiteral("invite-friends-cash"));

    click(page->dataView()->cashButton());
    WAIT_TRUE(!page->dataView()->cashButton()->isEnabled());
    EXPECT_TRUE(page->dataView()->cashLabel()->text().contains("$0.00"));
    EXPECT_FALSE(ScreenLock::isLocked(page));
    EXPECT_EQ(demoDesk().monthFlows.first().size() + demoDesk().monthFlows.last().size(), 3);

    click(page->sectionHeader()->sortButton());
    EXPECT_EQ(page->sectionHeader()->sortType(), SortType::asc);
    WAIT_TRUE(names(page) == (QStringList{"Lena", "Noah", "Mia"}));

    // The picker opens on 2023-01; confirming it untouched lists that month.
    click(page->sectionHeader()->titleButton());
    AlertController *sheet = nullptr;
    WAIT_TRUE((sheet = qobject_cast<AlertController *>(top()->presentedViewController())) != nullptr);
    EXPECT_EQ(sheet->message(), "Please select the date");
    sheet->tapAction(0);
    WAIT_TRUE(page->sectionHeader()->yearMonth() == "2023-01");
    EXPECT_EQ(page->sectionHeader()->titleButton()->text(), "2023-01");
    WAIT_TRUE(page->orv_datas().isEmpty());
}

// A month without friends leaves an empty list under the header: the summary stays and the user picks another month.
TEST_F(InviterPagesTest, FriendsCashEmptyMonthKeepsTheHeaderInReach)
{
    auto *page = push(new InviteFriendCashViewController);
    WAIT_TRUE(page->orv_datas().size() == 3);
    WAIT_TRUE(page->dataView()->cashLabel()->text().contains("$12.50"));
    const QString current = page->sectionHeader()->yearMonth();

    tapOnScreen(page->sectionHeader()->titleButton());
    WAIT_TRUE(monthSheet() != nullptr);
    monthSheet()->tapAction(0);
    WAIT_TRUE(page->sectionHeader()->yearMonth() == "2023-01");
    WAIT_TRUE(page->orv_datas().isEmpty() && !page->paging().isLoading());
    QTest::qWait(50); // the empty-state decision runs a turn later
    EXPECT_FALSE(placeholderShown());
    EXPECT_TRUE(page->dataView()->cashButton()->isVisible());
    EXPECT_TRUE(page->dataView()->cashLabel()->text().contains("$12.50"));
    Screenshots::save(phone.window.get(), QStringLiteral("invite-friends-cash-empty-month"));

    // Back to the current month through the picker, the header tapped where it shows.
    tapOnScreen(page->sectionHeader()->titleButton());
    WAIT_TRUE(monthSheet() != nullptr);
    auto *picker = qobject_cast<PickerViewViewController *>(monthSheet()->contentViewController());
    ASSERT_NE(picker, nullptr);
    const qsizetype yearRow = picker->values()[0].indexOf(current.left(4));
    const qsizetype monthRow = picker->values()[1].indexOf(current.mid(5));
    ASSERT_GE(yearRow, 0);
    for (qsizetype i = 0; i < yearRow; ++i)
        QTest::keyClick(picker->column(0), Qt::Key_Down);
    for (qsizetype i = 0; i < monthRow; ++i)
        QTest::keyClick(picker->column(1), Qt::Key_Down);
    monthSheet()->tapAction(0);
    WAIT_TRUE(page->sectionHeader()->yearMonth() == current);
    WAIT_TRUE(names(page) == (QStringList{"Mia", "Noah", "Lena"}));
    EXPECT_FALSE(placeholderShown());
}

// A sort or month change whose first page fails lists nobody: never the friends of the order or month before.
TEST_F(InviterPagesTest, FriendsCashChangeThatFailsEmptiesTheList)
{
    struct Case
    {
        const char *label;
        std::function<void(InviteFriendCashViewController *)> change;
    };
    const Case cases[] = {
        {"sort order",
         [this](InviteFriendCashViewController *page) {
             click(page->sectionHeader()->sortButton());
             EXPECT_EQ(page->sectionHeader()->sortType(), SortType::asc);
         }},
        {"month",
         [this](InviteFriendCashViewController *page) {
             tapOnScreen(page->sectionHeader()->titleButton());
             WAIT_TRUE(monthSheet() != nullptr);
             monthSheet()->tapAction(0);
             WAIT_TRUE(page->sectionHeader()->yearMonth() == "2023-01");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        toasts.clear();
        invites->setListFailing(QStringLiteral("friends"), false);
        auto *page = push(new InviteFriendCashViewController);
        WAIT_TRUE(page->orv_datas().size() == 3);
        WAIT_TRUE(cells<InviteFriendsCashCell>(page).size() == 3);
        // The first load's cover stays until the header's figures answer too; a tap before lands on it.
        WAIT_TRUE(!placeholderShown());

        invites->setListFailing(QStringLiteral("friends"), true);
        c.change(page);
        WAIT_TRUE(!toasts.isEmpty() && !page->paging().isLoading());
        EXPECT_TRUE(page->orv_datas().isEmpty());
        WAIT_TRUE(cells<InviteFriendsCashCell>(page).isEmpty()); // the table redraws a turn later
        EXPECT_TRUE(page->sectionHeader()->isVisible()) << "the header stays to pick again";
        nav->popViewController(false);
    }
    invites->setListFailing(QStringLiteral("friends"), false);
}

// The first load's placeholder waits for both answers: the friends come first, the header's figures later (and
// fail).
TEST_F(InviterPagesTest, FirstLoadWaitsForBothAnswers)
{
    struct Page
    {
        const char *label;
        QString headerPath;
        std::function<BaseTableViewController *()> make;
    } pages[] = {
        {"friends' cash", "/activity/invite/monthInviterInfo", [] { return new InviteFriendCashViewController; }},
        {"bonus progress", "/activity/invite/inviterData", [] { return new InviteProgressViewController; }},
    };
    for (const Page &p : pages) {
        SCOPED_TRACE(p.label);
        toasts.clear();
        answerLate(p.headerPath, busy(), 600);
        BaseTableViewController *page = push(p.make());
        WAIT_TRUE(page->orv_datas().size() == 3);
        EXPECT_TRUE(placeholderShown()) << "the header's figures have not answered yet";
        WAIT_TRUE(toasts.contains("Invitation service busy"));
        WAIT_TRUE(!placeholderShown());
        nav->popViewController(false);
    }
}

// The history opens with the pull-to-refresh running; with no months it shows its header card alone.
TEST_F(InviterPagesTest, HistoryWithoutMonthsShowsOnlyItsHeader)
{
    answerLate("/activity/invite/historyStatistics", SandboxReply::envelope(QJsonArray()), 400);
    answerLate("/activity/invite/inviterData", busy(), 400);
    auto *page = push(new InviteCashHistoryViewController);
    EXPECT_TRUE(page->orv_table()->refreshHeader()->isRefreshing());
    EXPECT_FALSE(placeholderShown());
    WAIT_TRUE(!page->orv_table()->refreshHeader()->isRefreshing());
    WAIT_TRUE(toasts.contains("Invitation service busy"));
    QTest::qWait(50);
    EXPECT_TRUE(page->orv_datas().isEmpty());
    EXPECT_FALSE(placeholderShown());
    EXPECT_TRUE(page->header()->isVisible());
    EXPECT_EQ(page->header()->amountLabel()->text(), "$0.00");
}

// A month's claim record unfolds into its credits once; folding and unfolding again asks nothing.
TEST_F(InviterPagesTest, HistoryRowFoldsAndFetchesItsCreditsOnce)
{
    auto *page = push(new InviteCashHistoryViewController);
    WAIT_TRUE(page->orv_datas().size() == 3);
    WAIT_TRUE(page->header()->amountLabel()->text() == "$46.50");
    // Rows are reused as the table reloads: a month's row is found by its month each time.
    const auto rowOf = [&](const InviteCashHistoryRow &month) -> InviteCashHistoryCell * {
        for (InviteCashHistoryCell *cell : cells<InviteCashHistoryCell>(page))
            if (cell->model() == month)
                return cell;
        return nullptr;
    };
    const InviteCashHistoryRow current = page->orv_datas().at(0).value<InviteCashHistoryRow>();
    const InviteCashHistoryRow month = page->orv_datas().at(1).value<InviteCashHistoryRow>();
    InviteCashHistoryCell *row = nullptr;
    WAIT_TRUE((row = rowOf(month)) != nullptr);
    EXPECT_EQ(row->flowTable()->height(), 0);

    click(row->recordContainer());
    WAIT_TRUE((row = rowOf(month)) && row->flowRows().size() == 3);
    EXPECT_EQ(row->flowTable()->height(), 114);
    EXPECT_EQ(row->flowRows()[0]->centerLabel()->text(), "Claim");
    EXPECT_EQ(row->flowRows()[1]->leftLabel()->text(), "$20.00");
    EXPECT_EQ(row->flowRows()[1]->centerLabel()->text(), "Auto claim");
    EXPECT_EQ(row->flowRows()[2]->centerLabel()->text(), "Manual claim");
    EXPECT_FALSE(ScreenLock::isLocked(page));
    Screenshots::save(phone.window.get(), QStringLiteral("invite-history-unfolded"));

    // With the credits failing on the server, folding and unfolding again still shows them: nothing was asked.
    invites->setListFailing("flows", true);
    click(row->recordContainer());
    WAIT_TRUE(!month->u_unfold);
    WAIT_TRUE((row = rowOf(month)) && row->flowTable()->height() == 0);
    click(row->recordContainer());
    WAIT_TRUE(month->u_unfold);
    WAIT_TRUE((row = rowOf(month)) && row->flowRows().size() == 3);
    EXPECT_FALSE(toasts.contains("Invitation service busy")) << "no credits were asked for";

    // A month whose credits fail shows the captions only, and stays so.
    WAIT_TRUE((row = rowOf(current)) != nullptr);
    click(row->recordContainer());
    WAIT_TRUE(toasts.contains("Invitation service busy"));
    WAIT_TRUE((row = rowOf(current)) && row->flowRows().size() == 1);
    EXPECT_EQ(row->flowTable()->height(), 38);
    EXPECT_TRUE(current->u_flows && current->u_flows->isEmpty());
}

// Row actions change the friend only when the server accepted them, found by the friend's id.
TEST_F(InviterPagesTest, ProgressRowActions)
{
    auto *page = push(new InviteProgressViewController);
    WAIT_TRUE(page->orv_datas().size() == 3);
    // Mia's first deposit ($12.50) and Lena's identity ($5).
    WAIT_TRUE(page->dataView()->cashBonusLabel()->text() == "$17.50");
    EXPECT_EQ(page->dataView()->cashBackLabel()->text(), "$86.20");
    EXPECT_EQ(page->avatar()->titleLabel()->text(), "3");
    QList<InviteProgressCell *> rows;
    WAIT_TRUE((rows = cells<InviteProgressCell>(page)).size() == 3);
    EXPECT_EQ(rows[0]->phoneLabel()->text(), "****0123");
    EXPECT_TRUE(rows[0]->kycItem()->titleLabel()->text().contains(">KYC<span"));
    EXPECT_TRUE(rows[0]->kycItem()->titleLabel()->text().contains("#4f61c0;font-family:'Sans Serif';font-size:12px"));
    EXPECT_TRUE(rows[0]->kycItem()->titleLabel()->text().contains(">(M** G****)</span>"));
    EXPECT_TRUE(rows[0]->kycItem()->receiveButton()->isEnabled());
    EXPECT_FALSE(rows[0]->depositItem()->completeImageView()->isHidden());
    EXPECT_EQ(rows[0]->depositItem()->amountLabel()->text(), "+$12.50");
    EXPECT_EQ(rows[1]->depositItem()->remindButton()->text(), "Reminder");
    Screenshots::save(phone.window.get(), QStringLiteral("invite-progress"));

    click(rows[1]->depositItem()->remindButton());
    WAIT_TRUE(page->invitees()[1].firstDepositRemindStatus);
    WAIT_TRUE((rows = cells<InviteProgressCell>(page)).size() == 3 &&
              rows[1]->depositItem()->remindButton()->text() == "Reminded");
    EXPECT_FALSE(rows[1]->depositItem()->remindButton()->isEnabled());

    click(rows[0]->kycItem()->receiveButton());
    WAIT_TRUE(page->invitees()[0].kycRedPackageStatus == "RECEIVE_PROCESSING");
    WAIT_TRUE((rows = cells<InviteProgressCell>(page)).size() == 3 && rows[0]->kycItem()->remindButton()->isVisible());
    EXPECT_EQ(rows[0]->kycItem()->remindButton()->text(), "Not yet");
    EXPECT_FALSE(ScreenLock::isLocked(page));

    // Refused by the server (a friend it does not know): nothing changes.
    InviteeModel stranger = page->invitees()[2];
    stranger.inviteesId = "f-999";
    page->remindInvitee(stranger);
    WAIT_TRUE(toasts.contains("Unknown friend"));
    WAIT_TRUE(!ScreenLock::isLocked(page));
    EXPECT_FALSE(page->invitees()[2].firstDepositRemindStatus);
}

// Nothing of the invited friends (names, numbers, codes) reaches the log.
TEST_F(InviterPagesTest, OtherUsersStayOutOfTheLogs)
{
    auto *cash = push(new InviteFriendCashViewController);
    WAIT_TRUE(cash->orv_datas().size() == 3);
    auto *progress = push(new InviteProgressViewController);
    WAIT_TRUE(progress->orv_datas().size() == 3);
    progress->remindInvitee(progress->invitees()[1]);
    WAIT_TRUE(progress->invitees()[1].firstDepositRemindStatus);
    ASSERT_FALSE(logs().isEmpty());
    const QStringList secrets{"Mia Grant", "Noah Berg", "7700900123",         "15112345678",
                              "612345678", "f-102",     demoDesk().inviteCode};
    for (const QString &secret : secrets) {
        SCOPED_TRACE(secret.toStdString());
        EXPECT_TRUE(logs().filter(secret).isEmpty()) << logs().filter(secret).join('\n').toStdString();
    }
}

// Invitees' nicknames are what they typed: in the progress row and in the cash row one that looks like markup shows
// as typed.
TEST(InviteeNames, NicknamesThatLookLikeMarkupShowAsTyped)
{
    for (const HostileTexts::Case &c : HostileTexts::cases()) {
        SCOPED_TRACE(c.label);
        InviteProgressCell progress;
        InviteeModel invitee;
        invitee.nickname = c.text;
        invitee.mobile = QStringLiteral("5550123");
        progress.setModel(invitee);
        EXPECT_EQ(HostileTexts::shown(progress.nicknameLabel()), c.text) << "progress row";

        InviteFriendsCashCell cash;
        InviterDataMonthModel friendRow;
        friendRow.nickname = c.text;
        cash.setModel(friendRow);
        EXPECT_TRUE(HostileTexts::showsAsTyped(&cash, c.text)) << "cash row";
    }
}

// The days tag takes its text's width on every friend: a longer count after a shorter one, and the same friend drawn
// again, shows whole, with the coins mark after it. The row is laid out again on its way when the phone number's
// width and the coins mark change with the friend.
TEST(InviteFriendsCashRow, TheDaysTagHoldsItsText)
{
    PhoneWindow phone;
    auto *cell = new InviteFriendsCashCell(QStringLiteral("InviteFriendsCashCell"), phone.window.get());
    cell->setGeometry(0, 0, 375, 68);
    cell->show();
    struct Friend
    {
        const char *label;
        qint64 registerDays;
        bool doubleFlag;
        const char *mobile;
    };
    const Friend friends[] = {
        {"three days", 3, false, "33-612345678"},
        {"forty days with the coins", 40, true, "49-15112345678"},
        {"the same after a reload", 40, true, "49-15112345678"},
    };
    for (const Friend &f : friends) {
        SCOPED_TRACE(f.label);
        InviterDataMonthModel row;
        row.nickname = QStringLiteral("Mia");
        row.registerDays = f.registerDays;
        row.doubleFlag = f.doubleFlag;
        row.mobile = QLatin1String(f.mobile);
        cell->setModel(row);
        QCoreApplication::processEvents();
        EdgeLabel *tag = cell->daysLabel();
        EXPECT_EQ(tag->text(), QString::number(f.registerDays) + QStringLiteral(" Day(s)"));
        const double text = QFontMetricsF(tag->font()).horizontalAdvance(tag->text());
        EXPECT_GE(tag->width(), text + tag->edge().left() + tag->edge().right()) << "the text is cut";
        EXPECT_EQ(cell->coinsImageView()->isVisible(), f.doubleFlag);
        EXPECT_EQ(cell->coinsImageView()->x(), tag->geometry().right() + 1 + 6);
    }
}

} // namespace
