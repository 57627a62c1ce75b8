/*
 * Runs the deposit page: it loads the channels, takes an amount from the amount cell, asks for the
 * rate of that pair and, on the deposit button, opens the payment path that the channel's type
 * calls for. The current channel and the current amount are the shared state; the sections, the
 * rate request and the button all follow from them. Replies arrive later, so callbacks hold the
 * page through a QPointer and stop if it is gone. A payment page shown in the app reports its
 * order number back, and closing it raises the question whether the payment was completed.
 */
#include "DepositViewController.h"

#include "CardListViewController.h"
#include "DepositScreens.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/text/AttributedString.h"
#include "base/view/BaseView.h"
#include "base/view/KitButton.h"
#include "base/view/KitIcons.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "class/deposit/model/DepositAmounts.h"
#include "class/deposit/view/deposit/DepositBinanceCell.h"
#include "class/deposit/view/deposit/DepositChannelCell.h"
#include "class/deposit/view/deposit/DepositCustomAmountWithTitleCell.h"
#include "class/deposit/view/deposit/DepositEnvironmentSafeView.h"
#include "class/deposit/view/deposit/DepositExitPopupView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/Logging.h"

#include <QJsonObject>
#include <QLabel>

DepositViewController::DepositViewController(QWidget *parent)
    : BaseTableViewController(parent)
{}

DepositViewController::~DepositViewController() = default;

void DepositViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    setupDepositUI();
}

// The cells are registered and the footer view is made before the requests go out, because the
// table callbacks dequeue those cells by name and use m_safeView without a null check.
void DepositViewController::setupDepositUI()
{
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    auto *back = new KitButton;
    back->setObjectName(QStringLiteral("backButton"));
    back->setImage(KitIcons::pixmap(QStringLiteral("icon_back"), QSize(24, 24)));
    back->resize(44, 44);
    QPointer<DepositViewController> self(this);
    // The back button leads to the exit popup instead of popping the page itself.
    back->addTapAction([self](KitButton *) {
        if (self)
            self->showExitPopup();
    });
    navigationItem()->setLeftBarButtonItem(back);

    TableView *table = orv_table();
    table->setBackgroundColor(Palette::lightBackground());
    table->registerCell<DepositChannelCell>();
    table->registerCell<DepositCustomAmountWithTitleCell>();
    table->registerCell<DepositBinanceCell>();
    m_safeView = new DepositEnvironmentSafeView(this);
    // Stays hidden until viewForFooter hands it to the table; until then it would lie on the page
    // as a plain child.
    m_safeView->hide();
    setupBottomBar();
    loadChannelList();
    loadTutorial();
}

void DepositViewController::setupBottomBar()
{
    auto *bar = new BaseView(this);
    bar->setObjectName(QStringLiteral("depositBottomBar"));
    bar->setBackgroundColor(Palette::background());
    bar->setCornerRadius(10, BaseView::TopLeft | BaseView::TopRight);
    bar->setShadow(Palette::border(), 4, QPointF(0, -1), 0.5);
    QPointer<DepositViewController> self(this);
    m_depositButton = themeButton(
        localized(QStringLiteral("Capital_Deposit")), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->deposit();
        },
        20.5, bar);
    m_depositButton->setObjectName(QStringLiteral("depositButton"));
    // There is neither a channel nor an amount yet. updateDepositButton enables it once both are
    // set.
    m_depositButton->setEnabled(false);
    AnchorLayout::make(m_depositButton)
        .left(leftOf(bar), 15)
        .right(rightOf(bar), -15)
        .centerY(centerYOf(bar))
        .height(41);
    // Has to be set before layoutBottomBar, which skips the bar while the pointer is null.
    m_bottomBar = bar;
    layoutBottomBar();
}

// Pins the bar to the lower edge and gives the table a bottom inset of the same height, so that
// the last rows can scroll clear of it. The null check covers a resize that comes before the bar
// is built.
void DepositViewController::layoutBottomBar()
{
    if (m_bottomBar) {
        m_bottomBar->setGeometry(0, height() - int(bottomBarHeight()), width(), int(bottomBarHeight()));
        m_bottomBar->raise();
    }
    orv_table()->setContentInset(QMarginsF(0, 0, 0, bottomBarHeight()));
}

void DepositViewController::resizeEvent(QResizeEvent *event)
{
    BaseTableViewController::resizeEvent(event);
    layoutBottomBar();
}

