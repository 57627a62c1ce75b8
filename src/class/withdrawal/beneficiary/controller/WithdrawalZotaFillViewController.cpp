/*
 * Fills in, checks and sends the bank account for a Zota withdrawal. Typed text, the chosen bank
 * and the chosen account type are stored in info, and the SMS code in m_code; the row models are
 * kept in step for display, while the check and the request read only the stored values. In a
 * region that needs an account type the rows are built after the types have loaded, elsewhere at
 * once. A successful submit puts the info page in the form's place.
 */
#include "WithdrawalZotaFillViewController.h"

#include "WithdrawalSelectBankViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/view/Toast.h"
#include "class/withdrawal/controller/WithdrawalConfirmViewControllers.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/config/RunInfo.h"
#include "tool/session/UserSession.h"

#include <QPointer>

// The region is read once here, so the rows shown and the fields checked on submit follow the same
// rules for the life of the form.
WithdrawalZotaFillViewController::WithdrawalZotaFillViewController(QWidget *parent)
    : WithdrawalFillFormViewController(parent)
    , m_regionCode(RunInfo::shared().region().code)
{}

void WithdrawalZotaFillViewController::viewDidLoad()
{
    WithdrawalFillFormViewController::viewDidLoad();
    setupForm(localized(QStringLiteral("Capital_Withdrawal")));
    // Has to follow setupForm, because it may build the rows at once and they need the collection.
    prepareInfo();
}

// Whether info is already set decides between update and add, so the opener has to set it before
// the view loads.
void WithdrawalZotaFillViewController::prepareInfo()
{
    if (info) {
        m_isUpdate = true;
    } else {
        // From here on info has a value in both cases, so m_isUpdate is the only thing that still
        // tells them apart.
        info = WithdrawalZotaInfoModel{};
        if (const auto user = UserSession::shared().user())
            info->name = user->name;
    }
    if (BeneficiaryFormRules::zotaNeedsAccountType(m_regionCode))
        loadAccountTypes();
    else
        reloadRows();
}

void WithdrawalZotaFillViewController::loadAccountTypes()
{
    showLoading();
    QPointer<WithdrawalZotaFillViewController> self(this);
    ORVNetworkProvider::request<WithdrawalZotaAccountTypeModel>(
        ORVNetwork::zotaCardAccountType(),
        [self](const ResponseData<WithdrawalZotaAccountTypeModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // Comes before the check, so that the loading state is gone before the error state is
            // shown.
            self->hideLoading();
            if (code != CommonResponse::SuccessCode ||
                data.kind != ResponseData<WithdrawalZotaAccountTypeModel>::Kind::List) {
                // Without the account types a Japanese account cannot be described: the screen stays so.
                self->showLoadFailed();
                return;
            }
            self->m_accountTypes = data.list;
            self->reloadRows();
        });
}

// Builds the rows from the stored values, so text entered earlier would survive a rebuild.
void WithdrawalZotaFillViewController::reloadRows()
{
    if (!info)
        return;
    QPointer<WithdrawalZotaFillViewController> self(this);
    setSections(
        BeneficiaryFormRules::zotaSections(m_regionCode),
        [this](WithdrawalEpayType type) { return BeneficiaryFormRules::zotaText(*info, type, m_code); },
        [self](WithdrawalEpayType type, const QString &text) {
            if (self)
                self->valueChanged(type, text);
        },
        [self](WithdrawalEpayType type) -> std::function<void()> {
            if (type == WithdrawalEpayType::accountType)
                return [self] {
                    if (self)
                        self->showAccountTypeSheet();
                };
            if (type == WithdrawalEpayType::bank)
                return [self] {
                    if (self)
                        self->showBankPicker();
                };
            // The other rows get no tap action.
            return {};
        });
}

// The code is kept apart because it belongs to the request and not to the account record. The cell
// is not reloaded, as the text has just come from it.
void WithdrawalZotaFillViewController::valueChanged(WithdrawalEpayType type, const QString &text)
{
    if (type == WithdrawalEpayType::code)
        m_code = text;
    else if (info)
        BeneficiaryFormRules::setZotaText(*info, type, text);
    setRowText(type, text);
}

