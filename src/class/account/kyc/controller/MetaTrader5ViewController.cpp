/*
 * Shows a fixed list of rows under a logo header, where each row carries the action its tap runs.
 * Three of the rows open an alert, and only its confirming button sends a request, so data runs
 * from metaTrader5Sections through showMetaTrader5Alert to sendMetaTrader5Request. These three
 * steps are static and hold no page: they look up the account and the page on top when they run.
 * The page itself keeps the rows in m_rows, which has to be filled before the table is reloaded.
 */
#include "MetaTrader5ViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/cell/setting/BaseTextIndicatorCell.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionCardPopupView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "class/account/manager/AccountManager.h"
#include "class/login/controller/EditPwdViewController.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

namespace {
// Just the first account in the list counts. No manager or an empty list gives an empty id, which
// sendMetaTrader5Request takes as nothing to send.
QString firstAccountId()
{
    const AccountManager *accounts = AccountManager::shared();
    return accounts && !accounts->accountList().isEmpty() ? accounts->accountList().first().accountId : QString();
}
} // namespace

MetaTrader5ViewController::MetaTrader5ViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("MetaTrader5ViewController"));
    // Set in the constructor so that it already holds when a navigation controller pushes the
    // page.
    setHidesBottomBarWhenPushed(true);
}

// The account number row has no action and uses the plain cell; the other four use the indicator
// cell and act on a tap. The actions capture no page, so they stay valid apart from any instance.
std::vector<BaseCellModel> MetaTrader5ViewController::metaTrader5Sections()
{
    const AccountManager *accounts = AccountManager::shared();
    const QString mtId =
        accounts && !accounts->accountList().isEmpty() ? accounts->accountList().first().mtId : QString();
    // The conditional yields a temporary optional, and the const reference keeps it alive until
    // the function returns.
    const auto &info = accounts ? accounts->openInfo() : std::nullopt;
    // cellForRow reads this setting to choose the dot; the password change row leaves its settings
    // empty and gets the arrow.
    const QMap<QString, QString> dot{{QStringLiteral("icon"), QStringLiteral("1")}};
    const QString indicator = QStringLiteral("BaseTextIndicatorCell");
    return {
        {localized(QStringLiteral("MT5_AccountNumber")), mtId, QStringLiteral("BaseTextCell"), {}, {}},
        {localized(QStringLiteral("MT5_GetPwdBySMS")), info ? info->mobile : QString(), indicator,
         [] { showMetaTrader5Alert(RequestKind::sms); }, dot},
        {localized(QStringLiteral("MT5_GetPwdByEmail")), info ? info->email : QString(), indicator,
         [] { showMetaTrader5Alert(RequestKind::email); }, dot},
        {localized(QStringLiteral("MT5_EditPwd")),
         QString(),
         indicator,
         [] {
             // Looked up at tap time because the action holds no page. Without a top page or a
             // navigation controller the tap does nothing.
             ViewController *top = KeyWindow::topViewController();
             NavigationController *nav = top ? top->navigationController() : nullptr;
             if (nav)
                 nav->pushViewController(new EditPwdViewController(firstAccountId()), true);
         },
         {}},
        {localized(QStringLiteral("Setting_MT5")), QString(), indicator,
         [] { showMetaTrader5Alert(RequestKind::download); }, dot},
    };
}

// Nothing is sent until the sure action runs. The download alert also offers a cancel button,
// while SMS and e-mail have the single confirm button.
void MetaTrader5ViewController::showMetaTrader5Alert(RequestKind kind)
{
    const QString content = kind == RequestKind::sms     ? QStringLiteral("MT5_Alert_SMS_Content")
                            : kind == RequestKind::email ? QStringLiteral("MT5_Alert_Email_Content")
                                                         : QStringLiteral("MT5_Alert_Download_Content");
    std::vector<AlertActionModel> actions;
    // Takes kind by value, since the action runs after this function has returned.
    const auto send = [kind] { sendMetaTrader5Request(kind); };
    if (kind == RequestKind::download) {
        actions.push_back({localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}});
        actions.push_back({localized(QStringLiteral("Btn_Send")), AlertActionType::sure, send});
    } else {
        actions.push_back({localized(QStringLiteral("Btn_Confirm")), AlertActionType::sure, send});
    }
    auto *alert = new AlertActionPopupView(
        localized(QStringLiteral("Setting_Logout_Alert_Title")),
        AttributedString(localized(content), AlertActionCardPopupView::defaultContentAttributes()), actions);
    alert->setObjectName(QStringLiteral("mt5Alert"));
    alert->type = 0;
    alert->showInQueue();
}