// Each call with true needs exactly one with false. Two requests out give a count of 2, the first
// reply brings it to 1 and the page stays locked, the second brings it to 0 and unlocks it. The
// lower bound of 0 keeps a surplus false from cancelling a later true.
void DepositViewController::setBusy(bool busy)
{
    // Requests may overlap (a channel tap while an amount's rate is out): the page is busy until the last reply.
    m_busyCount = std::max(0, m_busyCount + (busy ? 1 : -1));
    ScreenLock::setLocked(this, m_busyCount > 0);
}

// Takes charge of the screen: it goes to the navigation controller or, when there is none, is
// deleted here, so callers must not use it afterwards. Null is accepted, which lets callers pass a
// hook's result straight on.
void DepositViewController::pushScreen(ViewController *screen)
{
    if (!screen)
        return;
    if (NavigationController *nav = navigationController())
        nav->pushViewController(screen, true);
    else
        delete screen;
}

// The loading cover is removed on any reply, before its content is looked at, so a failed request
// does not leave the page covered. A reply that is neither a list nor a single channel keeps the
// page as it was.
void DepositViewController::loadChannelList()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<DepositViewController> self(this);
    ORVNetworkProvider::request<DepositChannelModel>(
        ORVNetwork::channelList(), [self](const ResponseData<DepositChannelModel> &data, qint64, const QString &) {
            if (!self)
                return;
            hidePageLoad(self);
            if (data.kind != ResponseData<DepositChannelModel>::Kind::List &&
                data.kind != ResponseData<DepositChannelModel>::Kind::Model)
                return;
            // A single channel is treated as a list of one, so the rest of the page deals only
            // with lists.
            QList<DepositChannelModel> list = data.kind == ResponseData<DepositChannelModel>::Kind::List
                                                  ? data.list
                                                  : QList<DepositChannelModel>{*data.model};
            // The first channel is marked here and made current in channelListLoaded. The two must
            // name the same channel, as the amount cell goes by the mark and the requests by the
            // current channel.
            if (!list.isEmpty())
                list.first().u_isselected = true;
            self->m_channelList = list;
            self->channelListLoaded();
        });
}

// The channel comes first because the sections, the rate request and the button all read it. An
// empty list leaves no current channel, so no rate is requested and the button stays off. The
// table reloads last, when the sections and the list are both new.
void DepositViewController::channelListLoaded()
{
    setCurrentChannel(m_channelList.isEmpty() ? std::nullopt : std::optional(m_channelList.first()));
    updateSections();
    loadChannelRate();
    updateDepositButton();
    orv_table()->reloadData();
}

// Only stores the channel. Callers refresh the sections, rate, button and table themselves, unlike
// setCurrentModel, which starts the rate request and updates the button.
void DepositViewController::setCurrentChannel(const std::optional<DepositChannelModel> &channel)
{
    m_currentChannel = channel;
}

// Runs in the background without locking the page. Both addresses must be strings; if one is
// missing, m_tutorial is left alone, and while it is empty the buttons that use it do nothing.
void DepositViewController::loadTutorial()
{
    QPointer<DepositViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::tutorial(), [self](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
            if (!self || code != CommonResponse::SuccessCode || !data.envelope.data.isObject())
                return;
            const QJsonObject object = data.envelope.data.toObject();
            if (object.value(QStringLiteral("videoUrl")).isString() && object.value(QStringLiteral("url")).isString())
                self->m_tutorial = Tutorial{object.value(QStringLiteral("videoUrl")).toString(),
                                            object.value(QStringLiteral("url")).toString()};
        });
}

// Needs both a channel and an amount, so calls made before the user has chosen an amount end here
// without a request. The reply works with the channel and amount captured now, and the token tells
// m_rate which request it belongs to.
void DepositViewController::loadChannelRate()
{
    const auto channel = currentChannel();
    const auto model = currentModel();
    if (!channel || !model)
        return;
    setBusy(true);
    QPointer<DepositViewController> self(this);
    const int token = m_rate.requestStarted();
    ORVNetworkProvider::request<DepositChannelRateModel>(
        ORVNetwork::channelRate(channel->id),
        [self, channel, model, token](const ResponseData<DepositChannelRateModel> &data, qint64, const QString &) {
            if (!self)
                return;
            // Unlocks before the checks below, because a failed or dropped reply must also give
            // back its part of the busy count.
            self->setBusy(false);
            if (!data.model)
                return;
            // A reply for a channel that is no longer current, or to an older request, is dropped: its currency
            // and fee are another's, its amount an earlier one.
            if (!self->m_rate.accept(token, channel->id, self->currentChannel(), *data.model))
                return;
            // The cell is made only when the table first asks for the amount row, so there may be
            // none to update.
            if (self->m_customAmountCell)
                self->m_customAmountCell->updateAmountInfo(*data.model, self->shownModel(*model), *channel);
        });
}

