#include "RemitUserInfoViewController.h"

#include "DepositAuditResultViewController.h"
#include "base/KitScreen.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertController.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/picker/DatePickerViewController.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/capital/view/USDTUserInfoFooterView.h"
#include "class/login/UserSession.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

QString currentUserId()
{
    const auto user = UserSession::shared().user();
    return user ? user->id : QString();
}
} // namespace

void showDatePickerAlert(QWidget *from, const QString &title, int mode, std::optional<QDateTime> date,
                         std::optional<QDateTime> minimumDate, std::optional<QDateTime> maximumDate,
                         std::function<void(const QDateTime &)> valueChanged, std::function<void()> confirm)
{
    const auto wheels = mode == 0   ? DatePickerViewController::Mode::time
                        : mode == 1 ? DatePickerViewController::Mode::date
                                    : DatePickerViewController::Mode::dateAndTime;
    auto *picker = new DatePickerViewController(wheels, date, minimumDate, maximumDate, std::move(valueChanged));
    picker->setObjectName(QStringLiteral("datePicker"));
    AlertController *alert = AlertController::make(AlertController::Style::ActionSheet, from, title, QString());
    alert->setObjectName(QStringLiteral("datePickerAlert"));
    alert->setContentViewController(picker, DatePickerViewController::preferredContentHeight);
    alert->addAction(CommonAlertActionModel{localized(QStringLiteral("Btn_Confirm")),
                                            CommonAlertActionModel::Style::Default,
                                            [confirm = std::move(confirm)](const CommonAlertActionModel &) {
                                                if (confirm)
                                                    confirm();
                                            }});
    QPointer<QWidget> host(from);
    QPointer<AlertController> sheet(alert);
    QTimer::singleShot(0, alert, [host, sheet] {
        if (host && sheet)
            sheet->presentFrom(host);
    });
}

RemitUserInfoViewController::RemitUserInfoViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void RemitUserInfoViewController::setupUI()
{
    BaseTableViewController::setupUI();
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(15, 18, 15, 18);
    column->addWidget(makeLabel(localized(QStringLiteral("Remit_Input_SectionTitle")), Fonts::system(16, QFont::Medium),
                                Palette::text()));
    header->resize(int(KitScreen::width()), column->totalHeightForWidth(int(KitScreen::width())));
    orv_table()->setTableHeaderView(header);
}

void RemitUserInfoViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    orv_table()->registerCell<BaseHintOnBorderFieldCell>();
    if (model && model->remit) {
        auto *footer = new USDTUserInfoFooterView(model->remit);
        footer->setupUI();
        orv_table()->setTableFooterView(footer);
    }
    QPointer<RemitUserInfoViewController> self(this);
    m_submitButton = addBottomButton(localized(QStringLiteral("Btn_Submit")), [self] {
        if (self)
            self->submit();
    });
    if (model && model->remit) {
        if (const auto enabled = OfflineOrderRules::submitEnabled(model->remit->remittanceStatus))
            m_submitButton->setEnabled(*enabled);
    }
    loadRows();
}

void RemitUserInfoViewController::loadRows()
{
    if (!model || !model->remit)
        return;
    RemitDepositInfoModel &order = *model->remit;
    QString time = order.u_time;
    if (time.isEmpty() && order.userTime > 0) {
        time = QDateTime::fromMSecsSinceEpoch(qint64(order.userTime)).toString(timeFormat);
        order.u_time = time;
    }
    if (order.remittanceStatus == QLatin1String("ORDER")) {
        const OfflineOrderRules::RemitterMemory::Entry remembered =
            OfflineOrderRules::RemitterMemory::read(currentUserId());
        if (order.userName.isEmpty())
            order.userName = remembered.name;
        if (order.userCardNo.isEmpty())
            order.userCardNo = remembered.cardNo;
        if (order.userActualMoney.isEmpty())
            order.userActualMoney = order.orderMoney;
    }
    QPointer<RemitUserInfoViewController> self(this);
    const auto writer = [self](QString RemitDepositInfoModel::*field) {
        return [self, field](const QString &text) {
            if (self && self->model && self->model->remit)
                (*self->model->remit).*field = text;
        };
    };
    m_rows = {
        {order.userActualMoney, localized(QStringLiteral("Remit_UserInfo_AmountPlaceHolder")), order.currencyType,
         writer(&RemitDepositInfoModel::userActualMoney)},
        {order.userCardNo, localized(QStringLiteral("Remit_UserInfo_AccountPlaceHolder")), std::nullopt,
         writer(&RemitDepositInfoModel::userCardNo)},
        {order.userName, localized(QStringLiteral("Remit_UserInfo_NamePlaceHolder")), std::nullopt,
         writer(&RemitDepositInfoModel::userName)},
        {time, localized(QStringLiteral("Remit_UserInfo_TimePlaceHolder")), std::nullopt, {}},
    };
    setOrv_datas({0, 1, 2, 3});
    updateEmptyView();
    orv_table()->reloadData();
}

