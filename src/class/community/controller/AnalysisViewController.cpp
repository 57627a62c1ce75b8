/*
 * Shows a paged table of market analyses, for the category picked in a strip or for one fixed
 * symbol, and lets rows be liked and subscribed to. The paging controls turn each load into a
 * requestPage call, which asks m_model what to fetch, so the model must hold its symbol or
 * category before a load starts. Rows are kept as QVariants in orv_datas; likes and subscription
 * notices rewrite that list first and then bring the cells on screen into line. Callbacks that may
 * outlive the page hold a QPointer to it and do nothing once it is gone.
 */
#include "AnalysisViewController.h"

#include "AnalysisSubscription.h"
#include "CommunityNavigation.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/TablePageRequest.h"
#include "base/layout/AnchorLayout.h"
#include "base/model/OptimisticToggle.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/account/manager/AccountManager.h"
#include "class/community/view/AnalyseCell.h"
#include "class/home/view/news/NewsCell.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/NotificationCenter.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/session/UserSession.h"

#include <QPointer>

AnalysisViewController::AnalysisViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("AnalysisViewController"));
    if (AccountManager *accounts = AccountManager::shared())
        accounts->addListener(this);
    NotificationCenter::addNotificationObserver(
        this, CommonNotificationType::analyzeSubscribeStateChanged,
        [this](const Notification &n) { marketAnalyseSubscribedChanged(n.userInfo); });
}

// Undoes both registrations of the constructor, so that neither the account manager nor the
// notification centre calls into a destroyed page.
AnalysisViewController::~AnalysisViewController()
{
    if (AccountManager *accounts = AccountManager::shared())
        accounts->removeListener(this);
    NotificationCenter::shared().removeObserver(this);
}

void AnalysisViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    // Copied once, and before setupTable and loadData, which both ask the model for its mode; a
    // later change of symbolCode does not reach the model.
    m_model.symbolCode = symbolCode;
    setupTable();
    m_loaded = true;
    loadData();
}

void AnalysisViewController::viewDidAppear(bool animated)
{
    BasePagingChildViewController::viewDidAppear(animated);
    if (m_bindEmailFlag) {
        // Set by the callback in subscribeAnalysis. It is cleared before the check so that one
        // e-mail offer taken leads to one check, not one at each return to the page.
        m_bindEmailFlag = false;
        AnalysisSubscription::checkPushSwitch();
    }
}

void AnalysisViewController::setupTable()
{
    TableView *table = orv_table();
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    table->registerCell<AnalyseCell>();
    QPointer<AnalysisViewController> self(this);
    // The list has no end: every pull on the footer asks for the next page.
    setPagingEndRule(ListPaging::EndRule::never);
    // A list loading covers nothing, so the category strip stays in reach; a failed first page shows the network
    // error on the list alone, with no retry of its own.
    setCoversScreenWhileLoading(false);
    setOffersRetry(false);
    addPagingControls([self](const PageRequest &request) {
        if (self)
            self->requestPage(request);
    });
    // In symbol mode no strip is built and m_filter stays null, which is why selectFirstCategory
    // tests it.
    if (m_model.isSymbolMode()) {
        // A symbol's page pulls only for more.
        delete table->refreshHeader();
        table->setRefreshHeader(nullptr);
        return;
    }
    m_filter = new NewsFilterView(this);
    m_filter->block = [self](const QuotationCategoryModel &) {
        if (!self)
            return;
        // The block's argument is ignored because categoryTapped needs a position: the chip is
        // found by its flag. With flags false, true, false the call is categoryTapped(1).
        const QList<QuotationCategoryModel> &chips = self->m_filter->categories;
        for (int i = 0; i < chips.size(); ++i) {
            if (chips.at(i).selectFlag)
                self->categoryTapped(i);
        }
    };
    const int stripHeight = m_filter->height();
    AnchorLayout::make(m_filter).left(leftOf(this)).right(rightOf(this)).top(topOf(this)).height(stripHeight);
    // Replaces the table's earlier anchors so that it starts below the strip instead of under it;
    // the negative offset lifts its lower edge off the bottom of the page.
    AnchorLayout::remake(table)
        .left(leftOf(this))
        .right(rightOf(this))
        .top(topOf(this), stripHeight)
        .bottom(bottomOf(this), -QDLDeviceInfo::safeAreaBottomAdapter(49));
}