// The rate is asked for again on each choice, since it is requested for the amount as well as the
// channel.
void DepositViewController::setCurrentModel(const std::optional<FirstDepositNoviceModel> &model)
{
    m_currentModel = model;
    loadChannelRate();
    updateDepositButton();
}

// Has to run after the current channel changes and before the table reloads, because the table
// callbacks look up each section's kind in m_sections.
void DepositViewController::updateSections()
{
    m_sections = DepositAmounts::sections(currentChannel(), false);
}

void DepositViewController::updateDepositButton()
{
    if (m_depositButton)
        m_depositButton->setEnabled(currentChannel().has_value() && currentModel().has_value());
}

// Wraps the plain amount in the model type that the rate request and the payment paths read; only
// money is filled in.
void DepositViewController::amountChosen(const QString &amount)
{
    FirstDepositNoviceModel model;
    model.money = amount;
    setCurrentModel(model);
}

// The marks are set before the channel is copied, so the current channel carries its own mark too.
// With row 1 of three the marks become false, true, false. The chosen amount is kept, and its rate
// is requested again for the new channel.
void DepositViewController::selectChannel(int row)
{
    if (row < 0 || row >= m_channelList.size())
        return;
    for (int i = 0; i < m_channelList.size(); ++i)
        m_channelList[i].u_isselected = i == row;
    setCurrentChannel(m_channelList.at(row));
    updateSections();
    loadChannelRate();
    updateDepositButton();
    orv_table()->reloadData();
}

// The channel's open type picks the path, and a type that openType does not know does nothing. The
// amount is not checked here: each path does that itself.
void DepositViewController::deposit()
{
    const auto channel = currentChannel();
    if (!channel)
        return;
    const auto type = DepositTypes::openType(channel->openType);
    if (!type)
        return;
    switch (*type) {
    case DepositOpenType::creditCard:
        openCardList();
        break;
    case DepositOpenType::usdt:
        openUSDTList();
        break;
    case DepositOpenType::remittance:
        createRemitOrder();
        break;
    case DepositOpenType::h5:
        requestH5Page(false);
        break;
    case DepositOpenType::h5External:
        requestH5Page(true);
        break;
    }
}

// Unlike the remittance and web paths, this one also needs a rate, because the next page receives
// it. Without one the tap has no effect.
void DepositViewController::openCardList()
{
    const auto channel = currentChannel();
    const auto model = currentModel();
    if (!channel || !model || !currentRate())
        return;
    auto *page = new CardListViewController;
    page->model = CardListViewController::Model{model->money, *channel, *currentRate()};
    pushScreen(page);
}

// The screen is made by class name through a hook, so the channel and rate travel as variant maps
// instead of typed models.
void DepositViewController::openUSDTList()
{
    const auto channel = currentChannel();
    const auto model = currentModel();
    if (!channel || !model || !currentRate() || !DepositScreens::hooks().makeScreen)
        return;
    pushScreen(DepositScreens::hooks().makeScreen(
        QStringLiteral("USDTListViewController"),
        {{QStringLiteral("amount"), model->money},
         {QStringLiteral("channel"), JsonModel::toJson(*channel).toVariantMap()},
         {QStringLiteral("rate"), JsonModel::toJson(*currentRate()).toVariantMap()}}));
}

// The order is created by the request, and the next screen opens only on a success code with an
// object as data. That object is passed on whole as "remit".
void DepositViewController::createRemitOrder()
{
    const auto channel = currentChannel();
    const auto model = currentModel();
    if (!channel || !model)
        return;
    setBusy(true);
    QPointer<DepositViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::addRemit(channel->id, model->money),
        [self](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
            if (!self)
                return;
            self->setBusy(false);
            if (code != CommonResponse::SuccessCode || !data.envelope.data.isObject() ||
                !DepositScreens::hooks().makeScreen)
                return;
            self->pushScreen(DepositScreens::hooks().makeScreen(
                QStringLiteral("RemitInfoViewController"),
                {{QStringLiteral("remit"), data.envelope.data.toObject().toVariantMap()},
                 {QStringLiteral("isFromRecord"), false}}));
        });
}

