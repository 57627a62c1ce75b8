/*
 * Runs the trade settings table: a switch for auto-follow, rows that open something, and a
 * leverage row filled from the server. viewDidLoad builds m_sections once, and the table callbacks
 * read their rows from it, while m_leverages is replaced by each successful load. A leverage
 * choice passes through LeverageRule, then either goes to the server or brings up a tip; an
 * accepted change loads the list again. Network answers hold the screen through a QPointer, since
 * it may be gone when they arrive.
 */
#include "TradeSettingViewController.h"

#include "TradeSettingScreens.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/cell/setting/BaseSectionHeaderView.h"
#include "base/cell/setting/BaseTextIndicatorCell.h"
#include "base/model/OptimisticToggle.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/switch/SwitchView.h"
#include "class/account/manager/AccountManager.h"
#include "class/login/manager/UserManager.h"
#include "class/trade/setting/model/LeverageRule.h"
#include "class/trade/setting/view/TradeSettingLeverageCell.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/config/ui/CommonSwitchToggle.h"
#include "tool/session/UserSession.h"

#include <QLabel>
#include <QPointer>

namespace {
// The signed-in user's copy-trading information, when the session is the app's user manager and holds it.
std::optional<MyGeniusModel> signedInGenius()
{
    // The address comparison makes sure the logged-in session is the user manager itself before
    // its model is read; with another session there is no information to show.
    if (!UserSession::shared().isLoggedIn() || &UserSession::shared() != &UserManager::shared())
        return std::nullopt;
    const auto &user = UserManager::shared().userModel();
    return user ? user->info : std::nullopt;
}
} // namespace

TradeSettingViewController::TradeSettingViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("TradeSettingViewController"));
    setHidesBottomBarWhenPushed(true);
}

void TradeSettingViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Setting_Trade")));
    TableView *table = orv_table();
    // cellForRow dequeues these cells by name and casts the result without a check, so each class
    // must be registered before the table reloads.
    table->registerCell<BaseTextSwitchCell>();
    table->registerCell<BaseTextIndicatorCell>();
    table->registerCell<TradeSettingLeverageCell>();
    // The pointer turns null when the screen is destroyed, and the callbacks below then do
    // nothing.
    QPointer<TradeSettingViewController> self(this);
    TradeSettingActions actions;
    actions.setAutoFollow = [self](bool on) {
        if (self)
            self->setAutoFollow(on);
    };
    actions.openTradeGuide = [self] {
        // The hook is looked up at the tap, so one installed after this screen was built still
        // works.
        if (self && TradeSettingScreens::hooks().openTradeGuide)
            TradeSettingScreens::hooks().openTradeGuide(self);
    };
    // The store and the user's information are read only at this point; a later change elsewhere
    // does not rebuild the rows.
    m_sections = tradeSettingSections(TradeSettingStore(), signedInGenius(), std::move(actions));
    table->reloadData();
    loadLeverages(true);
}

// Finds the row by its settings key, not by a fixed index, so the sections can be rearranged
// freely. No match gives nullopt, and setAutoFollow then does nothing.
std::optional<IndexPath> TradeSettingViewController::autoFollowRow() const
{
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        const auto &rows = m_sections[s].datas;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto *toggle = std::get_if<BaseCellSwitchModel>(&rows[r]);
            if (toggle && toggle->settings.value(kTradeSettingKey) == kTradeSettingAutoFollow)
                return IndexPath{int(s), int(r)};
        }
    }
    return std::nullopt;
}

void TradeSettingViewController::setAutoFollow(bool on)
{
    const std::optional<IndexPath> at = autoFollowRow();
    if (!at)
        return;
    QPointer<TradeSettingViewController> self(this);
    OptimisticToggle<bool> toggle;
    // Looks the cell up again at each call because cells are reused and the row may have none at
    // the moment. Skipping it then loses nothing, as cellForRow draws from the model.
    toggle.show = [self, at](bool state) {
        auto *cell = self ? qobject_cast<BaseTextSwitchCell *>(self->orv_table()->cellForRow(*at)) : nullptr;
        if (cell)
            cell->switchView()->setOn(state);
    };
    // The screen takes no second flip until the answer.
    toggle.send = CommonSwitchToggle::send(CommonSwitchType::autoFollow, self.data());
    // Writes the state into the row's model; without it a reload would draw the old state again.
    // The index found above still fits, because m_sections is assigned only in viewDidLoad.
    toggle.commit = [self, at](bool state) {
        if (!self)
            return;
        auto &row =
            std::get<BaseCellSwitchModel>(self->m_sections[std::size_t(at->section)].datas[std::size_t(at->row)]);
        row.on = state;
    };
    // The old state comes first, then the wanted one. A switch has just two, so the old one is the
    // opposite of on.
    toggle.run(!on, on);
}

