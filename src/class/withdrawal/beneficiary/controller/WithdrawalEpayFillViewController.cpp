/*
 * Runs the Epay beneficiary form from loading to saving. Two lists are fetched side by side, and
 * once both requests have ended the rows are built on info, the record being edited, which is
 * prefilled when none was given. Typed values and picker results are written both to that record
 * and to the row's text; the verification code is held apart in m_code. submit() checks the
 * record, sends a copy of it and, on success, moves on to a page showing that same copy.
 */
#include "WithdrawalEpayFillViewController.h"

#include "WithdrawalSelectBankViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertController.h"
#include "base/view/picker/DatePickerViewController.h"
#include "class/account/manager/AccountManager.h"
#include "class/withdrawal/controller/WithdrawalConfirmViewControllers.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/config/RunInfo.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace {
const QString dateFormat = QStringLiteral("yyyy-MM-dd");
}

WithdrawalEpayFillViewController::WithdrawalEpayFillViewController(QWidget *parent)
    : WithdrawalFillFormViewController(parent)
{}

QString WithdrawalEpayFillViewController::region() const
{
    return RunInfo::shared().region().code;
}

void WithdrawalEpayFillViewController::viewDidLoad()
{
    WithdrawalFillFormViewController::viewDidLoad();
    setupForm(localized(QStringLiteral("WithDraw_Auth_Title")));
    // Must be settled before loadData(): buildRows() fills info for a first entry too, and after
    // that a new record could no longer be told from an existing one.
    m_isUpdate = info.has_value();
    loadData();
}

void WithdrawalEpayFillViewController::loadData()
{
    showLoading();
    // Numbers each load, so that when loads overlap only the newest one hides the loading state
    // and builds the rows.
    const int generation = ++m_loadGeneration;
    struct Join
    {
        // One for each request below. Both callbacks call done() on success and on failure alike;
        // a further request needs a higher count, or the rows would be built too early.
        int pending = 2;
    };
    auto join = std::make_shared<Join>();
    QPointer<WithdrawalEpayFillViewController> self(this);
    const auto done = [self, join, generation] {
        // The count goes down first, whatever the other tests say. For the two replies it runs 2,
        // 1, 0, and only the second reply gets past this line, provided the page still exists and
        // no newer load has started.
        if (--join->pending > 0 || !self || generation != self->m_loadGeneration)
            return;
        // A list that did not come stays empty; the form is built all the same.
        self->hideLoading();
        self->buildRows();
    };
    ORVNetworkProvider::request<WithdrawalZotaAccountTypeModel>(
        ORVNetwork::epayCardAccountType(),
        [self, done](const ResponseData<WithdrawalZotaAccountTypeModel> &data, qint64 code, const QString &) {
            const bool ok = code == CommonResponse::SuccessCode &&
                            data.kind == ResponseData<WithdrawalZotaAccountTypeModel>::Kind::List;
            if (self)
                self->m_accountTypes = ok ? data.list : QList<WithdrawalZotaAccountTypeModel>();
            done();
        });
    ORVNetworkProvider::request<DocumentTypeModel>(
        ORVNetwork::docuementType(),
        [self, done](const ResponseData<DocumentTypeModel> &data, qint64 code, const QString &) {
            const bool ok =
                code == CommonResponse::SuccessCode && data.kind == ResponseData<DocumentTypeModel>::Kind::List;
            if (self)
                self->m_documentTypes = ok ? data.list : QList<DocumentTypeModel>();
            done();
        });
}

void WithdrawalEpayFillViewController::buildRows()
{
    // An existing record is left as it is. Only a missing one is prefilled, and that needs
    // m_documentTypes, which is why the rows wait for the lists.
    if (!info) {
        const auto &openInfo = AccountManager::shared()->openInfo();
        // Without the open-account information a first entry has nothing to start from: no rows.
        if (!openInfo)
            return;
        info = BeneficiaryFormRules::firstEntry(*openInfo, m_documentTypes);
    }
    QPointer<WithdrawalEpayFillViewController> self(this);
    setSections(
        BeneficiaryFormRules::epaySections(region()),
        [this](WithdrawalEpayType type) { return BeneficiaryFormRules::epayText(*info, type, m_code); },
        [self](WithdrawalEpayType type, const QString &text) {
            if (self)
                self->valueChanged(type, text);
        },
        [this](WithdrawalEpayType type) { return selectActionOf(type); });
}

// Stores a typed value. The code is not part of the record: it goes to m_code and is passed
// separately to the check and to the request.
void WithdrawalEpayFillViewController::valueChanged(WithdrawalEpayType type, const QString &text)
{
    if (type == WithdrawalEpayType::code)
        m_code = text;
    else if (info)
        BeneficiaryFormRules::setEpayText(*info, type, text);
    setRowText(type, text);
}

