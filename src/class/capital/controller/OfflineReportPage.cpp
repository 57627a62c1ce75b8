/*
 * Runs the form in which a user reports an offline payment: field rows between a title and a
 * voucher footer, and a submit button. viewDidLoad builds the fixed parts and asks the subclass
 * for its rows, which come back through setRows. The subclass checks the entries in submit, points
 * at a gap with showMissing and passes the request to sendReport, which also decides where the
 * user goes next.
 */
#include "OfflineReportPage.h"

#include "DepositAuditResultViewController.h"
#include "base/KitScreen.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "class/capital/model/DepositInfoModel.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/capital/view/USDTUserInfoFooterView.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

OfflineReportPage::OfflineReportPage(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void OfflineReportPage::setupUI()
{
    BaseTableViewController::setupUI();
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(15, 18, 15, 18);
    column->addWidget(makeLabel(localized(sectionTitleKey()), Fonts::system(16, QFont::Medium), Palette::text()));
    // The header gets its size before the table takes it, with the height computed for the full
    // screen width so that a title wrapping onto more lines still fits.
    header->resize(int(KitScreen::width()), column->totalHeightForWidth(int(KitScreen::width())));
    orv_table()->setTableHeaderView(header);
}

void OfflineReportPage::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    // Has to precede loadFormRows, because cellForRow asks the table for this cell by its class
    // name.
    orv_table()->registerCell<BaseHintOnBorderFieldCell>();
    const std::shared_ptr<DepositInfoModel> order = reportedOrder();
    if (order) {
        auto *footer = new USDTUserInfoFooterView(order);
        footer->setupUI();
        orv_table()->setTableFooterView(footer);
    }
    QPointer<OfflineReportPage> self(this);
    m_submitButton = addBottomButton(localized(QStringLiteral("Btn_Submit")), [self] {
        if (self)
            self->submit();
    });
    if (order) {
        // The rule may return no value, and then the button keeps the state it was created with.
        if (const auto enabled = OfflineOrderRules::submitEnabled(order->remittanceStatus))
            m_submitButton->setEnabled(*enabled);
    }
    loadFormRows();
}

// Gives null for a negative row, a row past the end, and a row whose cell has not been created
// yet.
BaseHintOnBorderFieldCell *OfflineReportPage::fieldCell(int row) const
{
    return row >= 0 && size_t(row) < m_cells.size() ? m_cells[size_t(row)] : nullptr;
}

// Replaces the row contents but keeps the cells already made; the cell list grows when needed and
// never shrinks.
void OfflineReportPage::setRows(std::vector<BaseFieldCellModel> rows)
{
    m_rows = std::move(rows);
    if (m_cells.size() < m_rows.size())
        m_cells.resize(m_rows.size(), nullptr);
    // The list holds nothing but row numbers, 0 to 3 for four rows. The contents are read from
    // m_rows, which is why that is filled first.
    QVariantList datas;
    for (int row = 0; row < int(m_rows.size()); ++row)
        datas.append(row);
    setOrv_datas(datas);
    updateEmptyView();
    orv_table()->reloadData();
}

TableViewCell *OfflineReportPage::cellForRow(TableView *table, IndexPath indexPath)
{
    const size_t row = size_t(indexPath.row);
    // A reference to the slot, so the new cell is stored for later calls. Every row keeps its own
    // cell: what prepareCell sets for one row cannot turn up on another, and fieldCell can find it
    // again.
    BaseHintOnBorderFieldCell *&cell = m_cells[row];
    if (!cell) {
        cell = static_cast<BaseHintOnBorderFieldCell *>(
            table->dequeueReusableCell(QStringLiteral("BaseHintOnBorderFieldCell")));
        prepareCell(cell, int(row));
    }
    // Runs on every call, not just for a new cell, so that a reload shows the changed values.
    cell->setModel(m_rows[row]);
    return cell;
}

// A row of -1 stands for an entry without a field. It finds no cell, so the footer shakes instead.
void OfflineReportPage::showMissing(int row)
{
    if (BaseHintOnBorderFieldCell *cell = fieldCell(row))
        cell->showError(QString());
    else if (QWidget *footer = orv_table()->tableFooterView())
        shake(footer, 5);
}

void OfflineReportPage::sendReport(const ORVNetwork &target, std::function<void()> sent)
{
    ScreenLock::setLocked(this, true);
    QPointer<OfflineReportPage> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        target, [self, sent](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            if (!self)
                return;
            ScreenLock::setLocked(self, false);
            if (code != CommonResponse::SuccessCode) {
                if (!message.isEmpty())
                    Toast::show(message, self, 2000, Toast::Position::center);
                return;
            }
            // Runs after the server has accepted the report and before any navigation, so its work
            // is done even when there is no navigation controller.
            if (sent)
                sent();
            NavigationController *nav = self->navigationController();
            if (!nav)
                return;
            // From the records, the page underneath is the order page, so one pop is enough.
            // Otherwise the audit page is pushed, and its false says that it was not reached from
            // the records.
            if (self->openedFromRecord()) {
                nav->popViewController(true);
                return;
            }
            auto *audit = new DepositAuditResultViewController;
            audit->model = DepositAuditResultViewController::Model{self->reportedOrder()->orderNo, false};
            nav->pushViewController(audit, true);
        });
}