void AnalysisViewController::loadData()
{
    if (m_model.isSymbolMode()) {
        refreshFirstPage();
        return;
    }
    loadCategories();
}

void AnalysisViewController::loadCategories()
{
    // A catalogue the manager already holds is used without a request, so the placeholder is put
    // up only when there is something to wait for.
    const QList<QuotationCategoryModel> &cached = QuotationManager::shared().categorySymbolList;
    if (!cached.isEmpty()) {
        selectFirstCategory(cached);
        return;
    }
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<AnalysisViewController> self(this);
    QuotationManager::shared().requestCategorySymbolList([self](bool arrived) {
        if (!self || !arrived)
            return;
        // The reply carries only a flag; the list itself is read from the manager again.
        self->selectFirstCategory(QuotationManager::shared().categorySymbolList);
    });
}

void AnalysisViewController::selectFirstCategory(const QList<QuotationCategoryModel> &catalogue)
{
    m_model.selectFirstCategory(catalogue);
    if (m_filter) {
        // The strip takes the model's list, not the argument, so that a chip's position means the
        // same category when categoryTapped hands it back to the model.
        m_filter->categories = m_model.categories;
        m_filter->reloadData();
    }
    // An empty catalogue leaves nothing to ask for: the list shows that it is empty.
    if (m_model.categories.isEmpty()) {
        hidePageLoad(this);
        resetPaging();
        setOrv_datas({});
        orv_table()->reloadData();
        return;
    }
    refreshFirstPage();
}

void AnalysisViewController::categoryTapped(int index)
{
    // The choice must be in the model before the refresh, because requestPage takes its target
    // from there.
    m_model.selectCategory(index);
    refreshFirstPage();
}

void AnalysisViewController::accountListDidChange()
{
    // The constructor registers the listener, so a change can arrive before the table and its
    // controls are set up. Nothing is lost by ignoring it: viewDidLoad does its own load
    // afterwards.
    if (!m_loaded)
        return;
    loadData();
}

// Serves first and later pages alike: the page number comes with the request, the category or
// symbol from the model at the moment of the call.
void AnalysisViewController::requestPage(const PageRequest &request)
{
    const std::optional<ORVNetwork> target = m_model.target(request.page);
    if (!target) {
        // No category to ask for: the controls end and the page stays where it was.
        handlePageFailed(request);
        return;
    }
    QPointer<AnalysisViewController> self(this);
    // The categories' loading placeholder goes with the first reply.
    requestTablePage<AnalyseModel>(
        this, request, *target, [](const AnalyseModel &row) { return row; },
        [self] {
            if (self)
                hidePageLoad(self);
        });
}

// Checks the range and the stored type before reading. The result is a copy, so a change to it
// does not reach the list; showLike has to write its rows back.
std::optional<AnalyseModel> AnalysisViewController::rowAt(int row) const
{
    if (row < 0 || row >= orv_datas().size() || !orv_datas().at(row).canConvert<AnalyseModel>())
        return std::nullopt;
    return orv_datas().at(row).value<AnalyseModel>();
}

TableViewCell *AnalysisViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<AnalyseCell *>(table->dequeueReusableCell(QStringLiteral("AnalyseCell")));
    const std::optional<AnalyseModel> model = rowAt(indexPath.row);
    if (!model)
        return cell;
    cell->setModel(model);
    QPointer<AnalysisViewController> self(this);
    // Only the id is kept for a like: likeAnalysis looks up the row's current state itself, which
    // may have changed since the cell was filled.
    const qint64 id = model->id;
    cell->likeBlock = [self, id] {
        if (self)
            self->likeAnalysis(id);
    };
    // This copy dates from when the cell was filled. A subscription notice reloads the table, and
    // filling the cell again renews it.
    cell->subscribeBlock = [self, analysis = *model] {
        if (self)
            self->subscribeAnalysis(analysis);
    };
    return cell;
}

double AnalysisViewController::heightForRow(TableView *table, IndexPath indexPath)
{
    const std::optional<AnalyseModel> model = rowAt(indexPath.row);
    return model ? AnalyseCell::height(*model, table->width()) : 0;
}

void AnalysisViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const std::optional<AnalyseModel> model = rowAt(indexPath.row);
    if (!model || model->jumpURL.isEmpty())
        return;
    if (const auto &open = CommunityNavigation::hooks().openWeb)
        open(model->jumpURL);
}