// Gives the action for rows whose value is picked from a sheet or a page; other types get an empty
// function. The actions hold a guarded pointer, so one that outlives the page does nothing.
std::function<void()> WithdrawalEpayFillViewController::selectActionOf(WithdrawalEpayType type)
{
    QPointer<WithdrawalEpayFillViewController> self(this);
    switch (type) {
    case WithdrawalEpayType::issueDate:
    case WithdrawalEpayType::expireDate:
        return [self, type] {
            if (self)
                self->showIdDatePicker(type);
        };
    case WithdrawalEpayType::birth:
        return [self] {
            if (self)
                self->showBirthPicker();
        };
    case WithdrawalEpayType::bank:
        return [self] {
            if (self)
                self->showBankPicker();
        };
    case WithdrawalEpayType::accountType:
        return [self] {
            if (self)
                self->showAccountTypeSheet();
        };
    default:
        return {};
    }
}

void WithdrawalEpayFillViewController::showIdDatePicker(WithdrawalEpayType type)
{
    const QString title =
        localized(type == WithdrawalEpayType::issueDate ? QStringLiteral("WithDraw_Auth_Basic_IDIssureDate")
                                                        : QStringLiteral("WithDraw_Auth_Basic_IDExpireDate"));
    // Only a date the user turned the wheels to counts; the first date the picker reports is its own.
    auto chosen = std::make_shared<std::optional<QDate>>();
    // Stays false while the picker is being constructed, so a date reported during that time is
    // ignored. Both flags are shared pointers because the callbacks run after this method has
    // returned.
    auto armed = std::make_shared<bool>(false);
    auto *picker = new DatePickerViewController(DatePickerViewController::Mode::date, std::nullopt, std::nullopt,
                                                std::nullopt, [chosen, armed](const QDateTime &date) {
                                                    if (*armed)
                                                        *chosen = date.date();
                                                });
    *armed = true;
    picker->setObjectName(QStringLiteral("idDatePicker"));
    AlertController *alert = AlertController::make(AlertController::Style::ActionSheet, this, title, QString());
    alert->setContentViewController(picker, DatePickerViewController::preferredContentHeight);
    QPointer<WithdrawalEpayFillViewController> self(this);
    alert->addAction(CommonAlertActionModel{localized(QStringLiteral("Btn_Confirm")),
                                            CommonAlertActionModel::Style::Default,
                                            [self, chosen, type](const CommonAlertActionModel &) {
                                                // Confirming without having turned the wheels leaves
                                                // chosen empty, and the stored date stays untouched.
                                                if (!self || !*chosen || !self->info)
                                                    return;
                                                // The record holds dates as text: 5 March 2031
                                                // becomes 2031-03-05.
                                                const QString text = chosen->value().toString(dateFormat);
                                                if (type == WithdrawalEpayType::issueDate)
                                                    self->info->issueDate = text;
                                                else
                                                    self->info->expireDate = text;
                                                // The record is updated first, then the row's text,
                                                // and the row is reloaded last, when both already
                                                // hold the new value. The other pickers keep the
                                                // same order.
                                                self->setRowText(type, text);
                                                self->reloadRow(type);
                                            }});
    alert->presentFrom(this);
}

void WithdrawalEpayFillViewController::showBirthPicker()
{
    // Takes the focus from an input of this page before the sheet opens; a focused widget
    // elsewhere is left alone.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    if (!info)
        return;
    std::optional<QDateTime> preset;
    // Only a stored date that parses is used as the picker's start. An empty or malformed one
    // leaves preset empty.
    const QDate stored = QDate::fromString(info->birthdayDate, dateFormat);
    if (!info->birthdayDate.isEmpty() && stored.isValid())
        preset = stored.startOfDay();
    // Starts from the stored text, unlike the ID dates, which start from nothing. Confirming
    // without turning the wheels therefore writes the same text back: 1990-07-15 stays 1990-07-15,
    // and an empty birthday stays empty.
    auto remembered = std::make_shared<QString>(info->birthdayDate);
    auto armed = std::make_shared<bool>(false);
    auto *picker = new DatePickerViewController(DatePickerViewController::Mode::date, preset, std::nullopt,
                                                std::nullopt, [remembered, armed](const QDateTime &date) {
                                                    if (*armed)
                                                        *remembered = date.date().toString(dateFormat);
                                                });
    *armed = true;
    picker->setObjectName(QStringLiteral("birthPicker"));
    AlertController *alert =
        AlertController::make(AlertController::Style::ActionSheet, this,
                              localized(QStringLiteral("WithDraw_Auth_Other_BirthDay")), QString());
    alert->setContentViewController(picker, DatePickerViewController::preferredContentHeight);
    QPointer<WithdrawalEpayFillViewController> self(this);
    alert->addAction(CommonAlertActionModel{localized(QStringLiteral("Btn_Confirm")),
                                            CommonAlertActionModel::Style::Default,
                                            [self, remembered](const CommonAlertActionModel &) {
                                                if (!self || !self->info)
                                                    return;
                                                self->info->birthdayDate = *remembered;
                                                self->setRowText(WithdrawalEpayType::birth, *remembered);
                                                self->reloadRow(WithdrawalEpayType::birth);
                                            }});
    alert->presentFrom(this);
}