// Both web paths ask for the same payment address. isExternal only decides whether the reply opens
// in the system browser or in a page pushed here.
void DepositViewController::requestH5Page(bool isExternal)
{
    const auto channel = currentChannel();
    const auto model = currentModel();
    if (!channel || !model)
        return;
    setBusy(true);
    QPointer<DepositViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::h5PayAddress(channel->id, model->money),
        [self, isExternal](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
            if (!self)
                return;
            self->setBusy(false);
            if (code != CommonResponse::SuccessCode || !data.envelope.data.isObject())
                return;
            const QJsonValue address = data.envelope.data.toObject().value(QStringLiteral("openAddress"));
            if (!address.isString())
                return;
            // Strict parsing makes a malformed address invalid instead of repairing it. An address
            // without a scheme parses but is relative, so both checks are needed before it is
            // opened.
            const QUrl url(address.toString(), QUrl::StrictMode);
            const DepositScreens::Hooks &hooks = DepositScreens::hooks();
            if (isExternal) {
                if (url.isValid() && !url.isRelative() && hooks.openExternalURL)
                    hooks.openExternalURL(url);
                return;
            }
            if (!url.isValid() || url.isRelative() || !hooks.makeWebPage)
                return;
            // The web page's hooks hold this page, so that it outlives the payment page.
            QPointer<DepositViewController> page(self);
            // The two callbacks work as a pair: a message stores the order number while the web
            // page is open, and closing the page raises the alert that may use it. Their pointer
            // is weak, so after this page is gone they do nothing.
            ViewController *web = hooks.makeWebPage(
                url,
                [page](const ScriptMessage &message) {
                    if (page)
                        page->handleWebMessage(message);
                },
                [page] {
                    if (page)
                        page->showH5ResultAlert();
                });
            self->pushScreen(web);
        });
}

// Accepts only a rechargeEvent whose body is a map, and then checks the origin of the frame that
// sent it. If the origin hook is not installed, the message is refused.
void DepositViewController::handleWebMessage(const ScriptMessage &message)
{
    if (message.name != QLatin1String("rechargeEvent") || message.body.typeId() != QMetaType::QVariantMap)
        return;
    // Any page may post this message; an order number counts only from a page the app trusts.
    const DepositScreens::Hooks &hooks = DepositScreens::hooks();
    if (!hooks.isAllowedOrigin || !hooks.isAllowedOrigin(message.frameUrl)) {
        LOG(LogLevel::Warning, QStringLiteral("deposit: order number refused from host"), message.frameUrl.host());
        return;
    }
    const QVariant orderNo = message.body.toMap().value(QStringLiteral("orderNo"));
    // An order number of another type, such as a numeric 123, clears the stored one, and
    // openH5OrderAudit then opens nothing.
    m_h5OrderNo = orderNo.typeId() == QMetaType::QString ? orderNo.toString() : QString();
}

// Closing the web page does not tell whether the payment went through, so the user is asked. The
// cancel choice has no action; the confirming one opens the order's audit page.
void DepositViewController::showH5ResultAlert()
{
    QPointer<DepositViewController> self(this);
    auto *alert = new AlertActionPopupView(
        localized(QStringLiteral("Setting_Logout_Alert_Title")),
        AttributedString(localized(QStringLiteral("Deposit_H5ResultConfirm_Title")),
                         AlertActionPopupView::defaultContentAttributes()),
        {AlertActionModel{localized(QStringLiteral("Deposit_H5_Undone")), AlertActionType::cancel, {}},
         AlertActionModel{localized(QStringLiteral("Deposit_H5_Complete")), AlertActionType::sure, [self] {
                              if (self)
                                  self->openH5OrderAudit();
                          }}});
    alert->setObjectName(QStringLiteral("depositResultAlert"));
    alert->showInQueue();
}

// Without a stored order number there is nothing to show, so confirming the alert then only ends
// it.
void DepositViewController::openH5OrderAudit()
{
    if (m_h5OrderNo.isEmpty())
        return;
    if (!DepositScreens::hooks().makeScreen)
        return;
    pushScreen(DepositScreens::hooks().makeScreen(
        QStringLiteral("DepositAuditResultViewController"),
        {{QStringLiteral("orderNo"), m_h5OrderNo}, {QStringLiteral("fromRecorder"), false}}));
}

