/*
 * Connects the offline deposit pages to the rest of the program: it keeps the installed hooks,
 * offers factories that turn a map of fields into a page, and clears remembered form entries at
 * logout. The hooks live in one object that install overwrites and hooks reads.
 */
#include "OfflineOrderScreens.h"

#include "CapitalRecordViewController.h"
#include "DepositAuditResultViewController.h"
#include "RemitInfoViewController.h"
#include "USDTListViewController.h"
#include "class/capital/model/OfflineOrderRules.h"

#include <QJsonObject>

namespace OfflineOrderScreens {

namespace {
// A function-local static is created at its first use, so the order in which other static objects
// are set up does not matter. Until install has run, the hook is an empty std::function, and
// calling it would throw std::bad_function_call.
Hooks &installed()
{
    static Hooks h;
    return h;
}
} // namespace

void install(Hooks hooks)
{
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

// Each factory returns a new page without a parent, which the caller has to take over. The model
// is set before the page is handed out, because pages such as RemitInfoViewController read it as
// they load.
QList<QPair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("RemitInfoViewController"),
         [](const QVariantMap &fields) -> QWidget * {
             const auto order = JsonModel::fromJson<RemitDepositInfoModel>(
                 QJsonObject::fromVariantMap(fields.value(QStringLiteral("remit")).toMap()));
             // A remit field that does not parse into an order gives no page, so callers must
             // expect a null result.
             if (!order)
                 return nullptr;
             auto *page = new RemitInfoViewController;
             page->model = RemitInfoViewController::Model{std::make_shared<RemitDepositInfoModel>(*order),
                                                          fields.value(QStringLiteral("isFromRecord")).toBool()};
             return page;
         }},
        {QStringLiteral("USDTListViewController"),
         [](const QVariantMap &fields) -> QWidget * {
             const auto channel = JsonModel::fromJson<DepositChannelModel>(
                 QJsonObject::fromVariantMap(fields.value(QStringLiteral("channel")).toMap()));
             if (!channel)
                 return nullptr;
             auto *page = new USDTListViewController;
             page->model = USDTListViewController::Model{fields.value(QStringLiteral("amount")).toString(), *channel};
             return page;
         }},
        {QStringLiteral("DepositAuditResultViewController"),
         [](const QVariantMap &fields) -> QWidget * {
             // Nothing is rejected here: a missing orderNo becomes an empty string and a missing
             // fromRecorder becomes false.
             auto *page = new DepositAuditResultViewController;
             page->model =
                 DepositAuditResultViewController::Model{fields.value(QStringLiteral("orderNo")).toString(),
                                                         fields.value(QStringLiteral("fromRecorder")).toBool()};
             return page;
         }},
        {QStringLiteral("CapitalRecordViewController"),
         [](const QVariantMap &) -> QWidget * { return new CapitalRecordViewController; }},
    };
}

// Without this, the payment form would fill in the previous user's name and account number for the
// next one.
void userLoggedOut()
{
    OfflineOrderRules::RemitterMemory::clear();
}

} // namespace OfflineOrderScreens