// Locks the page on top for the length of the request. The reply's code is not looked at: success
// and failure both unlock the page and show the message, if there is one.
void MetaTrader5ViewController::sendMetaTrader5Request(RequestKind kind)
{
    const QString accountId = firstAccountId();
    if (accountId.isEmpty())
        return;
    // The page can be destroyed before the reply comes; the QPointer then turns null and the
    // unlock is skipped.
    QPointer<QWidget> top = KeyWindow::topViewController();
    if (top) {
        top->setEnabled(false);
        ScreenLock::setLocked(top, true);
    }
    const ORVNetwork target = kind == RequestKind::sms     ? ORVNetwork::mtAccountPwdByPhone(accountId)
                              : kind == RequestKind::email ? ORVNetwork::mtAccountPwdByEmail(accountId)
                                                           : ORVNetwork::sendDownloadLinkToEmail(accountId);
    ORVNetworkProvider::request<CommonResponse>(
        target, [top](const ResponseData<CommonResponse> &, qint64, const QString &message) {
            // Releases the page that was locked above, even if another one is on top by now. Both
            // steps have to be undone, or the page stays blocked.
            if (top) {
                top->setEnabled(true);
                ScreenLock::setLocked(top, false);
            }
            // The message goes to the page on top at this moment, which need not be the one that
            // was locked.
            if (!message.isEmpty())
                if (QWidget *front = KeyWindow::topViewController())
                    Toast::show(message, front, 2000, Toast::Position::center);
        });
}

void MetaTrader5ViewController::setupUI()
{
    BaseTableViewController::setupUI();
    QWidget *header = orv_tableHeader();
    auto *logo = new QLabel(header);
    logo->setPixmap(KitImage::named(QStringLiteral("icon_mt5")));
    logo->setAlignment(Qt::AlignCenter);
    auto *name = new QLabel(header);
    name->setPixmap(KitImage::named(QStringLiteral("icon_mt5_name")));
    name->setAlignment(Qt::AlignCenter);
    // The vertical chain runs from the header's top to its bottom without a gap: 30 + 64 + 12 + 22
    // + 30 = 158. Without the last link, nothing here would tie the header's height to the two
    // pictures.
    AnchorLayout::make(logo).left(leftOf(header)).right(rightOf(header)).top(topOf(header), 30).height(64);
    AnchorLayout::make(name)
        .left(leftOf(header))
        .right(rightOf(header))
        .top(bottomOf(logo), 12)
        .height(22)
        .bottom(bottomOf(header), -30);
}

void MetaTrader5ViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    // Filled before reloadData, because numberOfRows and cellForRow read from it.
    m_rows = metaTrader5Sections();
    navigationItem()->setTitle(localized(QStringLiteral("Setting_MT5")));
    // The rows name their cell class by string, so both classes are registered before the first
    // row is dequeued.
    orv_table()->registerCell<BaseTextCell>();
    orv_table()->registerCell<BaseTextIndicatorCell>();
    orv_table()->setRowHeight(42);
    QPointer<MetaTrader5ViewController> self(this);
    // The button just goes back one page; it sends nothing.
    KitButton *confirm = addBottomButton(localized(QStringLiteral("Btn_Confirm")), [self] {
        if (self && self->navigationController())
            self->navigationController()->popViewController(true);
    });
    confirm->setObjectName(QStringLiteral("confirmButton"));
    auto *note = new QLabel(localized(QStringLiteral("MT5_Bottom_Tips")), this);
    note->setObjectName(QStringLiteral("mt5Note"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignHCenter);
    note->setFont(Fonts::system(12));
    QPalette pal = note->palette();
    pal.setColor(QPalette::WindowText, Palette::subText());
    note->setPalette(pal);
    // Hangs from the confirm button, 5 above its top. No height is given here, since the wrapped
    // text needs more lines on a narrow page.
    AnchorLayout::make(note).left(leftOf(this), 15).right(rightOf(this), -15).bottom(topOf(confirm), -5);
    AnchorLayout::of(this)->apply();
    note->show();
    // The base class gets just the row indices, 0 to 4 for five rows; the contents come from
    // m_rows.
    QVariantList rows;
    for (int i = 0; i < int(m_rows.size()); ++i)
        rows << i;
    setOrv_datas(rows);
    orv_table()->reloadData();
}

void MetaTrader5ViewController::resizeEvent(QResizeEvent *event)
{
    BaseTableViewController::resizeEvent(event);
    // A resize can arrive before the page has loaded, when there is no header to lay out yet.
    if (isViewLoaded())
        layoutTableHeader();
}

int MetaTrader5ViewController::numberOfRows(TableView *, int)
{
    return int(m_rows.size());
}

TableViewCell *MetaTrader5ViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const BaseCellModel &row = m_rows.at(std::size_t(indexPath.row));
    // Both registered classes are handled as BaseTextCell, so another cell class named in m_rows
    // would have to derive from it.
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(row.cellId));
    cell->setupIfNeeded();
    cell->titleLabel()->setText(row.title);
    cell->contentLabel()->setText(row.content);
    if (auto *indicator = qobject_cast<BaseTextIndicatorCell *>(cell)) {
        const bool dot = row.settings.value(QStringLiteral("icon")) == QLatin1String("1");
        // Set in both cases, because a reused cell may still show the picture of its former row.
        indicator->arrowImageView()->setPixmap(
            KitImage::named(dot ? QStringLiteral("icon_mt5_dot") : QStringLiteral("icon_arrow_light")));
        indicator->arrowImageView()->setProperty("orvMarker", dot ? "dot" : "arrow");
    }
    return cell;
}

void MetaTrader5ViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= int(m_rows.size()))
        return;
    // The account number row has an empty action, and calling an empty std::function would throw.
    if (const auto &block = m_rows.at(std::size_t(indexPath.row)).selectBlock)
        block();
}
