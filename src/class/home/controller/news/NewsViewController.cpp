/*
 * Fetches the news categories, then pages the chosen category's articles into a table, with a like
 * button on each row. The categories come first: their reply fills the filter strip, marks one as
 * selected and starts the first page. The strip's selection is the state the page requests depend
 * on, since the paging callback reads it afresh for each request. The rows live in the base
 * class's orv_datas, which drawing, opening an article and liking read through newsAt.
 */
#include "NewsViewController.h"

#include "base/controller/TablePageRequest.h"
#include "base/layout/AnchorLayout.h"
#include "base/model/OptimisticToggle.h"
#include "base/view/Toast.h"
#include "base/view/loading/PageLoadView.h"
#include "class/follow/model/FollowRequests.h"
#include "class/home/controller/HomeScreens.h"
#include "class/home/view/news/NewsCell.h"
#include "extension/ui/Palette.h"
#include "network/LinkQuery.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/session/UserSession.h"

#include <QPointer>

NewsViewController::NewsViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("NewsViewController"));
}

void NewsViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    // The news has no end: load-more stays offered after the last page and asks for the next one.
    setPagingEndRule(ListPaging::EndRule::never);
    // A failed page offers no retry of its own: a pull asks again.
    setOffersRetry(false);
    // The strip is created before the paging controls are added and the categories are loaded,
    // because both callbacks dereference m_filter without a null check.
    m_filter = new NewsFilterView(this);
    m_filter->block = [this](const QuotationCategoryModel &) { categoryChosen(); };
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::background());
    table->registerCell<NewsCell>();
    table->registerCell<NewsLargeImageCell>();
    // The strip's height of 70 is also the table's top offset below; change both together, or the
    // table slides under the strip or leaves a gap.
    AnchorLayout::make(m_filter).left(leftOf(this)).right(rightOf(this)).top(topOf(this)).height(70);
    AnchorLayout::remake(table)
        .left(leftOf(this))
        .right(rightOf(this))
        .top(topOf(this), 70)
        .bottom(bottomOf(this), -QDLDeviceInfo::safeAreaBottomAdapter(49));
    // The callbacks below can run after this page is gone. The QPointer turns null when the page
    // is destroyed, so each one tests it before touching a member.
    QPointer<NewsViewController> self(this);
    addPagingControls([self](const PageRequest &request) {
        if (!self)
            return;
        // Read at request time, not captured when the controls are set up, so a page asked for
        // after a switch belongs to the new category.
        const auto category = self->m_filter->selected();
        if (!category) {
            self->handlePageFailed(request); // no category yet: nothing to ask, the controls stop
            return;
        }
        requestTablePage<NewsModel>(self, request, ORVNetwork::newsList(category->categoryCode, request.page),
                                    [](const NewsModel &news) { return news; });
    });
    loadCategories();
}

// Covers the page with the loading state until the reply comes. A failed reply and an empty list
// end the same way, in the failed state whose retry calls this method again. On success the cover
// goes and the first page of news is requested.
void NewsViewController::loadCategories()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<NewsViewController> self(this);
    FollowRequests::list<QuotationCategoryModel>(ORVNetwork::newsCategories(),
                                                 [self](std::optional<QList<QuotationCategoryModel>> categories) {
                                                     if (!self)
                                                         return;
                                                     if (!categories || categories->isEmpty()) {
                                                         // Nothing to list: say so with a retry rather than spin for
                                                         // ever.
                                                         showPageLoad(self, PageLoadConfig::failed([self] {
                                                                          if (self)
                                                                              self->loadCategories();
                                                                      }),
                                                                      Palette::background());
                                                         return;
                                                     }
                                                     hidePageLoad(self);
                                                     (*categories)[0].selectFlag = true;
                                                     for (int i = 1; i < categories->size(); ++i)
                                                         (*categories)[i].selectFlag = false;
                                                     // The strip needs its categories before
                                                     // refreshFirstPage runs: the paging callback asks it
                                                     // for the selection and fails the request when there
                                                     // is none.
                                                     self->m_filter->categories = *categories;
                                                     self->m_filter->reloadData();
                                                     self->refreshFirstPage();
                                                 });
}

