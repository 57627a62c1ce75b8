/*
 * Lists the customer service channels in grouped sections and opens the one that is tapped. The
 * channels come from the list held by RunInfo when it has any, otherwise from a server request,
 * and both routes end in showServices(). The groups kept there feed the section, row and cell
 * methods. A tap goes to contact(), which picks a hook from UserScreens by channel type, so
 * nothing opens when that hook is not set.
 */
#include "ServiceListViewController.h"

#include "base/controller/NavigationItem.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/loading/PageLoadView.h"
#include "class/user/controller/UserScreens.h"
#include "class/user/view/setting/ServiceListCell.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/LinkQuery.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "platform/Localization.h"
#include "tool/config/RunInfo.h"

#include <QJsonArray>
#include <QPointer>
#include <QUrl>

namespace {

// The system's handler for address (the dialler, the mail client); a "Tips" alert when there is none. An address
// that cannot be formed does nothing.
void openOrSayUnsupported(const QString &address, const QString &unsupportedKey)
{
    const auto &open = UserScreens::hooks().openExternalURL;
    // The order of the tests matters: open() is called last, and only with a valid address. Its
    // result decides the rest: true means the system took the address, false leads on to the
    // alert.
    if (!open || !QUrl(address, QUrl::StrictMode).isValid() || open(address))
        return;
    auto *alert = new AlertActionPopupView(
        localized(QStringLiteral("Setting_Logout_Alert_Title")),
        AttributedString(localized(unsupportedKey), AlertActionPopupView::defaultContentAttributes()),
        {{localized(QStringLiteral("Btn_IKnow")), AlertActionType::sure, {}}});
    alert->setObjectName(QStringLiteral("serviceUnsupportedAlert"));
    alert->showInQueue();
}

} // namespace

ServiceListViewController::ServiceListViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("ServiceListViewController"));
    setHidesBottomBarWhenPushed(true);
}

void ServiceListViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Setting_Service_Title")));
    orv_table()->setRowHeight(68);
    orv_table()->registerCell<ServiceListCell>();
    orv_table()->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    orv_table()->setSeparatorColor(Palette::line());
    orv_table()->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    // Comes last because a cached list reloads the table at once, and by then the cell and row
    // height must be set.
    loadServices();
}

void ServiceListViewController::loadServices()
{
    QList<ServiceModel> cached;
    JsonModel::read(RunInfo::shared().serviceList(), cached);
    // With a cached list no request is sent and no loading view appears, so there is none to hide
    // on this path.
    if (!cached.isEmpty()) {
        showServices(cached);
        return;
    }
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<ServiceListViewController> self(this);
    ORVNetworkProvider::request<ServiceModel>(
        ORVNetwork::serviceSupport(), [self](const ResponseData<ServiceModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // Success needs both the success code and a reply that is a list; a success code with
            // another kind of data shows the failed view. An empty list still counts as success
            // and leaves the table without rows.
            if (code == CommonResponse::SuccessCode && data.kind == ResponseData<ServiceModel>::Kind::List) {
                hidePageLoad(self);
                self->showServices(data.list);
                return;
            }
            showPageLoad(self, PageLoadConfig::failed(), Palette::background());
        });
}

void ServiceListViewController::showServices(const QList<ServiceModel> &services)
{
    // The table reads its contents from m_groups. The marks are just group indexes, so three
    // groups give 0, 1, 2, and the base class holds one entry per section. Both are set before the
    // reload so that they agree when the table asks.
    m_groups = ServiceRules::groupServices(services);
    QVariantList marks;
    for (int i = 0; i < m_groups.size(); ++i)
        marks.append(i);
    setOrv_datas(marks);
    orv_table()->reloadData();
}

int ServiceListViewController::numberOfRows(TableView *, int section)
{
    // value() returns an empty list for a section out of range, which makes the row count 0
    // instead of failing.
    return int(m_groups.value(section).size());
}

TableViewCell *ServiceListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<ServiceListCell *>(table->dequeueReusableCell(QStringLiteral("ServiceListCell")));
    cell->setModel(m_groups.value(indexPath.section).value(indexPath.row));
    return cell;
}

void ServiceListViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // Both upper bounds are checked first because operator[] on a QList, unlike value(), must not
    // be given an index past the end.
    if (indexPath.section < m_groups.size() && indexPath.row < m_groups[indexPath.section].size())
        contact(m_groups[indexPath.section][indexPath.row]);
}

// Static, and so usable without a screen: it needs just the model and the hooks.
void ServiceListViewController::contact(const ServiceModel &model)
{
    const UserScreens::Hooks &hooks = UserScreens::hooks();
    switch (model.u_type) {
    case CommonServiceType::udesk: {
        // The chat address is built for the stored app language, then handed over as the url
        // parameter of an in-app browser link.
        const QString address = ServiceRules::webChatAddress(model.info, RequestContext::shared().storedAppLanguage());
        if (hooks.openAppURL)
            hooks.openAppURL(QStringLiteral("tallyvane://qmz/app/browser?") +
                             LinkQuery::pair(QStringLiteral("url"), address));
        return;
    }
    case CommonServiceType::phone:
        openOrSayUnsupported(QStringLiteral("tel:") + model.info, QStringLiteral("Service_UnSupportPhone"));
        return;
    case CommonServiceType::email:
        openOrSayUnsupported(QStringLiteral("mailto:") + model.info, QStringLiteral("Service_UnSupportEmail"));
        return;
    case CommonServiceType::livechat:
        if (hooks.openCustomerChat)
            hooks.openCustomerChat(model.info);
        return;
    case CommonServiceType::whats:
    case CommonServiceType::facebook:
    case CommonServiceType::line:
    case CommonServiceType::skype:
    case CommonServiceType::zalo:
        // The messenger's own app when its link is one and the system opens it; else its web page through the
        // one link decision.
        if (ServiceRules::isOpenableAppLink(model.appLink) && !model.appLink.startsWith(QLatin1String("https")) &&
            hooks.openExternalURL && hooks.openExternalURL(model.appLink))
            return;
        if (hooks.openURL && model.webLink.startsWith(QLatin1String("https://")))
            hooks.openURL(model.webLink);
        return;
    }
}
