/*
 * Lets the user report a bank remittance: amount, account, name and time, plus the voucher from
 * the footer. The order object is the form's storage: loadRows fills gaps in it and shows it, the
 * fields write each edit back, and submit reads it. The time is chosen in a sheet, after which the
 * rows are loaded again. An accepted report stores the name and account number to fill in the next
 * form.
 */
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
// Used both for the row's text and for the time sent with the report. HH is the 24-hour clock with
// a leading zero, so seven past nine in the evening is written 21:07.
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm");
} // namespace

// Shows a date picker in an action sheet. Mode 0 offers the time, 1 the date and any other value
// both. valueChanged goes to the picker and confirm runs on the button, so the caller has to keep
// the last value itself between the two.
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
    // Presentation waits for the next turn of the event loop, after the tap that asked for it has
    // been handled. With alert as the timer's context the call is dropped if the sheet is deleted
    // first, and host covers the page being closed.
    QTimer::singleShot(0, alert, [host, sheet] {
        if (host && sheet)
            sheet->presentFrom(host);
    });
}

RemitUserInfoViewController::RemitUserInfoViewController(QWidget *parent)
    : OfflineReportPage(parent)
{}

void RemitUserInfoViewController::loadRows()
{
    if (!model || !model->remit)
        return;
    RemitDepositInfoModel &order = *model->remit;
    QString time = order.u_time;
    // userTime counts milliseconds since the epoch and is shown in local time; 0 means no time,
    // and the row stays empty. The text is also stored in the order, because submit sends u_time
    // and not userTime.
    if (time.isEmpty() && order.userTime > 0) {
        time = QDateTime::fromMSecsSinceEpoch(qint64(order.userTime)).toString(timeFormat);
        order.u_time = time;
    }
    // Suggestions are filled in just while the status is ORDER, and each one goes into an empty
    // entry, so text the user typed survives the reload after picking a time. With an order of 500
    // and no actual amount, the amount row starts at 500.
    if (order.remittanceStatus == QLatin1String("ORDER")) {
        const OfflineOrderRules::RemitterMemory::Entry remembered = OfflineOrderRules::RemitterMemory::read();
        if (order.userName.isEmpty())
            order.userName = remembered.name;
        if (order.userCardNo.isEmpty())
            order.userCardNo = remembered.cardNo;
        if (order.userActualMoney.isEmpty())
            order.userActualMoney = order.orderMoney;
    }
    QPointer<RemitUserInfoViewController> self(this);
    // Makes the edit callback for one text field of the order. It looks up the order at each edit
    // instead of keeping the reference from above, so it does nothing once the page or its order
    // is gone.
    const auto writer = [self](QString RemitDepositInfoModel::*field) {
        return [self, field](const QString &text) {
            if (self && self->model && self->model->remit)
                (*self->model->remit).*field = text;
        };
    };
    // The positions are a contract: submit maps missing entries to rows 0 to 2, and prepareCell
    // and didSelectRow treat row 3 as the time. The time row has no writer, as the picker sets
    // u_time.
    setRows({
        {order.userActualMoney, localized(QStringLiteral("Remit_UserInfo_AmountPlaceHolder")), order.currencyType,
         writer(&RemitDepositInfoModel::userActualMoney)},
        {order.userCardNo, localized(QStringLiteral("Remit_UserInfo_AccountPlaceHolder")), std::nullopt,
         writer(&RemitDepositInfoModel::userCardNo)},
        {order.userName, localized(QStringLiteral("Remit_UserInfo_NamePlaceHolder")), std::nullopt,
         writer(&RemitDepositInfoModel::userName)},
        {time, localized(QStringLiteral("Remit_UserInfo_TimePlaceHolder")), std::nullopt, {}},
    });
}

// On row 3 the field lets mouse events through, so the tap reaches the row and didSelectRow opens
// the sheet. Setting this once is enough, since each row keeps its cell.
void RemitUserInfoViewController::prepareCell(BaseHintOnBorderFieldCell *cell, int row)
{
    cell->setObjectName(QStringLiteral("remitField%1").arg(row));
    // The time is picked from a sheet, never typed.
    if (row == 3)
        cell->field()->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    // Shared by the two callbacks: the wheels overwrite it and the confirmation reads it. It
    // starts with the initial time, so confirming without turning a wheel still yields a value.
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
            // Loading the rows again is what brings the new time into the row, because setRows
            // copies the text.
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
        // The first missing entry is the one pointed out. Amount, account and name mark their rows
        // 0, 1 and 2; anything else, such as the voucher, becomes -1 and shakes the footer.
        showMissing(*missing == M::amount ? 0 : *missing == M::account ? 1 : *missing == M::name ? 2 : -1);
        return;
    }
    // Copied before the request, so what is remembered is exactly what was sent, even if the order
    // changes before the answer arrives. A failed report remembers nothing.
    const QString name = order.userName;
    const QString cardNo = order.userCardNo;
    sendReport(ORVNetwork::submitRemit(order.userActualMoney, order.userCardNo, order.userName, order.remittanceNo,
                                       order.pictureVoucher, QString(), order.u_time),
               [name, cardNo] { OfflineOrderRules::RemitterMemory::write(name, cardNo); });
}
