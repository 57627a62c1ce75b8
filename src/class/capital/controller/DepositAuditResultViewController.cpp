#include "DepositAuditResultViewController.h"

#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/withdrawal/view/AuditInfoFooterView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/loading/view/PageLoadView.h"

#include <QLabel>
#include <QPointer>

DepositAuditResultViewController::DepositAuditResultViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void DepositAuditResultViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Audit_Title")));
    auto *back = new KitButton;
    back->setObjectName(QStringLiteral("backItem"));
    back->setImage(KitImage::named(QStringLiteral("icon_back")));
    back->setFixedSize(44, 44);
    QPointer<DepositAuditResultViewController> self(this);
    back->addTapAction([self](KitButton *) {
        if (self)
            self->backAction();
    });
    navigationItem()->setLeftBarButtonItem(back);
    orv_table()->registerCell<AuditStepCell>();
    m_submitButton = addBottomButton(localized(QStringLiteral("Audit_BackToPlatform")), [self] {
        if (self && self->navigationController())
            self->navigationController()->popToRootViewController(true);
    });
    loadData();
}

void DepositAuditResultViewController::loadData()
{
    if (!model)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<DepositAuditResultViewController> self(this);
    ORVNetworkProvider::request<DepositOrderDetailModel>(
        ORVNetwork::orderDetail(model->orderNo),
        [self](const ResponseData<DepositOrderDetailModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code == CommonResponse::SuccessCode &&
                data.kind == ResponseData<DepositOrderDetailModel>::Kind::Model) {
                self->m_info = data.model;
                self->updateSteps();
                hidePageLoad(self);
                return;
            }
            showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
        });
}

void DepositAuditResultViewController::updateSteps()
{
    if (!m_info)
        return;
    m_steps.clear();
    for (const OfflineOrderRules::AuditStep &step :
         OfflineOrderRules::auditSteps(CommonOrderStatus::fromRawValue(m_info->orderStatus), m_info->expectReceiptTime))
        m_steps.push_back(AuditStepModel{step.image.isEmpty() ? QPixmap() : KitImage::named(step.image), step.title,
                                         step.content, step.status, Palette::text()});
    orv_table()->reloadData();

    auto *header = new QLabel;
    header->setObjectName(QStringLiteral("amountHeader"));
    header->setAlignment(Qt::AlignCenter);
    header->setTextFormat(Qt::RichText);
    header->setText(
        QStringLiteral("<span style=\"color:%1; font-size:24pt; font-weight:500\">USD </span>"
                       "<span style=\"color:%2; font-family:'%3'; font-size:24pt; font-weight:700\">%4</span>")
            .arg(Palette::text().name(), Palette::theme().name(), Fonts::din(24).family(),
                 m_info->orderRecharge.toHtmlEscaped()));
    header->resize(int(KitScreen::width()), 54);
    orv_table()->setTableHeaderView(header);
    orv_table()->setTableFooterView(new AuditInfoFooterView(m_info->auditRows(), std::nullopt));
}

TableViewCell *DepositAuditResultViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<AuditStepCell *>(table->dequeueReusableCell(QStringLiteral("AuditStepCell")));
    cell->configure(indexPath.row, m_steps);
    return cell;
}

double DepositAuditResultViewController::heightForRow(TableView *, IndexPath indexPath)
{
    const bool hasContent = indexPath.row < int(m_steps.size()) && !m_steps[size_t(indexPath.row)].content.isEmpty();
    return hasContent ? 70 : 54;
}

void DepositAuditResultViewController::backAction()
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    if (!model || model->fromRecorder)
        nav->popViewController(true);
    else
        nav->popToRootViewController(true);
}
