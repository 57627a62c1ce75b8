#include "ProfitRankingViewController.h"

#include "base/KitScreen.h"
#include "base/cell/BaseEmptyCell.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/loading/PageLoadView.h"
#include "class/community/view/ProfitRankingBottomView.h"
#include "class/community/view/ProfitRankingCell.h"
#include "class/community/view/ProfitRankingHeaderView.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "quandel/QDLDeviceInfo.h"

#include <QPointer>

ProfitRankingViewController::ProfitRankingViewController(QWidget *parent)
    : BaseTableViewController(parent)
    , m_header(new ProfitRankingHeaderView(this, this))
    , m_bottomView(new ProfitRankingBottomView(this))
{
    setObjectName(QStringLiteral("ProfitRankingViewController"));
    setHidesBottomBarWhenPushed(true);
    m_header->hide();
}

void ProfitRankingViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    QPointer<ProfitRankingViewController> self(this);
    m_header->dateSelectBlock = [self](int index) {
        if (self)
            self->chooseDay(index);
    };
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::lightBackground());
    table->registerCell<ProfitRankingCell>();
    table->registerCell<BaseEmptyCell>();
    addPagingControls([self](const PageRequest &request) {
        if (self)
            self->loadRanking(request);
    });
    AnchorLayout::make(m_bottomView)
        .left(leftOf(this))
        .bottom(bottomOf(this))
        .size(m_bottomView->width(), ProfitRankingBottomView::kHeight);
    m_bottomView->raise();
    table->setContentInset(QMarginsF(0, 0, 0, ProfitRankingBottomView::kHeight));
    refreshFirstPage();
}

void ProfitRankingViewController::chooseDay(int daysAgo)
{
    m_daysAgo = daysAgo;
    // The rows of the day left behind go, and so do its replies still on their way.
    resetPaging();
    setOrv_datas({});
    orv_table()->reloadData();
    refreshFirstPage();
}

void ProfitRankingViewController::loadRanking(const PageRequest &request)
{
    QPointer<ProfitRankingViewController> self(this);
    ORVNetworkProvider::request<ProfitRankingModel>(
        ORVNetwork::profitRankingList(m_daysAgo, request.page, kPageSize),
        [self, request](const ResponseData<ProfitRankingModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code != CommonResponse::SuccessCode || data.kind != ResponseData<ProfitRankingModel>::Kind::Model ||
                !data.model) {
                // A failed page keeps the rows, the bar and the way to the next page.
                self->handlePageFailed(request);
                return;
            }
            QVariantList rows;
            for (const ProfitRankingListModel &row : data.model->profitRankingList)
                rows.append(QVariant::fromValue(row));
            if (self->handlePageData(request, rows) != ListPaging::Outcome::stale)
                self->m_bottomView->setModel(data.model->currentUserProfitInfo);
        });
}

std::optional<ProfitRankingListModel> ProfitRankingViewController::rowAt(int row) const
{
    if (row < 0 || row >= orv_datas().size() || !orv_datas().at(row).canConvert<ProfitRankingListModel>())
        return std::nullopt;
    return orv_datas().at(row).value<ProfitRankingListModel>();
}

int ProfitRankingViewController::numberOfRows(TableView *, int)
{
    return std::max<int>(1, int(orv_datas().size()));
}

TableViewCell *ProfitRankingViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    if (orv_datas().isEmpty()) {
        auto *empty = table->dequeueReusableCell(QStringLiteral("BaseEmptyCell"));
        // The no-data row on the list's own light background.
        showPageLoad(empty->contentView(), PageLoadConfig::empty(), Palette::lightBackground());
        return empty;
    }
    auto *cell = static_cast<ProfitRankingCell *>(table->dequeueReusableCell(QStringLiteral("ProfitRankingCell")));
    cell->setModel(rowAt(indexPath.row));
    return cell;
}

double ProfitRankingViewController::heightForRow(TableView *, IndexPath indexPath)
{
    if (orv_datas().isEmpty())
        return KitScreen::height() - QDLDeviceInfo::safeAreaTopAdapter(64) - ProfitRankingBottomView::kHeight -
               ProfitRankingHeaderView::kHeight - 40;
    return indexPath.row < 3 ? 90 : 64;
}

double ProfitRankingViewController::heightForHeader(TableView *, int)
{
    return ProfitRankingHeaderView::kHeight;
}

QWidget *ProfitRankingViewController::viewForHeader(TableView *, int)
{
    m_header->show();
    return m_header;
}
