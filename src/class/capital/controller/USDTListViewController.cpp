/*
 * Offers the networks of a coin channel for a given amount and turns the chosen one into an order.
 * The loaded networks are split by their limits into section 0, which can be chosen, and section
 * 1, which is only shown. The choice lives in the u_isselected flag of the rows themselves:
 * loading sets it, a tap moves it, the cells draw it and createOrder searches for it. A created
 * order is handed to a new USDTInfoViewController.
 */
#include "USDTListViewController.h"

#include "USDTInfoViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "class/withdrawal/view/WithdrawalChannelCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>

USDTListViewController::USDTListViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void USDTListViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    orv_table()->setBackgroundColor(Palette::lightBackground());
    orv_table()->registerCell<WithdrawalChannelCell>();
    QPointer<USDTListViewController> self(this);
    m_sureButton = addBottomButton(localized(QStringLiteral("Btn_Confirm")), [self] {
        if (self)
            self->createOrder();
    });
    // Nothing is loaded yet, so this first call disables the button until the networks arrive.
    updateSureButton();
    loadNetworks();
}

void USDTListViewController::loadNetworks()
{
    if (!model)
        return;
    QPointer<USDTListViewController> self(this);
    ORVNetworkProvider::request<DepositChannelModel>(
        ORVNetwork::subChannelList(model->channel.id),
        [self](const ResponseData<DepositChannelModel> &data, qint64 code, const QString &) {
            using Kind = ResponseData<DepositChannelModel>::Kind;
            // On failure m_loaded keeps its value; after a failed first load the table has no
            // sections and the button stays disabled.
            if (!self || code != CommonResponse::SuccessCode ||
                (data.kind != Kind::List && data.kind != Kind::Envelope))
                return;
            auto [available, unavailable] = OfflineOrderRules::splitByLimit(data.list, self->model->amount);
            // Choosing the first network here means Confirm has a target without a tap. The flag
            // must be set before the lists are copied into m_sections, since the table and
            // createOrder read only those copies.
            if (!available.isEmpty())
                available.first().u_isselected = true;
            // The lists and m_loaded come before the two calls below, which read both.
            self->m_sections = {available, unavailable};
            self->m_loaded = true;
            self->updateSureButton();
            self->orv_table()->reloadData();
        });
}

int USDTListViewController::numberOfRows(TableView *, int section)
{
    return section >= 0 && section < 2 ? int(m_sections[size_t(section)].size()) : 0;
}

TableViewCell *USDTListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<WithdrawalChannelCell *>(table->dequeueReusableCell(QStringLiteral("WithdrawalChannelCell")));
    // Section 0 holds the networks that admit the amount, section 1 the others; numberOfRows keeps
    // both indexes within the lists.
    const DepositChannelModel &n = m_sections[size_t(indexPath.section)][indexPath.row];
    cell->setDepositModel(WithdrawalChannelCell::DepositRow{n.name, n.limitMinMoney, n.limitMaxMoney, n.commission,
                                                            n.tag, n.u_isselected, n.u_isOuntRange});
    return cell;
}

QWidget *USDTListViewController::viewForHeader(TableView *, int section)
{
    if (section < 0 || section > 1)
        return nullptr;
    // Each header is built once and handed out again on later reloads. The QPointer goes null if
    // the strip is deleted elsewhere, and the next call then builds a new one.
    if (!m_headers[size_t(section)]) {
        auto *strip = new KitView;
        strip->setBackgroundColor(Palette::lightBackground());
        auto *line = new QHBoxLayout(strip);
        line->setContentsMargins(15, 0, 15, 0);
        line->addWidget(
            makeLabel(localized(section == 0 ? QStringLiteral("USDT_Avaiable") : QStringLiteral("USDT_UnAvaiable")),
                      Fonts::system(16, QFont::Medium), Palette::text()));
        m_headers[size_t(section)] = strip;
    }
    return m_headers[size_t(section)];
}

void USDTListViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // Networks whose limits exclude the amount cannot be chosen, so the current choice stays.
    if (indexPath.section != 0)
        return;
    // Rewriting every flag keeps exactly one network chosen: with three rows, a tap on row 1 gives
    // false, true, false.
    for (int i = 0; i < m_sections[0].size(); ++i)
        m_sections[0][i].u_isselected = i == indexPath.row;
    updateSureButton();
    orv_table()->reloadData();
}

void USDTListViewController::updateSureButton()
{
    // A non-empty section 0 has a chosen row, because loading picks the first and a tap only moves
    // the choice.
    if (m_sureButton)
        m_sureButton->setEnabled(m_loaded && !m_sections[0].isEmpty());
}

void USDTListViewController::createOrder()
{
    if (!model)
        return;
    const auto selected = std::find_if(m_sections[0].cbegin(), m_sections[0].cend(),
                                       [](const DepositChannelModel &n) { return n.u_isselected; });
    if (selected == m_sections[0].cend())
        return;
    // The lock lasts for the whole request, and the callback releases it before it looks at the
    // result, so success and failure both unlock the screen.
    ScreenLock::setLocked(this, true);
    QPointer<USDTListViewController> self(this);
    ORVNetworkProvider::request<USDTDepositInfoModel>(
        ORVNetwork::addUSDT(selected->id, model->amount),
        [self](const ResponseData<USDTDepositInfoModel> &data, qint64 code, const QString &message) {
            if (!self)
                return;
            ScreenLock::setLocked(self, false);
            if (code == CommonResponse::SuccessCode && data.kind == ResponseData<USDTDepositInfoModel>::Kind::Model) {
                auto *page = new USDTInfoViewController;
                // The order must be in place before the push, because the page's viewDidLoad loads
                // nothing without it.
                page->model = std::make_shared<USDTDepositInfoModel>(*data.model);
                // The page has no parent yet; when there is no navigation controller to take it,
                // it has to be deleted here.
                if (NavigationController *nav = self->navigationController())
                    nav->pushViewController(page, true);
                else
                    delete page;
                return;
            }
            // Reached on an error code, and also on a success code whose data is not a single
            // order.
            if (!message.isEmpty())
                Toast::show(message, self, 2000, Toast::Position::center);
        });
}