void DepositViewController::showExitPopup()
{
    auto *popup = new DepositExitPopupView;
    popup->type = 0;
    popup->controller = nullptr;
    popup->config = nullptr;
    popup->showInQueue();
}

// Takes only https addresses with a host. One whose origin is on the allow-list goes through the
// app's router; others, or all of them when the router hook is missing, go to the system browser.
void DepositViewController::openTutorial(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return;
    const DepositScreens::Hooks &hooks = DepositScreens::hooks();
    if (hooks.isAllowedOrigin && hooks.isAllowedOrigin(url) && hooks.openURL) {
        hooks.openURL(url.toString(QUrl::FullyEncoded));
        return;
    }
    if (hooks.openExternalURL)
        hooks.openExternalURL(url);
}

// Goes by the mark in the list, not by m_currentChannel. With no channel marked the amount cell is
// given none.
std::optional<DepositChannelModel> DepositViewController::amountCellChannel() const
{
    for (const DepositChannelModel &channel : m_channelList) {
        if (channel.u_isselected)
            return channel;
    }
    return std::nullopt;
}

// Makes the amount cell on first use and returns the same one afterwards, so what was typed or
// chosen in it survives reloads and rate replies have a fixed cell to update. Both heightForRow
// and cellForRow come through here, whichever is first.
DepositCustomAmountCell *DepositViewController::ensureCustomAmountCell(TableView *table)
{
    if (!m_customAmountCell) {
        m_customAmountCell =
            static_cast<DepositCustomAmountCell *>(table->dequeueReusableCell(customAmountCellClass()));
        // Kept for the page's life: no other row takes it.
        m_customAmountCell->setReuseIdentifier(QStringLiteral("DepositCustomAmountKept"));
        m_customAmountCell->setupIfNeeded();
        QPointer<DepositViewController> self(this);
        // The reload is queued because it calls back into this cell for its height and contents,
        // which must not happen in the middle of the cell's own change. The page is checked again
        // when the queued call runs.
        m_customAmountCell->heightChanged = [self] {
            if (self)
                QMetaObject::invokeMethod(
                    self,
                    [self] {
                        if (!self)
                            return;
                        // Up only during this reload, so that cellForRow can tell a change of
                        // height from a change of channel.
                        self->m_reloadingForHeight = true;
                        self->orv_table()->reloadData();
                        self->m_reloadingForHeight = false;
                    },
                    Qt::QueuedConnection);
        };
    }
    return m_customAmountCell;
}

int DepositViewController::numberOfSections(TableView *)
{
    return int(m_sections.size());
}

// The channel section has a row for each channel; the other kinds have one row.
int DepositViewController::numberOfRows(TableView *, int section)
{
    if (section < 0 || section >= m_sections.size())
        return 0;
    return m_sections.at(section) == DepositSectionType::channel ? int(m_channelList.size()) : 1;
}

// value() returns a default section kind for an index out of range, where at() would not allow
// one. The same lookup is used in the height, header and footer callbacks.
TableViewCell *DepositViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    switch (m_sections.value(indexPath.section)) {
    case DepositSectionType::custom: {
        DepositCustomAmountCell *cell = ensureCustomAmountCell(table);
        QPointer<DepositViewController> self(this);
        cell->customAmountBlock = [self](const QString &amount) {
            if (self)
                self->amountChosen(amount);
        };
        // A reload that only takes the row's new height leaves the row as it is (its highlighted chip included).
        if (!m_reloadingForHeight)
            cell->setChannel(amountCellChannel());
        return cell;
    }
    case DepositSectionType::channel: {
        auto *cell =
            static_cast<DepositChannelCell *>(table->dequeueReusableCell(QStringLiteral("DepositChannelCell")));
        cell->setupIfNeeded();
        // Guards against a row beyond the current list; the cell then comes back without a new
        // model.
        if (indexPath.row < m_channelList.size())
            cell->setModel(m_channelList.at(indexPath.row));
        return cell;
    }
    case DepositSectionType::binance: {
        auto *cell =
            static_cast<DepositBinanceCell *>(table->dequeueReusableCell(QStringLiteral("DepositBinanceCell")));
        cell->setupIfNeeded();
        QPointer<DepositViewController> self(this);
        // The tutorial is read at the tap, not now, so a reply that comes after the cell was made
        // takes effect without a reload.
        cell->buyAction = [self] {
            if (self && self->m_tutorial)
                self->openTutorial(self->m_tutorial->url);
        };
        cell->tutorialAction = [self] {
            if (self && self->m_tutorial)
                self->openTutorial(self->m_tutorial->videoUrl);
        };
        return cell;
    }
    // This kind has no cell of its own here and falls through to the plain base cell below.
    case DepositSectionType::activity:
        break;
    }
    return table->dequeueReusableCell(QStringLiteral("BaseTableViewCell"));
}

