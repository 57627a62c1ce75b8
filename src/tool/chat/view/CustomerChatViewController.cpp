/*
 * Shows a shared CustomerChatDesk as a table with the input bar below it. The screen keeps no
 * lines of its own: row n is line n of the desk, read anew for count, cell and height. Typed text
 * goes from the bar straight to the desk, and the desk's signals come back as an inserted row, a
 * reload or a toast.
 */
#include "CustomerChatViewController.h"

#include "CustomerChatCell.h"
#include "CustomerChatInputBar.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/Toast.h"
#include "platform/Localization.h"
#include "tool/chat/CustomerChatDesk.h"

CustomerChatViewController::CustomerChatViewController(std::shared_ptr<CustomerChatDesk> desk, QWidget *parent)
    : BaseTableViewController(parent)
    , m_desk(std::move(desk))
{
    setObjectName(QStringLiteral("CustomerChatViewController"));
    setHidesBottomBarWhenPushed(true);
}

CustomerChatViewController::~CustomerChatViewController() = default;

// Without a top screen, or one in a navigation stack, nothing is shown and the call ends quietly.
void CustomerChatViewController::present(std::shared_ptr<CustomerChatDesk> desk)
{
    ViewController *front = KeyWindow::topViewController();
    NavigationController *nav = front ? front->navigationController() : nullptr;
    if (nav)
        nav->pushViewController(new CustomerChatViewController(std::move(desk)), true);
}

void CustomerChatViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Service_Info_OnlineConversation")));
    // The conversation starts with the desk's greeting: no "no data" placeholder meanwhile.
    setEmptySuperView(nullptr);
    // cellForRow asks for this cell by name and casts it unchecked, so the registration must come
    // before the first row is built.
    orv_table()->registerCell<CustomerChatCell>();
    // An empty section for the lines to come.
    orv_table()->reloadData();
    connect(m_desk.get(), &CustomerChatDesk::lineAdded, this, &CustomerChatViewController::lineAdded);
    // A note that appears or goes changes the row's height by 18, so the row has to be measured
    // again as well as repainted.
    connect(m_desk.get(), &CustomerChatDesk::lineChanged, this, [this] { orv_table()->reloadData(); });
    connect(m_desk.get(), &CustomerChatDesk::failed, this,
            [this] { Toast::show(localized(QStringLiteral("Load_Tip_NetError")), this); });
}

void CustomerChatViewController::viewDidAppear(bool animated)
{
    // This jump to the end is not animated, unlike the one in scrollToBottom.
    BaseTableViewController::viewDidAppear(animated);
    // Lines that came while the screen slid in were laid out for another size.
    orv_table()->setContentOffset(QPointF(0, orv_table()->maxOffsetY()));
}

void CustomerChatViewController::setupUI()
{
    BaseTableViewController::setupUI();
    m_input = new CustomerChatInputBar(this);
    // The bar is lifted by the bottom safe area, so it sits above that inset.
    const double bottom = KeyWindow::safeAreaInsets().bottom();
    AnchorLayout::make(m_input)
        .left(leftOf(this))
        .right(rightOf(this))
        .bottom(bottomOf(this), -bottom)
        .height(CustomerChatInputBar::kHeight);
    m_input->show();
    // The list ends above the input: no line is read behind it.
    AnchorLayout::remake(orv_table()).left(leftOf(this)).top(topOf(this)).right(rightOf(this)).bottom(topOf(m_input));
    // The desk's send adds the line at once, so the typed text comes back through lineAdded
    // without waiting for an answer.
    connect(m_input, &CustomerChatInputBar::sendRequested, m_desk.get(), &CustomerChatDesk::send);
}

int CustomerChatViewController::numberOfRows(TableView *, int)
{
    // The desk appends a line before it emits lineAdded, so this count already includes the row
    // that insertRows is about to add.
    return int(m_desk->lines().size());
}

TableViewCell *CustomerChatViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<CustomerChatCell *>(table->dequeueReusableCell(QStringLiteral("CustomerChatCell")));
    // value gives a default, empty line for a row out of range, where an index operator would not
    // be allowed.
    cell->setLine(m_desk->lines().value(indexPath.row));
    return cell;
}

double CustomerChatViewController::heightForRow(TableView *table, IndexPath indexPath)
{
    // The width must be the one the cells are painted at, or the text would break differently from
    // the height measured here.
    return CustomerChatCell::heightFor(m_desk->lines().value(indexPath.row), table->width());
}

void CustomerChatViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // A tap on any row is passed on; resend itself ignores lines that have not failed.
    m_desk->resend(indexPath.row);
}

void CustomerChatViewController::lineAdded(int index)
{
    // The insertion comes first, since the scroll goes to the table's maxOffsetY and that has to
    // count the new row.
    orv_table()->insertRows({IndexPath{0, index}});
    scrollToBottom();
}

void CustomerChatViewController::scrollToBottom()
{
    TableView *table = orv_table();
    table->setContentOffset(QPointF(0, table->maxOffsetY()), true);
}