void AnalysisViewController::likeAnalysis(qint64 analysisId)
{
    if (!UserSession::shared().isLoggedIn()) {
        if (ViewController *top = KeyWindow::topViewController())
            top->pushLoginIfNeeded();
        return;
    }
    // The row is searched by id in the current list, and the first match counts. If a reload has
    // taken it away, the tap does nothing.
    std::optional<AnalyseModel> row;
    for (int i = 0; i < orv_datas().size() && !row; ++i) {
        if (rowAt(i) && rowAt(i)->id == analysisId)
            row = rowAt(i);
    }
    if (!row)
        return;
    const AnalyseModel after = row->liked(!row->supportFlag);
    QPointer<AnalysisViewController> self(this);
    // A later tap on the same row owns what the row shows: the answer to an earlier one changes nothing then.
    const quint64 generation = ++m_likeGenerations[analysisId];
    OptimisticToggle<LikeState> toggle;
    // Two quick taps on one row hold generations 1 and 2; when the first answer arrives the table
    // holds 2, so it draws nothing. The counters are kept per id, so taps on other rows do not
    // interfere.
    toggle.show = [self, analysisId, generation](const LikeState &state) {
        if (self && self->m_likeGenerations.value(analysisId) == generation)
            self->showLike(analysisId, state);
    };
    toggle.commit = toggle.show;
    toggle.send = [analysisId](const LikeState &state, OptimisticToggle<LikeState>::Answer answer) {
        ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::socialSupport(analysisId, state.supportFlag, CommonSocialType::analyse),
            [answer](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
                answer(ToggleReply::fromCode(code));
            });
    };
    // The row's state before the tap, then the one after it; flag and count travel together so
    // that the two cannot drift apart.
    toggle.run(LikeState{row->supportFlag, row->support}, LikeState{after.supportFlag, after.support});
}

// Updates the stored rows as well as the visible cells: without the first, a row scrolled away and
// back would show the old like; without the second, nothing would change on screen, as the table
// is not reloaded.
void AnalysisViewController::showLike(qint64 analysisId, const LikeState &state)
{
    QVariantList rows = orv_datas();
    bool changed = false;
    for (QVariant &value : rows) {
        if (!value.canConvert<AnalyseModel>())
            continue;
        AnalyseModel model = value.value<AnalyseModel>();
        if (model.id != analysisId)
            continue;
        model.supportFlag = state.supportFlag;
        model.support = state.support;
        value = QVariant::fromValue(model);
        changed = true;
    }
    if (!changed)
        return;
    setOrv_datas(rows);
    for (TableViewCell *visible : orv_table()->visibleCells()) {
        auto *cell = qobject_cast<AnalyseCell *>(visible);
        if (cell && cell->model() && cell->model()->id == analysisId) {
            // Starts from the cell's own model so that only the like's two fields change.
            AnalyseModel model = *cell->model();
            model.supportFlag = state.supportFlag;
            model.support = state.support;
            cell->setModel(model);
        }
    }
}

void AnalysisViewController::subscribeAnalysis(const AnalyseModel &analysis)
{
    if (!UserSession::shared().isLoggedIn()) {
        if (ViewController *top = KeyWindow::topViewController())
            top->pushLoginIfNeeded();
        return;
    }
    QPointer<AnalysisViewController> self(this);
    // No row is changed here: the rows follow the notice handled in
    // marketAnalyseSubscribedChanged. The callback only leaves the flag for viewDidAppear.
    AnalysisSubscription::change(analysis.name, !analysis.isSubscribed(), [self] {
        if (self)
            self->m_bindEmailFlag = true;
    });
}

void AnalysisViewController::marketAnalyseSubscribedChanged(const QVariantMap &userInfo)
{
    const auto notice = AnalysisListModel::subscriptionNotice(userInfo);
    if (!notice)
        return;
    QList<AnalyseModel> models;
    for (int i = 0; i < orv_datas().size(); ++i) {
        if (const auto row = rowAt(i))
            models.append(*row);
    }
    QVariantList rows;
    for (const AnalyseModel &row : AnalysisListModel::applied(models, *notice))
        rows.append(QVariant::fromValue(row));
    setOrv_datas(rows);
    // A reload, since one notice can touch several rows; it also gives each visible cell a
    // subscribeBlock with the new state.
    orv_table()->reloadData();
}