void TradeSettingViewController::setBusy(bool busy)
{
    ScreenLock::setLocked(this, busy);
}

// The first load covers the still empty screen with the loading page; later ones keep the rows in
// view and only lock the screen. The answer must undo the same one, which is why first is
// captured.
void TradeSettingViewController::loadLeverages(bool first)
{
    if (first)
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    else
        setBusy(true);
    QPointer<TradeSettingViewController> self(this);
    ORVNetworkProvider::request<LeverageModel>(
        ORVNetwork::leverageList(true),
        [self, first](const ResponseData<LeverageModel> &data, qint64, const QString &) {
            if (!self)
                return;
            // Any other reply keeps the leverages already shown. The loading page or lock is still
            // removed below, so a failure does not leave the screen blocked.
            if (data.kind == ResponseData<LeverageModel>::Kind::List) {
                self->m_leverages = data.list;
                self->orv_table()->reloadData();
            }
            if (first)
                hidePageLoad(self);
            else
                self->setBusy(false);
        });
}

void TradeSettingViewController::chooseLeverage(bool, const QString &proportion)
{
    const AccountManager *accounts = AccountManager::shared();
    // Without an account manager the number of open positions counts as 0.
    const qsizetype open = accounts ? accounts->positionArray().size() : 0;
    // The rule decides from the loaded list, the chosen proportion and the number of open
    // positions. Whatever is not a send ends in the tip below, and no request goes out.
    if (LeverageRule::choose(m_leverages, proportion, open) == LeverageRule::Choice::send) {
        updateLeverage(proportion);
        return;
    }
    // The second button leads to the Trade tab, where positions are closed. Its action captures
    // nothing of this screen, so it does not depend on the screen still being there.
    std::vector<AlertActionModel> actions{{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
                                          {localized(QStringLiteral("Position_Close")), AlertActionType::sure, [] {
                                               if (TradeSettingScreens::hooks().openTradeTab)
                                                   TradeSettingScreens::hooks().openTradeTab();
                                           }}};
    auto *alert = new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                           AttributedString(localized(QStringLiteral("Leverage_Adjust_Small_Tip")),
                                                            AlertActionPopupView::defaultContentAttributes()),
                                           actions);
    alert->setObjectName(QStringLiteral("leverageTip"));
    alert->showInQueue();
}

// Locks the screen until the answer, so that a second choice cannot overlap the first.
void TradeSettingViewController::updateLeverage(const QString &proportion)
{
    setBusy(true);
    QPointer<TradeSettingViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::updateLeverage(proportion),
        [self](const ResponseData<CommonResponse> &, qint64 code, const QString &msg) {
            if (!self)
                return;
            // Must come before the switch: loadLeverages(false) locks the screen again, and
            // unlocking after it would release that lock while the list is still loading.
            self->setBusy(false);
            switch (LeverageRule::answer(code)) {
            case LeverageRule::Answer::changed:
                if (AccountManager *accounts = AccountManager::shared())
                    accounts->loadCapital();
                // The row is not changed locally; the list is fetched again, so it shows what the
                // server now holds.
                self->loadLeverages(false);
                break;
            // A refusal shows the server's message in a popup that waits for a confirmation, while
            // a plain failure gets only a two-second toast, or nothing if the message is empty.
            case LeverageRule::Answer::refused: {
                auto *alert = new AlertActionPopupView(
                    localized(QStringLiteral("Setting_Logout_Alert_Title")),
                    AttributedString(msg, AlertActionPopupView::defaultContentAttributes()),
                    {AlertActionModel{localized(QStringLiteral("Btn_Confirm")), AlertActionType::sure, {}}});
                alert->setObjectName(QStringLiteral("leverageRefused"));
                alert->showInQueue();
                break;
            }
            case LeverageRule::Answer::failed:
                if (!msg.isEmpty())
                    Toast::show(msg, self, 2000, Toast::Position::center);
                break;
            }
        });
}

