#include "OfflineOrderScreens.h"

#include "CapitalRecordViewController.h"
#include "DepositAuditResultViewController.h"
#include "RemitInfoViewController.h"
#include "class/capital/model/OfflineOrderRules.h"

#include <QJsonObject>

namespace OfflineOrderScreens {

QList<QPair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("RemitInfoViewController"),
         [](const QVariantMap &fields) -> QWidget * {
             const auto order = JsonModel::fromJson<RemitDepositInfoModel>(
                 QJsonObject::fromVariantMap(fields.value(QStringLiteral("remit")).toMap()));
             if (!order)
                 return nullptr;
             auto *page = new RemitInfoViewController;
             page->model = RemitInfoViewController::Model{std::make_shared<RemitDepositInfoModel>(*order),
                                                          fields.value(QStringLiteral("isFromRecord")).toBool()};
             return page;
         }},
        {QStringLiteral("DepositAuditResultViewController"),
         [](const QVariantMap &fields) -> QWidget * {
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

void userLoggedOut()
{
    OfflineOrderRules::RemitterMemory::clear();
}

} // namespace OfflineOrderScreens
