/*
 * Lists the regions in two tables served by the same callbacks: the main one, with earlier picks
 * above the full list, and the search results. Each callback that depends on the table compares it
 * with m_search.results(). The regions come from the network after the screen is set up, and
 * filterRegions() runs again when they arrive and whenever the search text changes. A pick is
 * remembered, given to selectBlock and closes the screen.
 */
#include "CountrySelectViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/table/SearchListOverlay.h"
#include "base/view/table/TableViewCell.h"
#include "class/login/model/CountrySelectModel.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {
const QString cellId = QStringLiteral("CountrySelectViewControllerCellID");
} // namespace

CountrySelectViewController::CountrySelectViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void CountrySelectViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    // Only the stored picks are known at this point; they are matched to regions when the list
    // arrives.
    m_historyDatas = CountrySelectModel::loadHistory(UserDefaults::standard());
    navigationItem()->setTitle(localized(QStringLiteral("Region_Title")));
    navigationItem()->setLeftBarButtonItem(SignInKit::makeBackButton([this] { backAction(); }));

    orv_table()->setRowHeight(44);
    // Keeps the height of the search strip free above the first row, as the overlay is laid over
    // the table's own area.
    orv_table()->setContentInset(QMarginsF(0, SearchListOverlay::stripHeight, 0, 0));

    m_search = SearchListOverlay(this, localized(QStringLiteral("Region_Title")), this, this, cellId);
    connect(m_search.field(), &QLineEdit::textChanged, this, [this](const QString &text) {
        m_searchText = text;
        filterRegions();
    });
    orv_table()->registerCell<BaseTextCell>(cellId);

    loadRegionCodes();
    // Gives the results table its first state: hidden, as nothing has been typed.
    filterRegions();
    // Places the new overlay without waiting for a real resize. The null event makes resizeEvent()
    // skip the base class.
    resizeEvent(nullptr);
}

void CountrySelectViewController::resizeEvent(QResizeEvent *event)
{
    if (event)
        BaseTableViewController::resizeEvent(event);
    m_search.layout(orv_table()->geometry());
}

void CountrySelectViewController::loadRegionCodes()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<CountrySelectViewController> self(this);
    ORVNetworkProvider::request<RegionModel>(
        ORVNetwork::regionCodeList(), [self](const ResponseData<RegionModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // Done before the reply is checked, so a failed request also takes the loading view
            // away.
            hidePageLoad(self);
            if (code != CommonResponse::SuccessCode || data.kind != ResponseData<RegionModel>::Kind::List)
                return;
            self->m_regions = data.list;
            // The rows hold just indexes; cells take their contents from the region lists through
            // regionAt().
            QVariantList rows;
            for (int i = 0; i < data.list.size(); ++i)
                rows << i;
            self->setOrv_datas(rows);
            // Must be ready before the reload: the number of sections, the headers and the rows
            // depend on whether it is empty.
            self->m_historyRegions = CountrySelectModel::historyRegions(self->m_regions, self->m_historyDatas);
            self->orv_table()->reloadData();
            // Text typed during loading was filtered against the old list, so it is filtered
            // again.
            self->filterRegions();
        });
}

void CountrySelectViewController::filterRegions()
{
    if (!m_search.results())
        return;
    m_resultDatas = CountrySelectModel::filterRegions(m_regions, m_searchText);
    m_search.results()->setVisible(!m_searchText.isEmpty());
    m_search.results()->reloadData();
}

int CountrySelectViewController::numberOfSections(TableView *table)
{
    // With a history, the main table has the picks in section 0 and the full list in section 1.
    // Without one, the full list moves up to section 0.
    return table == m_search.results() || m_historyRegions.isEmpty() ? 1 : 2;
}

int CountrySelectViewController::numberOfRows(TableView *table, int section)
{
    if (table == m_search.results())
        return int(m_resultDatas.size());
    // A longer history is cut to its first shownHistoryRows entries.
    if (section == 0 && !m_historyRegions.isEmpty())
        return std::min(int(m_historyRegions.size()), CountrySelectModel::shownHistoryRows);
    return int(m_regions.size());
}

// Chooses the list by the same conditions as numberOfRows(), so the two must change together. A
// row outside the list gives null: with 5 regions, rows 0 to 4 are valid and row 5 is not. The
// pointer leads into a member list and must not be kept after that list is replaced.
const RegionModel *CountrySelectViewController::regionAt(TableView *table, IndexPath indexPath) const
{
    const QList<RegionModel> &list = table == m_search.results()                             ? m_resultDatas
                                     : indexPath.section == 0 && !m_historyRegions.isEmpty() ? m_historyRegions
                                                                                             : m_regions;
    return indexPath.row >= 0 && indexPath.row < list.size() ? &list[indexPath.row] : nullptr;
}

TableViewCell *CountrySelectViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(cellId));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    const RegionModel *region = regionAt(table, indexPath);
    for (auto [label, colour] :
         {std::pair{cell->titleLabel(), Palette::text()}, {cell->contentLabel(), Palette::subText()}}) {
        // Changes the text colour in a copy of the label's palette, which keeps its other colours.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colour);
        label->setPalette(pal);
    }
    // Cells are reused, so a row without a region must clear the old texts. A phone code of 81 is
    // shown as "+81".
    cell->titleLabel()->setText(region ? region->desc : QString());
    cell->contentLabel()->setText(region ? QStringLiteral("+") + region->phoneCode : QString());
    return cell;
}

double CountrySelectViewController::heightForHeader(TableView *table, int)
{
    return table == m_search.results() || m_historyRegions.isEmpty() ? 0 : 30;
}

QWidget *CountrySelectViewController::viewForHeader(TableView *table, int section)
{
    if (table == m_search.results() || m_historyRegions.isEmpty())
        return nullptr;
    // Reached only when there is a history, so section 0 is the picks and the other section the
    // full list.
    QLabel *label =
        makeLabel(localized(section == 0 ? QStringLiteral("Region_Commoniy") : QStringLiteral("Region_Other")),
                  Fonts::system(12), Palette::subText());
    label->setContentsMargins(15, 0, 15, 0);
    return label;
}

void CountrySelectViewController::didSelectRow(TableView *table, IndexPath indexPath)
{
    const RegionModel *found = regionAt(table, indexPath);
    if (!found)
        return;
    // A copy, so the pick does not depend on the list that found points into while the callback
    // runs.
    const RegionModel region = *found;
    // Only the stored picks change here; the history section on screen is not rebuilt.
    m_historyDatas = CountrySelectModel::rememberPick(UserDefaults::standard(), region.phoneCode);
    if (selectBlock)
        selectBlock(region);
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}