// Null for an index outside the sections or their rows, so callers must test it. The pointer leads
// into m_sections and is valid only until that is assigned again.
const BaseCellModelProtocol *TradeSettingViewController::row(IndexPath indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= int(m_sections.size()))
        return nullptr;
    const auto &rows = m_sections.at(std::size_t(indexPath.section)).datas;
    if (indexPath.row < 0 || indexPath.row >= int(rows.size()))
        return nullptr;
    return &rows.at(std::size_t(indexPath.row));
}

int TradeSettingViewController::numberOfRows(TableView *, int section)
{
    if (section < 0 || section >= int(m_sections.size()))
        return 0;
    return int(m_sections.at(std::size_t(section)).datas.size());
}

double TradeSettingViewController::heightForRow(TableView *, IndexPath indexPath)
{
    // An index without a row gets the ordinary height of 42.
    const BaseCellModelProtocol *r = row(indexPath);
    return r && cellId(*r) == kTradeSettingLeverageCellId ? TradeSettingLeverageCell::kRowHeight : 42;
}

double TradeSettingViewController::heightForHeader(TableView *, int section)
{
    if (section < 0 || section >= int(m_sections.size()))
        return 0;
    // 26 is also the height given to the header view below; the two must stay equal. A section
    // without a title takes no space.
    return m_sections.at(std::size_t(section)).title.isEmpty() ? 0 : 26;
}

QWidget *TradeSettingViewController::viewForHeader(TableView *, int section)
{
    // Also serves as the range check: a section outside m_sections has height 0, so the indexing
    // below is not reached.
    if (heightForHeader(nullptr, section) <= 0)
        return nullptr;
    // One slot for each section, null until its header is first asked for.
    if (m_headers.size() < m_sections.size())
        m_headers.resize(m_sections.size(), nullptr);
    // A reference to the slot, so the new view is stored in m_headers and returned again next
    // time. The title is therefore read only once.
    QWidget *&header = m_headers[std::size_t(section)];
    if (!header)
        header = new BaseSectionHeaderView(m_sections.at(std::size_t(section)).title, 26);
    return header;
}

TableViewCell *TradeSettingViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const BaseCellModelProtocol *r = row(indexPath);
    if (!r)
        return table->dequeueReusableCell(QStringLiteral("BaseTableViewCell"));
    if (const auto *toggle = std::get_if<BaseCellSwitchModel>(r)) {
        auto *cell =
            static_cast<BaseTextSwitchCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextSwitchCell")));
        cell->setModel(*toggle);
        return cell;
    }
    // Whatever is not a switch must be a plain model here; std::get throws for another
    // alternative.
    const auto &plain = std::get<BaseCellModel>(*r);
    if (plain.cellId == kTradeSettingLeverageCellId) {
        auto *cell = static_cast<TradeSettingLeverageCell *>(table->dequeueReusableCell(kTradeSettingLeverageCellId));
        // Set on each request for the cell, so reloadData after an answer is enough to show new
        // leverages. Before the first answer the list is empty.
        cell->setLeverages(m_leverages);
        cell->titleLabel()->setText(plain.title);
        QPointer<TradeSettingViewController> self(this);
        // Replaces the block left from an earlier use of the cell.
        cell->leverageBlock = [self](const LeverageModel &leverage) {
            if (self)
                self->chooseLeverage(leverage.current, leverage.proportion);
        };
        return cell;
    }
    auto *cell =
        static_cast<BaseTextIndicatorCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextIndicatorCell")));
    cell->titleLabel()->setText(plain.title);
    // The label's palette can only be read in place, so a copy is changed and set back; its other
    // colours stay.
    QPalette p = cell->titleLabel()->palette();
    p.setColor(QPalette::WindowText, Palette::text());
    cell->titleLabel()->setPalette(p);
    return cell;
}

void TradeSettingViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const BaseCellModelProtocol *r = row(indexPath);
    // An index without a row, a switch row and a plain row without a block ignore the tap.
    if (const auto *plain = r ? std::get_if<BaseCellModel>(r) : nullptr; plain && plain->selectBlock)
        plain->selectBlock();
}
