#include "WithdrawalAuditResultViewController.h"

#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "class/withdrawal/model/WithdrawalAuditPlan.h"
#include "class/withdrawal/view/AuditInfoFooterView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/loading/view/PageLoadView.h"

#include <QLabel>
#include <QPointer>

namespace {
AttributedString tipText(const QString &text, const QColor &color)
{
    TextAttributes attributes;
    attributes.font = Fonts::system(12);
    attributes.foregroundColor = color;
    return AttributedString(text, attributes);
}
} // namespace

WithdrawalAuditResultViewController::WithdrawalAuditResultViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void WithdrawalAuditResultViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Audit_Title")));
    auto *back = new KitButton;
    back->setObjectName(QStringLiteral("backItem"));
    back->setImage(KitImage::named(QStringLiteral("icon_back")));
    back->setFixedSize(44, 44);
    QPointer<WithdrawalAuditResultViewController> self(this);
    back->addTapAction([self](KitButton *) {
        if (self)
            self->backAction();
    });
    navigationItem()->setLeftBarButtonItem(back);
    TableView *table = orv_table();
    table->registerCell<AuditStepCell>();
    m_submitButton = addBottomButton(localized(QStringLiteral("Audit_BackToPlatform")), [self] {
        if (self)
            self->backToPlatform();
    });
    loadData();
}

void WithdrawalAuditResultViewController::loadData()
{
    if (!model)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<WithdrawalAuditResultViewController> self(this);
    ORVNetworkProvider::request<WithdrawalRecordsModel>(
        ORVNetwork::withdrawalRecordDetail(model->orderNo),
        [self](const ResponseData<WithdrawalRecordsModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code == CommonResponse::SuccessCode && data.kind == ResponseData<WithdrawalRecordsModel>::Kind::Model) {
                self->m_info = data.model;
                self->updateUI();
                hidePageLoad(self);
                return;
            }
            // A failed load is not the end of the page: the user can ask again.
            PageLoadConfig failed = PageLoadConfig::networkError([self] {
                if (self)
                    self->loadData();
            });
            failed.buttonTitle = localized(QStringLiteral("Btn_Retry"));
            showPageLoad(self, failed, Palette::background());
        });
}

void WithdrawalAuditResultViewController::updateUI()
{
    const WithdrawalAuditPlan plan = WithdrawalAuditPlan::make(CommonOrderStatus::fromRawValue(m_info->status));
    m_steps.clear();
    for (const WithdrawalAuditPlan::Step &step : plan.steps)
        m_steps.push_back(AuditStepModel{step.image.isEmpty() ? QPixmap() : KitImage::named(step.image), step.title,
                                         step.content, step.status, Palette::text()});
    orv_table()->reloadData();

    auto *header = new QLabel;
    header->setObjectName(QStringLiteral("amountHeader"));
    header->setAlignment(Qt::AlignCenter);
    header->setTextFormat(Qt::RichText);
    const QFont din = Fonts::din(24);
    header->setText(
        QStringLiteral("<span style=\"color:%1; font-size:24pt; font-weight:500\">USD </span>"
                       "<span style=\"color:%2; font-family:'%3'; font-size:24pt; font-weight:700\">%4</span>")
            .arg(Palette::text().name(), Palette::theme().name(), din.family(),
                 m_info->withdrawActualMoney.toHtmlEscaped()));
    header->resize(int(KitScreen::width()), 54);
    orv_table()->setTableHeaderView(header);

    std::optional<AttributedString> tip;
    const QString arrival = WithdrawalAuditPlan::expectedArrivalText();
    switch (plan.tip) {
    case WithdrawalAuditPlan::Tip::none:
        break;
    case WithdrawalAuditPlan::Tip::dealing:
        tip = tipText(localized(QStringLiteral("WithDraw_Dealing_Remark")).replace(QStringLiteral("%@"), arrival),
                      Palette::subText());
        break;
    case WithdrawalAuditPlan::Tip::failed:
        tip = tipText(localized(QStringLiteral("WithDraw_Failed_Refunded_Remark")), Palette::subText());
        if (!m_info->failReason.isEmpty())
            tip->append(tipText(QStringLiteral("\n") + m_info->failReason, Palette::red()));
        break;
    case WithdrawalAuditPlan::Tip::refunded:
        tip = tipText(m_info->failReason, Palette::red());
        break;
    }
    orv_table()->setTableFooterView(new AuditInfoFooterView(m_info->auditRows(), tip));
}

TableViewCell *WithdrawalAuditResultViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<AuditStepCell *>(table->dequeueReusableCell(QStringLiteral("AuditStepCell")));
    cell->configure(indexPath.row, m_steps);
    return cell;
}

double WithdrawalAuditResultViewController::heightForRow(TableView *, IndexPath indexPath)
{
    const bool hasContent = indexPath.row < int(m_steps.size()) && !m_steps[size_t(indexPath.row)].content.isEmpty();
    return hasContent ? 70 : 54;
}

void WithdrawalAuditResultViewController::backAction()
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    if (!model || model->fromRecord)
        nav->popViewController(true);
    else
        nav->popToRootViewController(true);
}

void WithdrawalAuditResultViewController::backToPlatform()
{
    if (NavigationController *nav = navigationController())
        nav->popToRootViewController(true);
}