// The amount row's height comes from the cell itself, so the cell has to exist before the table
// can lay out the row. The other heights are fixed.
double DepositViewController::heightForRow(TableView *table, IndexPath indexPath)
{
    switch (m_sections.value(indexPath.section)) {
    case DepositSectionType::custom:
        return ensureCustomAmountCell(table)->preferredHeight();
    case DepositSectionType::channel:
        return 62;
    case DepositSectionType::binance:
        return 192;
    case DepositSectionType::activity:
        return 84;
    }
    return 0;
}

double DepositViewController::heightForHeader(TableView *, int section)
{
    switch (m_sections.value(section)) {
    case DepositSectionType::custom:
        return 15;
    case DepositSectionType::channel:
        return 42;
    default:
        return 0;
    }
}

// Keep these heights in line with the views from viewForFooter: the amount section takes the
// height of m_safeView, the channel and binance sections 15.
double DepositViewController::heightForFooter(TableView *, int section)
{
    switch (m_sections.value(section)) {
    case DepositSectionType::custom:
        return m_safeView->height();
    case DepositSectionType::channel:
    case DepositSectionType::binance:
        return 15;
    default:
        return 0;
    }
}

// Heights here match heightForHeader: 15 for the amount section, 42 for the channel title and 0
// for the rest.
QWidget *DepositViewController::viewForHeader(TableView *, int section)
{
    switch (m_sections.value(section)) {
    case DepositSectionType::custom:
        return blankView(15);
    case DepositSectionType::channel:
        return channelTitleView();
    default:
        return blankView(0);
    }
}

QWidget *DepositViewController::viewForFooter(TableView *, int section)
{
    switch (m_sections.value(section)) {
    case DepositSectionType::custom:
        // Undoes the hide from setupDepositUI. The same view is handed out each time, while the
        // other footers are made anew on each call.
        m_safeView->show();
        return m_safeView;
    case DepositSectionType::channel:
        return cardEndView(15);
    case DepositSectionType::binance:
        return blankView(15);
    default:
        return blankView(0);
    }
}

QWidget *DepositViewController::blankView(double height) const
{
    auto *view = new BaseView;
    view->setBackgroundColor(Palette::lightBackground());
    view->resize(int(Metrics::kScreenWidth()), int(height));
    return view;
}

// Draws the top of the white card around the channel rows: only the upper corners are rounded, and
// cardEndView closes it below. The title ends at 15 + 22 = 37, which leaves 5 of the 42 before the
// first row.
QWidget *DepositViewController::channelTitleView() const
{
    auto *view = new BaseView;
    view->setBackgroundColor(Palette::lightBackground());
    view->resize(int(Metrics::kScreenWidth()), 42);
    auto *card = new BaseView(view);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15, BaseView::TopLeft | BaseView::TopRight);
    AnchorLayout::make(card).edges(view, QMarginsF(15, 0, 15, 0));
    QLabel *title = makeLabel(localized(QStringLiteral("First_Deposit_PayBy")), Fonts::system(16, QFont::Medium),
                              Palette::text(), card);
    title->setWordWrap(false);
    AnchorLayout::make(title).left(leftOf(card), 15).top(topOf(card), 15).height(22).right(rightOf(card), -15);
    return view;
}

// The lower end of the channel card, with the same side insets of 15 as channelTitleView so that
// the edges line up.
QWidget *DepositViewController::cardEndView(double height) const
{
    auto *view = new BaseView;
    view->setBackgroundColor(Palette::lightBackground());
    view->resize(int(Metrics::kScreenWidth()), int(height));
    auto *card = new BaseView(view);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15, BaseView::BottomLeft | BaseView::BottomRight);
    AnchorLayout::make(card).left(leftOf(view), 15).right(rightOf(view), -15).top(topOf(view)).height(height);
    return view;
}

// Only channel rows react to being selected; the amount and binance cells report through their own
// callbacks.
void DepositViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    if (m_sections.value(indexPath.section) == DepositSectionType::channel)
        selectChannel(indexPath.row);
}
