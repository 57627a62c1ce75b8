#include "WithdrawalSelectBankViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitImage.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/loading/view/PageLoadConfig.h"
#include "tool/loading/view/PageLoadView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {
const QString cellId = QStringLiteral("WithdrawalSelectBankViewControllerCellID");
constexpr double stripHeight = 44;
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
    orv_table()->setContentInset(QMarginsF(0, stripHeight, 0, 0));
    orv_table()->registerCell<BaseTextCell>(cellId);

    m_searchStrip = new QWidget(this);
    m_searchStrip->setObjectName(QStringLiteral("searchStrip"));
    m_searchStrip->setAutoFillBackground(true);
    QPalette stripPalette = m_searchStrip->palette();
    stripPalette.setColor(QPalette::Window, Palette::background());
    m_searchStrip->setPalette(stripPalette);
    m_searchView = new QLineEdit(m_searchStrip);
    m_searchView->setObjectName(QStringLiteral("searchView"));
    m_searchView->setFont(Fonts::system(14));
    // A bank search, not the calling-code picker's title.
    m_searchView->setPlaceholderText(localized(QStringLiteral("Withdrawal_Bank_Search_Placeholder")));
    m_searchView->addAction(QIcon(KitImage::named(QStringLiteral("icon_quotation_search"))),
                            QLineEdit::LeadingPosition);
    m_searchView->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: none; border-radius: "
                                               "22px; padding-left: 6px; }")
                                    .arg(Palette::lightBackground().name(), Palette::text().name()));
    connect(m_searchView, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_searchText = text;
        filterBanks();
    });
    connect(m_searchView, &QLineEdit::returnPressed, m_searchView, &QLineEdit::clearFocus);

    m_resultTable = new TableView(TableView::Style::Plain, this);
    m_resultTable->setObjectName(QStringLiteral("resultTable"));
    m_resultTable->setBackgroundColor(Palette::lightBackground());
    m_resultTable->setRowHeight(44);
    m_resultTable->setSectionHeaderTopPadding(0);
    m_resultTable->setDataSource(this);
    m_resultTable->setDelegate(this);
    m_resultTable->registerCell<BaseTextCell>(cellId);
    m_resultTable->hide();

    filterBanks();
    resizeEvent(nullptr);
    loadBanks();
}

void WithdrawalSelectBankViewController::resizeEvent(QResizeEvent *event)
{
    if (event)
        BaseTableViewController::resizeEvent(event);
    if (!m_searchStrip)
        return;
    const QRect tableFrame = orv_table()->geometry();
    m_searchStrip->setGeometry(tableFrame.x(), tableFrame.y(), tableFrame.width(), int(stripHeight));
    m_searchView->setGeometry(15, 0, m_searchStrip->width() - 30, int(stripHeight));
    m_searchStrip->raise();
    m_resultTable->setGeometry(tableFrame.x(), tableFrame.y() + int(stripHeight), tableFrame.width(),
                               tableFrame.height() - int(stripHeight));
    m_resultTable->raise();
}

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
            const bool ok = code == CommonResponse::SuccessCode && data.kind == ResponseData<BankListModel>::Kind::List;
            self->m_banks = ok ? data.list : QList<BankListModel>();
            QVariantList rows;
            for (int i = 0; i < self->m_banks.size(); ++i)
                rows << i;
            self->handlePageData(rows);
            self->orv_table()->reloadData();
            self->filterBanks();
        });
}

void WithdrawalSelectBankViewController::filterBanks()
{
    if (!m_resultTable)
        return;
    if (m_searchText.isEmpty()) {
        m_resultDatas.clear();
        m_resultTable->reloadData();
        m_resultTable->hide();
        return;
    }
    m_resultDatas = BankSearch::filter(m_banks, m_searchText);
    m_resultTable->show();
    m_resultTable->raise();
    m_resultTable->reloadData();
}

int WithdrawalSelectBankViewController::numberOfRows(TableView *table, int)
{
    return table == m_resultTable ? int(m_resultDatas.size()) : int(m_banks.size());
}

TableViewCell *WithdrawalSelectBankViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(cellId));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    const QList<BankListModel> &list = table == m_resultTable ? m_resultDatas : m_banks;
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
    const QList<BankListModel> &list = table == m_resultTable ? m_resultDatas : m_banks;
    if (indexPath.row < 0 || indexPath.row >= list.size())
        return;
    const BankListModel bank = list[indexPath.row];
    if (selectBlock)
        selectBlock(bank);
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}