void NewsViewController::categoryChosen()
{
    // Another category: its first page replaces the rows shown, which stay until it comes; the replies still on
    // their way for the old one are dropped.
    refreshFirstPage();
}

// Gives the article at a row, or nothing when the row is negative, past the end or holds another
// type. With 20 rows, 19 is the last valid index and 20 gives nothing. Callers can therefore pass
// a row number that has become stale.
std::optional<NewsModel> NewsViewController::newsAt(int row) const
{
    if (row < 0 || row >= orv_datas().size() || !orv_datas().at(row).canConvert<NewsModel>())
        return std::nullopt;
    return orv_datas().at(row).value<NewsModel>();
}

TableViewCell *NewsViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // The unchecked cast relies on both identifiers naming cells registered in viewDidLoad, and on
    // NewsLargeImageCell deriving from NewsCell.
    auto *cell = static_cast<NewsCell *>(table->dequeueReusableCell(
        indexPath.row == 0 ? QStringLiteral("NewsLargeImageCell") : QStringLiteral("NewsCell")));
    if (const auto news = newsAt(indexPath.row)) {
        cell->setModel(*news);
        QPointer<NewsCell> weakCell(cell);
        const int row = indexPath.row;
        // Set again each time the cell is filled, so a reused cell reports the row it shows now.
        // The weak pointer covers a tap handled after the cell is destroyed.
        cell->likeBlock = [this, row, weakCell] { like(row, weakCell); };
    }
    return cell;
}

double NewsViewController::heightForRow(TableView *, IndexPath indexPath)
{
    // Must choose by the same test as cellForRow, or a cell is drawn at the other kind's height.
    return indexPath.row == 0 ? NewsLargeImageCell::kHeight : NewsCell::kHeight;
}

void NewsViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const auto news = newsAt(indexPath.row);
    if (!news)
        return;
    if (const auto &open = HomeScreens::hooks().openType)
        open(RouterType::web, LinkQuery::pair(QStringLiteral("url"), news->jumpURL));
}

// Flips the like at once and lets OptimisticToggle settle it with the server. A user who is not
// logged in is sent to the login instead, and nothing is toggled. The stored row is only checked
// to exist; the state to flip comes from the cell.
void NewsViewController::like(int row, NewsCell *cell)
{
    if (!UserSession::shared().isLoggedIn()) {
        pushLoginIfNeeded();
        return;
    }
    const auto stored = newsAt(row);
    if (!stored || !cell || !cell->model())
        return;
    // From what the cell shows, so a second tap flips back.
    const NewsModel from = *cell->model();
    NewsModel to = from;
    to.toggleSupport();
    QPointer<NewsCell> weakCell(cell);
    QPointer<NewsViewController> self(this);
    const qint64 id = from.id;
    OptimisticToggle<NewsModel> toggle;
    toggle.show = [weakCell, id](const NewsModel &state) {
        // By the time an answer comes the cell may have been reused for another article, so the
        // state is drawn only if the cell still shows this id.
        if (weakCell && weakCell->model() && weakCell->model()->id == id)
            weakCell->setModel(state);
    };
    // Sends the flag of the state being moved to, so one request serves both liking and taking a
    // like back.
    toggle.send = [id](const NewsModel &state, OptimisticToggle<NewsModel>::Answer answer) {
        FollowRequests::plain(ORVNetwork::socialSupport(id, state.supportFlag, CommonSocialType::news),
                              [answer](qint64 code, const QString &) { answer(ToggleReply::fromCode(code)); });
    };
    toggle.commit = [self, id](const NewsModel &state) {
        if (!self)
            return;
        QVariantList rows = self->orv_datas();
        // Looks for the id rather than the row, since the list may have changed meanwhile: an
        // article liked at row 3 and now at row 5 is still found. Every row with that id is
        // updated.
        for (QVariant &r : rows) {
            if (r.value<NewsModel>().id == id)
                r = QVariant::fromValue(state);
        }
        self->setOrv_datas(rows);
    };
    toggle.explain = [](const QString &why) { Toast::show(why); };
    toggle.run(from, to);
}
