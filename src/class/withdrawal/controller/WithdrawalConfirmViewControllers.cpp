/*
 * Shows the payee's details and takes a withdrawal through calculation, confirmation and
 * submission. Confirm asks for the order's figures, the reply opens a popup with them, and the
 * popup's confirm button sends the order. A successful submission refreshes the account and opens
 * the audit page; two particular failure codes lead to an alert instead. The amount and channel
 * read at construction serve both requests, and the Epay and Zota pages supply their own rows and
 * edit forms.
 */
#include "WithdrawalConfirmViewControllers.h"

#include "WithdrawalAuditResultViewController.h"
#include "WithdrawalScreens.h"
#include "base/KitScreen.h"
#include "base/cell/setting/BaseTextContainerCell.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/BaseView.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "class/account/manager/AccountManager.h"
#include "class/withdrawal/beneficiary/controller/BeneficiaryForms.h"
#include "class/withdrawal/model/WithdrawalEpayTempInfo.h"
#include "class/withdrawal/model/WithdrawalInfoRows.h"
#include "class/withdrawal/view/WithdrawalInfoHeader.h"
#include "class/withdrawal/view/WithdrawalInfoSectionViews.h"
#include "extension/Decimal.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/config/RunInfo.h"

#include <QLabel>
#include <QPointer>

namespace {
// With either of these reply codes and a message, a submission leads to the alert that offers a
// deposit; see handleWithdrawalResult.
constexpr qint64 DepositFirstCode = 1003;
constexpr qint64 DepositFirstCode2 = 1004;
} // namespace

WithdrawalConfirmViewController::WithdrawalConfirmViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
    // The shared values are read here, so they must be filled in before the page is created. If
    // either is missing, the page still shows, but Confirm does nothing.
    const WithdrawalEpayTempInfo &temp = WithdrawalEpayTempInfo::shared();
    amount = temp.amount;
    channel = temp.channel;
}

void WithdrawalConfirmViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    // The rows are fetched once, as the view loads. Details assigned to the page later do not
    // reach the table by themselves.
    m_sections = infoRows();
    QVariantList rows;
    // The base's data list holds just the row count of each section, for example 3 and 5 for two
    // sections; the texts are read from m_sections.
    for (const auto &section : std::as_const(m_sections))
        rows.append(int(section.size()));
    setOrv_datas(rows);
    setupViews();
}

void WithdrawalConfirmViewController::setupViews()
{
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Withdrawal")));
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::lightBackground());
    table->registerCell<BaseTextContainerCell>();
    table->registerCell<WithdrawalInfoSectionHeader>();
    table->registerCell<WithdrawalInfoSectionFooter>();
    table->setRowHeight(44);
    auto *header = new WithdrawalInfoHeader;
    header->setObjectName(QStringLiteral("infoHeader"));
    QPointer<WithdrawalConfirmViewController> self(this);
    header->modifyInformation = [self] {
        if (self)
            self->modifyInformation();
    };
    table->setTableHeaderView(header);
    m_confirmButton = addBottomButton(localized(QStringLiteral("Btn_Confirm")), [self] {
        if (self)
            self->calculateOrder();
    });
    table->reloadData();
}

void WithdrawalConfirmViewController::modifyInformation()
{
    // The fallback for a page without an edit form; the Epay and Zota pages open theirs instead.
    WithdrawalScreens::showFormNotAvailable(this);
}

int WithdrawalConfirmViewController::numberOfRows(TableView *, int section)
{
    // An unknown section counts as empty, so the list is not indexed outside its range.
    return section >= 0 && section < m_sections.size() ? int(m_sections[section].size()) : 0;
}

TableViewCell *WithdrawalConfirmViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<BaseTextContainerCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextContainerCell")));
    // value() returns an empty entry for a missing section or row, and an empty string for a
    // missing key, so a gap in the data shows as a blank label.
    const QMap<QString, QString> row = m_sections.value(indexPath.section).value(indexPath.row);
    cell->titleLabel()->setText(row.value(QStringLiteral("title")));
    cell->contentLabel()->setText(row.value(QStringLiteral("value")));
    return cell;
}

QWidget *WithdrawalConfirmViewController::viewForHeader(TableView *table, int section)
{
    auto *header = static_cast<WithdrawalInfoSectionHeader *>(
        table->dequeueReusableHeaderFooterView(QStringLiteral("WithdrawalInfoSectionHeader")));
    // The first section gets the basic title and every later one shares the other title.
    if (header)
        header->titleLabel()->setText(localized(section == 0 ? QStringLiteral("WithDraw_Auth_Basic_Title")
                                                             : QStringLiteral("WithDraw_Auth_Other_Title")));
    return header;
}

