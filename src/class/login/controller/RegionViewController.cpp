/*
 * Shows the regions the server offers as a list with ticks. loadRegions() covers the screen with a
 * loading page, fetches the list and passes it through ProfileRules to tick the current region;
 * setRegions() stores it and fills the table. A tap replaces m_regions with a newly ticked list
 * and reloads, so the cells take their ticks from m_regions alone.
 */
#include "RegionViewController.h"

#include "base/cell/setting/BaseTextSelectionCell.h"
#include "base/controller/NavigationItem.h"
#include "base/popup/AlertActionModel.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "class/login/profile/ProfileRules.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/config/RunInfo.h"

#include <QLabel>
#include <QPointer>

RegionViewController::RegionViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("RegionViewController"));
    setHidesBottomBarWhenPushed(true);
}

void RegionViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Setting_Region")));
    orv_table()->registerCell<BaseTextSelectionCell>();
    orv_table()->setRowHeight(44);
    m_saveButton = addBottomButton(localized(QStringLiteral("Btn_Save")), [this] { showSwitchNotice(); });
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    // Comes last: the table and its cell type have to be ready when the list arrives.
    loadRegions();
}

void RegionViewController::loadRegions()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<RegionViewController> self(this);
    ORVNetworkProvider::request<RegionModel>(
        ORVNetwork::avaiableRegionList(), [self](const ResponseData<RegionModel> &data, qint64, const QString &) {
            if (!self)
                return;
            // Removed before the reply is examined, so a failed request doesn't leave the loading
            // page on the screen. A reply that isn't a list then ends here and m_regions stays as
            // it was.
            hidePageLoad(self);
            if (data.kind != ResponseData<RegionModel>::Kind::List)
                return;
            self->setRegions(ProfileRules::tickCurrentRegion(data.list, RunInfo::shared().region().code));
        });
}

void RegionViewController::setRegions(QList<RegionModel> regions)
{
    m_regions = std::move(regions);
    // The rows carry plain indexes while the regions stay in m_regions: three regions give 0, 1,
    // 2. The list must be stored first, because the cells look their region up by row number. An
    // empty list gives no rows.
    QVariantList rows;
    for (qsizetype i = 0; i < m_regions.size(); ++i)
        rows << int(i);
    handlePageData(rows);
    orv_table()->reloadData();
}

TableViewCell *RegionViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<BaseTextSelectionCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextSelectionCell")));
    // A dequeued cell may have served another row, so text, colour and tick are all set again. A
    // row past the end of the list gets the cell without these settings instead of reading outside
    // it.
    if (indexPath.row < m_regions.size()) {
        cell->titleLabel()->setText(m_regions[indexPath.row].desc);
        QPalette pal = cell->titleLabel()->palette();
        pal.setColor(QPalette::WindowText, Palette::text());
        cell->titleLabel()->setPalette(pal);
        cell->setSelectFlag(m_regions[indexPath.row].selectFlag);
    }
    return cell;
}

void RegionViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // A row past the end is ignored, so tickRegion() gets an index below the list's size.
    if (indexPath.row >= m_regions.size())
        return;
    // The result replaces the whole list; the reload below is what brings the new tick to the
    // cells.
    m_regions = ProfileRules::tickRegion(m_regions, indexPath.row);
    updateEmptyView();
    orv_table()->reloadData();
}

void RegionViewController::showSwitchNotice()
{
    auto *alert =
        new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                 AttributedString(localized(QStringLiteral("Setting_RegionUpdate_ConnectService"))),
                                 {AlertActionModel{localized(QStringLiteral("Btn_IKnow")), AlertActionType::sure, {}}});
    alert->showInQueue();
}
