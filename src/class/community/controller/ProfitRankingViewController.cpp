/*
 * Shows a profit ranking for one chosen day, with the day choice in the table's header and the
 * current user's own result in a bar fixed at the bottom. chooseDay stores the day in m_daysAgo
 * and refreshes; loadRanking reads it as each request goes out, and the paging outcome tells
 * whether a reply still counts. An empty ranking is shown as one no-data row, so numberOfRows,
 * cellForRow and heightForRow must agree on that case.
 */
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
    // Hidden until viewForHeader hands it to the table; until then it would lie loose on the page.
    m_header->hide();
}

void ProfitRankingViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    QPointer<ProfitRankingViewController> self(this);
    // The index is used directly as the number of days back: index 2 asks for the ranking of two
    // days ago.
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
    // Equal to the bar's height, so that the last row can be scrolled clear of the bar lying over
    // the table.
    table->setContentInset(QMarginsF(0, 0, 0, ProfitRankingBottomView::kHeight));
    // Only the first load covers the screen; later loads leave the day list in reach.
    setCoversScreenWhileLoading(false);
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    refreshFirstPage();
}

void ProfitRankingViewController::chooseDay(int daysAgo)
{
    m_daysAgo = daysAgo;
    // The rows shown stay until the day's first page answers; the replies still on their way for the day left
    // behind are dropped.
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
            // All three tests come before data.model is dereferenced below: the server's code, the
            // kind of payload and the pointer itself.
            if (code != CommonResponse::SuccessCode || data.kind != ResponseData<ProfitRankingModel>::Kind::Model ||
                !data.model) {
                // A failed first page reads as an empty day: the no-data row under the header. A later page keeps
                // the rows and the way to it. The bar stays either way.
                const ListPaging::Outcome outcome =
                    request.page == 1 ? self->handlePageData(request, {}) : self->handlePageFailed(request);
                // A stale reply leaves the placeholder alone, as the request that replaced it is
                // still to answer.
                if (outcome != ListPaging::Outcome::stale)
                    hidePageLoad(self);
                return;
            }
            QVariantList rows;
            for (const ProfitRankingListModel &row : data.model->profitRankingList)
                rows.append(QVariant::fromValue(row));
            // The test guards the bar too: a late reply for the day left behind must not put that
            // day's result under the new day's rows. Later pages renew the bar as well as the
            // first.
            if (self->handlePageData(request, rows) != ListPaging::Outcome::stale) {
                hidePageLoad(self);
                self->m_bottomView->setModel(data.model->currentUserProfitInfo);
            }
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
    // At least 1, so that an empty list still has a row to carry the no-data view: 0 entries give
    // 1 row, 20 entries give 20.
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
    // The no-data row takes the screen height left after the top area, the header, the bar and a
    // further 40.
    if (orv_datas().isEmpty())
        return KitScreen::height() - QDLDeviceInfo::safeAreaTopAdapter(64) - ProfitRankingBottomView::kHeight -
               ProfitRankingHeaderView::kHeight - 40;
    // The first three places, rows 0 to 2, are taller. Five rows come to 3 x 90 + 2 x 64 = 398.
    return indexPath.row < 3 ? 90 : 64;
}

double ProfitRankingViewController::heightForHeader(TableView *, int)
{
    return ProfitRankingHeaderView::kHeight;
}

QWidget *ProfitRankingViewController::viewForHeader(TableView *, int)
{
    // Undoes the hide of the constructor. The same widget is returned each time, so the header
    // keeps its state across reloads.
    m_header->show();
    return m_header;
}