QWidget *WithdrawalConfirmViewController::viewForFooter(TableView *table, int)
{
    return table->dequeueReusableHeaderFooterView(QStringLiteral("WithdrawalInfoSectionFooter"));
}

void WithdrawalConfirmViewController::calculateOrder()
{
    // Both values are dereferenced for the request below, so it cannot go out without them.
    if (!amount || !channel)
        return;
    // The button and the screen stay blocked while the request runs, so a second tap cannot start
    // another calculation. The reply lifts both blocks before looking at its outcome, which leaves
    // the page usable after a failure as well.
    m_confirmButton->setEnabled(false);
    ScreenLock::setLocked(this, true);
    QPointer<WithdrawalConfirmViewController> self(this);
    ORVNetworkProvider::request<WithdrawalCalculateModel>(
        ORVNetwork::calculateWithdrawalOrder(*amount, channel->id),
        [self](const ResponseData<WithdrawalCalculateModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            ScreenLock::setLocked(self, false);
            self->m_confirmButton->setEnabled(true);
            // The popup needs the calculated figures, so a success code without a model opens
            // nothing.
            if (code == CommonResponse::SuccessCode && data.kind == ResponseData<WithdrawalCalculateModel>::Kind::Model)
                self->showConfirmPopup(*data.model);
        });
}

// Builds the popup from two parts: a centred text with the amount, bank and card number, and below
// it a view with the fee, rate and received sum. Confirming in the popup calls submitWithdrawal,
// which uses the page's amount and channel, not the figures in result.
void WithdrawalConfirmViewController::showConfirmPopup(const WithdrawalCalculateModel &result)
{
    if (!amount)
        return;
    const QString amountCaption = localized(QStringLiteral("Card_Recharge_Amount"));
    const QString optionCaption = localized(QStringLiteral("Card_Recharge_Option"));
    // The text reads as caption, amount, blank line, caption, bank, and the card number in
    // brackets on the last line.
    const QString text = amountCaption + QLatin1Char('\n') + formatAmountAsCurrency(*amount) + QStringLiteral("\n\n") +
                         optionCaption + QLatin1Char('\n') + result.cardBank + QLatin1Char('\n') + QLatin1Char('(') +
                         result.cardNo + QLatin1Char(')');
    TextAttributes base;
    base.font = Fonts::system(14);
    base.foregroundColor = Palette::text();
    base.alignment = Qt::AlignCenter;
    base.lineSpacing = 3;
    base.breakAnyCharacter = true;
    AttributedString content(text, base);
    TextAttributes caption;
    caption.font = Fonts::system(16, QFont::Medium);
    caption.foregroundColor = Palette::subText();
    // The captions are styled by their position in the finished text, so the same strings must be
    // used to build the text and to search it. The first caption starts at 0.
    content.addAttributes(caption, int(text.indexOf(amountCaption)), int(amountCaption.size()));
    content.addAttributes(caption, int(text.indexOf(optionCaption)), int(optionCaption.size()));

    const double width = KitScreen::width();
    auto *extra = new BaseView;
    extra->setObjectName(QStringLiteral("orderFigures"));
    extra->setBackgroundColor(Palette::lightBackground());
    double y = 5;
    // Each call places a row at y and moves y down by 20. Starting from 5, three rows sit at 5, 25
    // and 45 and make the view 70 high; without the fee row it is 50 high.
    const auto addRow = [&](const QString &title, const QString &value) {
        auto *row = new HorizonalTitleValueView(title, value, true, Palette::text(), Palette::text(), Fonts::system(13),
                                                Fonts::system(13), 10, Qt::AlignLeft, Qt::AlignRight, std::nullopt,
                                                std::nullopt, extra);
        // The row is 30 narrower than the view that holds it, which leaves 15 on each side: on a
        // screen 390 wide, 310 within 340.
        row->setGeometry(15, int(y), int(width - 80), 20);
        y += 20;
    };
    // A fee that is zero, negative or not a number gets no row.
    const auto fee = Decimal::parse(result.fee);
    if (fee && *fee > Decimal(0))
        addRow(localized(QStringLiteral("Remit_Fee")), formatAmountAsCurrency(result.fee));
    // An actual amount of 100 with 92 EUR received reads "100USD=92EUR".
    addRow(localized(QStringLiteral("Card_Recharge_Rate")),
           result.withdrawActualMoney + QStringLiteral("USD=") + result.receiveMoney + result.receiveCurrency);
    addRow(localized(QStringLiteral("WithDraw_ActureReceived")), result.receiveMoney + result.receiveCurrency);
    extra->setFixedSize(int(width - 50), int(y + 5));

    QPointer<WithdrawalConfirmViewController> self(this);
    auto *popup =
        new AlertActionPopupExtraView(localized(QStringLiteral("WithDraw_Confirm_Title")), content, extra,
                                      {{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
                                       {localized(QStringLiteral("Btn_Confirm")), AlertActionType::sure, [self] {
                                            if (self)
                                                self->submitWithdrawal();
                                        }}});
    popup->setObjectName(QStringLiteral("confirmWithdrawalPopup"));
    popup->showInQueue();
}

void WithdrawalConfirmViewController::submitWithdrawal()
{
    if (!amount || !channel)
        return;
    // Blocked again for the submission, so that one confirmation cannot be followed by a second
    // while the order is under way. The release is in handleWithdrawalResult.
    m_confirmButton->setEnabled(false);
    ScreenLock::setLocked(this, true);
    QPointer<WithdrawalConfirmViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::withdrawal(*amount, channel->id),
        [self](const ResponseData<CommonResponse> &data, qint64 code, const QString &msg) {
            // Unlike the calculation's reply, this one is handled even when the page is gone: the
            // order may have gone through, and the account refresh and the audit page do not
            // depend on this page. That is why the handler takes the page as a pointer that may be
            // null.
            handleWithdrawalResult(self, code, msg, data.envelope);
        });
}

