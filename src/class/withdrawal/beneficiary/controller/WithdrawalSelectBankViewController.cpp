/*
 * Loads the bank list of one channel and shows it in a table, with a second table laid over it for
 * search results. This object serves both tables, so the row callbacks compare the table pointer
 * to choose between m_banks and m_resultDatas. Typing and the arrival of the list both go through
 * filterBanks, so the results match whichever came last. A tap passes the bank to selectBlock and
 * pops the screen.
 */
#include "WithdrawalSelectBankViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitImage.h"
#include "base/view/loading/PageLoadConfig.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/table/SearchListOverlay.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {
const QString cellId = QStringLiteral("WithdrawalSelectBankViewControllerCellID");
} // namespace

WithdrawalSelectBankViewController::WithdrawalSelectBankViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void WithdrawalSelectBankViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("WithDraw_Audit_BankSelect_AlertTitle")));
    orv_table()->setRowHeight(44);
    // Leaves room above the first row for the search strip.
    orv_table()->setContentInset(QMarginsF(0, SearchListOverlay::stripHeight, 0, 0));
    orv_table()->registerCell<BaseTextCell>(cellId);

    m_search = SearchListOverlay(this, localized(QStringLiteral("Region_Title")), this, this, cellId);
    connect(m_search.field(), &QLineEdit::textChanged, this, [this](const QString &text) {
        m_searchText = text;
        filterBanks();
    });

    filterBanks();
    // Places the new overlay at once instead of waiting for the next resize. The null event tells
    // resizeEvent to skip the base class, which expects a real one.
    resizeEvent(nullptr);
    loadBanks();
}

void WithdrawalSelectBankViewController::resizeEvent(QResizeEvent *event)
{
    if (event)
        BaseTableViewController::resizeEvent(event);
    m_search.layout(orv_table()->geometry());
}

// Reads isEpay once, so the flag has to be set before the view loads.
void WithdrawalSelectBankViewController::loadBanks()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<WithdrawalSelectBankViewController> self(this);
    const ORVNetwork target =
        isEpay ? ORVNetwork::bankList()
               : ORVNetwork::zotaBankList(QStringLiteral("ZOTA"), CommonCapitalOperationType::withdraw);
    ORVNetworkProvider::request<BankListModel>(
        target, [self](const ResponseData<BankListModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            hidePageLoad(self);
            // A failed request and an answer that is not a list both leave the screen with no
            // banks.
            const bool ok = code == CommonResponse::SuccessCode && data.kind == ResponseData<BankListModel>::Kind::List;
            self->m_banks = ok ? data.list : QList<BankListModel>();
            // The page handling takes a list of variants, so plain indices stand for the banks:
            // three banks give 0, 1, 2. The cells read m_banks itself.
            QVariantList rows;
            for (int i = 0; i < self->m_banks.size(); ++i)
                rows << i;
            self->handlePageData(rows);
            self->orv_table()->reloadData();
            // Text typed while the request was running was matched against an empty list, so the
            // search is repeated now.
            self->filterBanks();
        });
}

void WithdrawalSelectBankViewController::filterBanks()
{
    // There is no results table until viewDidLoad has made the overlay.
    if (!m_search.results())
        return;
    // Only a truly empty field brings the full list back. A field with nothing but blanks shows an
    // empty results table, since the filter matches nothing then.
    if (m_searchText.isEmpty()) {
        m_resultDatas.clear();
        m_search.results()->reloadData();
        m_search.results()->hide();
        return;
    }
    m_resultDatas = BankSearch::filter(m_banks, m_searchText);
    m_search.results()->show();
    m_search.results()->raise();
    m_search.results()->reloadData();
}

int WithdrawalSelectBankViewController::numberOfRows(TableView *table, int)
{
    return table == m_search.results() ? int(m_resultDatas.size()) : int(m_banks.size());
}

TableViewCell *WithdrawalSelectBankViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(cellId));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    const QList<BankListModel> &list = table == m_search.results() ? m_resultDatas : m_banks;
    QLabel *label = cell->titleLabel();
    label->setFont(Fonts::system(13));
    label->setWordWrap(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Palette::text());
    label->setPalette(pal);
    label->setText(list.value(indexPath.row).bankName);
    return cell;
}

void WithdrawalSelectBankViewController::didSelectRow(TableView *table, IndexPath indexPath)
{
    const QList<BankListModel> &list = table == m_search.results() ? m_resultDatas : m_banks;
    if (indexPath.row < 0 || indexPath.row >= list.size())
        return;
    // Copied out of the list, so the bank does not depend on what selectBlock does to this screen.
    // The block runs before the pop, so the form below is already updated when it shows again.
    const BankListModel bank = list[indexPath.row];
    if (selectBlock)
        selectBlock(bank);
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}