void WithdrawalZotaFillViewController::showAccountTypeSheet()
{
    // Without loaded types there is nothing to choose from, so no sheet opens.
    if (m_accountTypes.isEmpty())
        return;
    auto *sheet = new TextSheetPopupView;
    sheet->setObjectName(QStringLiteral("accountTypeSheet"));
    sheet->title = localized(QStringLiteral("Withdrawal_Bank_Account_Type_Title"));
    QPointer<WithdrawalZotaFillViewController> self(this);
    for (const WithdrawalZotaAccountTypeModel &type : std::as_const(m_accountTypes)) {
        sheet->actions.push_back(BaseCellModel{type.accountTypeDesc,
                                               type.accountType,
                                               QString(),
                                               [self, type] {
                                                   // Each action holds its own copy of the type, so it
                                                   // does not depend on m_accountTypes once the sheet
                                                   // is open.
                                                   if (self)
                                                       self->selectAccountType(type);
                                               },
                                               {}});
    }
    sheet->setupUI();
    sheet->type = 1;
    sheet->showInQueue();
}

// The record keeps both parts: the type is what submit sends, the description is what the row
// shows.
void WithdrawalZotaFillViewController::selectAccountType(const WithdrawalZotaAccountTypeModel &type)
{
    if (!info)
        return;
    info->bankAccountType = type.accountType;
    info->bankAccountTypeDesc = type.accountTypeDesc;
    setRowText(WithdrawalEpayType::accountType, type.accountTypeDesc);
    reloadRow(WithdrawalEpayType::accountType);
}

// Prefers the stack of the topmost screen and falls back to the form's own. With neither, it
// returns before a picker is made.
void WithdrawalZotaFillViewController::showBankPicker()
{
    ViewController *top = KeyWindow::topViewController();
    NavigationController *nav =
        top && top->navigationController() ? top->navigationController() : navigationController();
    if (!nav)
        return;
    auto *picker = new WithdrawalSelectBankViewController;
    // Has to be set before the push, as the picker requests its list when its view loads.
    picker->isEpay = false;
    QPointer<WithdrawalZotaFillViewController> self(this);
    picker->selectBlock = [self](const BankListModel &bank) {
        if (self)
            self->selectBank(bank);
    };
    nav->pushViewController(picker, true);
}

void WithdrawalZotaFillViewController::selectBank(const BankListModel &bank)
{
    if (!info)
        return;
    // The list gives the id as text and the record keeps a number: "007" becomes 7 and is later
    // sent as "7", while text without leading digits becomes 0.
    info->bankId = BankSearch::leadingNumber(bank.bankId);
    info->bankName = bank.bankName;
    setRowText(WithdrawalEpayType::bank, bank.bankName);
    reloadRow(WithdrawalEpayType::bank);
}

// Stops at the first missing field and points at that one only, so several gaps are shown one
// submit at a time.
void WithdrawalZotaFillViewController::submit()
{
    if (!info)
        return;
    if (const auto missing = BeneficiaryFormRules::zotaFirstMissing(*info, m_code, m_regionCode)) {
        showFieldError(*missing);
        return;
    }
    // Locked only after the check, since the early returns above have nothing that would unlock
    // the form.
    setBusy(true);
    const WithdrawalZotaInfoModel &a = *info;
    const QString bankId = QString::number(a.bankId);
    // Both requests take the same values in the same order, and the flag only picks which one is
    // sent. The holder's name is not among them.
    const ORVNetwork target =
        m_isUpdate ? ORVNetwork::updateZotaWithdrawalBankCard(bankId, a.bankAccountNumber, m_code, a.bankAccountType,
                                                              a.bankBranch, a.bankRoutingNumber, a.nameInKatakana)
                   : ORVNetwork::addZotaWithdrawalBankCard(bankId, a.bankAccountNumber, m_code, a.bankAccountType,
                                                           a.bankBranch, a.bankRoutingNumber, a.nameInKatakana);
    QPointer<WithdrawalZotaFillViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        target, [self](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            if (self)
                self->handleSubmitResponse(code);
        });
}

void WithdrawalZotaFillViewController::handleSubmitResponse(qint64 code)
{
    // Unlocks before looking at the code, so that after a failure the form is usable again with
    // its input kept.
    setBusy(false);
    if (code != CommonResponse::SuccessCode || !info)
        return;
    auto *page = new WithdrawalZotaInfoViewController;
    // The page gets its data before it takes the form's place.
    page->info = *info;
    leaveFor(page);
}