void WithdrawalConfirmViewController::handleWithdrawalResult(QPointer<WithdrawalConfirmViewController> page,
                                                             qint64 code, const QString &msg,
                                                             const CommonResponse &response)
{
    // The page counts only while it is still on its stack.
    WithdrawalConfirmViewController *still = page && page->navigationController() ? page.data() : nullptr;
    // Released ahead of both outcomes, and with page instead of still, so that a page that has
    // left its stack does not keep the lock from being lifted.
    ScreenLock::setLocked(page, false);
    if (code == CommonResponse::SuccessCode) {
        // Done before the reply's data is examined, so the account is refreshed even if no audit
        // page follows.
        if (AccountManager *accounts = AccountManager::shared())
            accounts->refresh();
        if (still)
            still->m_confirmButton->setEnabled(true);
        // The data must be a string, as it becomes the order number of the audit page. Any other
        // type ends here, with no page opened.
        if (!response.data.isString())
            return;
        // The audit page goes on whatever screen is on top when the answer comes.
        auto *audit = new WithdrawalAuditResultViewController;
        // Must be set before the push, since the audit page sends its request when its view loads.
        // The false marks it as opened after a submission, so its back item leads to the root.
        audit->model = WithdrawalAuditResultViewController::Model{response.data.toString(), false};
        ViewController *top = KeyWindow::topViewController();
        // There may be no top screen, or one outside a navigation stack. The audit page then has
        // no owner and is deleted.
        if (NavigationController *nav = top ? top->navigationController() : nullptr)
            nav->pushViewController(audit, true);
        else
            delete audit;
        return;
    }
    if (still)
        still->m_confirmButton->setEnabled(true);
    // An empty message would leave the alert without content, so it is not shown. Other failure
    // codes just unblock the page here.
    if ((code == DepositFirstCode || code == DepositFirstCode2) && !msg.isEmpty()) {
        auto *alert = new AlertActionPopupView(
            localized(QStringLiteral("Setting_Logout_Alert_Title")),
            AttributedString(msg, AlertActionPopupView::defaultContentAttributes()),
            {{localized(QStringLiteral("First_Deposit_Later")), AlertActionType::cancel, {}},
             {localized(QStringLiteral("First_Deposit_DepositNow")), AlertActionType::sure, [] {
                  // The hook may be unset, in which case the tap opens nothing.
                  if (const auto &open = WithdrawalScreens::hooks().openURL)
                      open(WithdrawalScreens::rechargeLink);
              }}});
        alert->setObjectName(QStringLiteral("depositFirstAlert"));
        alert->showInQueue();
    }
}

QList<QList<QMap<QString, QString>>> WithdrawalEpayInfoViewController::infoRows() const
{
    // Without info there are no sections, and the table stays empty below its header. The region
    // code is passed along because the rows are built for a region.
    return info ? WithdrawalInfoRows::of(*info, RunInfo::shared().region().code)
                : QList<QList<QMap<QString, QString>>>{};
}

QList<QList<QMap<QString, QString>>> WithdrawalZotaInfoViewController::infoRows() const
{
    return info ? info->infoRows(RunInfo::shared().region().code) : QList<QList<QMap<QString, QString>>>{};
}

void WithdrawalEpayInfoViewController::modifyInformation()
{
    // Reached through the table header's callback. The info is passed on as it stands, set or not,
    // so the form has to cope with both.
    BeneficiaryForms::openEpayForm(this, info, true);
}

void WithdrawalZotaInfoViewController::modifyInformation()
{
    BeneficiaryForms::openZotaForm(this, info, true);
}