void WithdrawalEpayFillViewController::showBankPicker()
{
    ViewController *top = KeyWindow::topViewController();
    // The top page's navigation controller is preferred, and this page's own is used only when
    // there is no top page. If the top page has none, the picker does not open.
    NavigationController *nav = top ? top->navigationController() : navigationController();
    if (!nav)
        return;
    auto *picker = new WithdrawalSelectBankViewController;
    // Set, like selectBlock below, before the push, so the picker is fully configured when it
    // appears.
    picker->isEpay = true;
    QPointer<WithdrawalEpayFillViewController> self(this);
    picker->selectBlock = [self](const BankListModel &bank) {
        if (!self || !self->info)
            return;
        // Id and name are replaced together, so the bank shown in the row is the one in the
        // record.
        self->info->bankId = bank.bankId;
        self->info->cardBank = bank.bankName;
        self->setRowText(WithdrawalEpayType::bank, bank.bankName);
        self->reloadRow(WithdrawalEpayType::bank);
    };
    nav->pushViewController(picker, true);
}

void WithdrawalEpayFillViewController::showAccountTypeSheet()
{
    AlertController *sheet =
        AlertController::make(AlertController::Style::ActionSheet, this,
                              localized(QStringLiteral("Withdrawal_Bank_Account_Type_Title")), QString());
    QPointer<WithdrawalEpayFillViewController> self(this);
    // One action for each loaded type. If that list did not come, the sheet offers only Cancel.
    // Each action holds its own copy of the type, so a later load that replaces m_accountTypes
    // does not affect an open sheet.
    for (const WithdrawalZotaAccountTypeModel &type : std::as_const(m_accountTypes)) {
        sheet->addAction(CommonAlertActionModel{
            type.accountTypeDesc, CommonAlertActionModel::Style::Default, [self, type](const CommonAlertActionModel &) {
                if (!self || !self->info)
                    return;
                self->info->accountType = type.accountType;
                self->info->accountTypeDesc = type.accountTypeDesc;
                self->setRowText(WithdrawalEpayType::accountType, type.accountTypeDesc);
                self->reloadRow(WithdrawalEpayType::accountType);
            }});
    }
    sheet->addAction(
        CommonAlertActionModel{localized(QStringLiteral("Btn_Cancel")), CommonAlertActionModel::Style::Cancel, {}});
    sheet->presentFrom(this);
}

// Returns nothing while there is no record, which differs from a record whose gender is empty.
std::optional<QString> WithdrawalEpayFillViewController::recordGender() const
{
    return info ? std::optional<QString>(info->gender) : std::nullopt;
}

void WithdrawalEpayFillViewController::genderChanged(const QString &gender)
{
    if (info)
        info->gender = gender;
}

// Reports one problem at a time: the first missing field for the current region, with the code
// checked along with the record. Without a record it fails without showing a field error.
bool WithdrawalEpayFillViewController::validate()
{
    if (!info)
        return false;
    if (const auto missing = BeneficiaryFormRules::epayFirstMissing(*info, m_code, region())) {
        showFieldError(*missing);
        return false;
    }
    return true;
}

void WithdrawalEpayFillViewController::submit()
{
    if (!validate() || !info)
        return;
    setBusy(true);
    // The same copy goes into the request and on to the next page, so edits made while the request
    // is running cannot make that page differ from what was sent.
    const WithdrawalInfoModel sent = *info;
    QPointer<WithdrawalEpayFillViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::addOrUpdateWithdrawalAccount(sent, m_code, m_isUpdate),
        [self, sent](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            if (self)
                self->handleSubmitResult(code, sent);
        });
}

// The busy state ends first, on success and on failure, so that after a failed attempt the form
// can be used again. Only the code decides; the next page is filled from the sent record, not from
// the reply.
void WithdrawalEpayFillViewController::handleSubmitResult(qint64 code, const WithdrawalInfoModel &sent)
{
    setBusy(false);
    if (code != CommonResponse::SuccessCode)
        return; // the request layer showed the server's message; everything typed stays
    auto *page = new WithdrawalEpayInfoViewController;
    page->info = sent;
    leaveFor(page);
}