int RemitUserInfoViewController::numberOfRows(TableView *, int)
{
    return int(m_rows.size());
}

TableViewCell *RemitUserInfoViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const size_t row = size_t(indexPath.row);
    BaseHintOnBorderFieldCell *&cell = m_cells[row];
    if (!cell) {
        cell = static_cast<BaseHintOnBorderFieldCell *>(
            table->dequeueReusableCell(QStringLiteral("BaseHintOnBorderFieldCell")));
        cell->setObjectName(QStringLiteral("remitField%1").arg(row));
        if (row == 3)
            cell->field()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    cell->setModel(m_rows[row]);
    return cell;
}

void RemitUserInfoViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    if (indexPath.row == 3)
        pickRemittanceTime();
}

void RemitUserInfoViewController::pickRemittanceTime()
{
    if (!model || !model->remit)
        return;
    RemitDepositInfoModel &order = *model->remit;
    const QDateTime initial =
        order.userTime > 0 ? QDateTime::fromMSecsSinceEpoch(qint64(order.userTime)) : QDateTime::currentDateTime();
    auto picked = std::make_shared<QString>(initial.toString(timeFormat));
    order.u_time = *picked;
    QPointer<RemitUserInfoViewController> self(this);
    showDatePickerAlert(
        this, localized(QStringLiteral("Remit_UserInfo_TimePlaceHolder")), 2, initial, std::nullopt, std::nullopt,
        [picked](const QDateTime &date) { *picked = date.toString(timeFormat); },
        [self, picked] {
            if (!self || !self->model || !self->model->remit)
                return;
            self->model->remit->u_time = *picked;
            self->loadRows();
        });
}

void RemitUserInfoViewController::submit()
{
    if (!model || !model->remit)
        return;
    const RemitDepositInfoModel &order = *model->remit;
    using M = OfflineOrderRules::Missing;
    if (const auto missing = OfflineOrderRules::firstMissingRemit(order)) {
        const int row = *missing == M::amount ? 0 : *missing == M::account ? 1 : *missing == M::name ? 2 : -1;
        if (row >= 0 && m_cells[size_t(row)])
            m_cells[size_t(row)]->showError(QString());
        else if (QWidget *footer = orv_table()->tableFooterView())
            shake(footer, 5);
        return;
    }
    WithdrawalScreens::setBusy(this, true);
    QPointer<RemitUserInfoViewController> self(this);
    const QString name = order.userName;
    const QString cardNo = order.userCardNo;
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::submitRemit(order.userActualMoney, order.userCardNo, order.userName, order.remittanceNo,
                                order.pictureVoucher, QString(), order.u_time),
        [self, name, cardNo](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            if (!self)
                return;
            WithdrawalScreens::setBusy(self, false);
            if (code != CommonResponse::SuccessCode) {
                if (!message.isEmpty())
                    Toast::show(message, self, 2000, Toast::Position::center);
                return;
            }
            OfflineOrderRules::RemitterMemory::write(currentUserId(), name, cardNo);
            NavigationController *nav = self->navigationController();
            if (!nav)
                return;
            if (self->model->isFromRecord) {
                nav->popViewController(true);
                return;
            }
            auto *audit = new DepositAuditResultViewController;
            audit->model = DepositAuditResultViewController::Model{self->model->remit->orderNo, false};
            nav->pushViewController(audit, true);
        });
}
