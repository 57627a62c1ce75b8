/*
 * Builds the quote settings table: one row that opens the colour screen, a section of display
 * switches and an example view as the table's footer. buildRows turns the state of
 * QuotationSettingManager into row models, which cellForRow copies into cells. A switch acts
 * through the block in its model. When quotationSettingChanged is posted, the models are built
 * anew from the manager, so its values decide what the switches show.
 */
#include "QuotationSettingViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/cell/setting/BaseSectionHeaderView.h"
#include "base/controller/NavigationItem.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "class/quotation/manager/QuotationSettingManager.h"
#include "class/quotation/view/QuotationSettingExampleView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QLabel>

QuotationSettingViewController::QuotationSettingViewController(QWidget *parent)
    : BaseTableViewController(parent)
{}

QuotationSettingViewController::~QuotationSettingViewController()
{
    // The observer added in viewDidLoad captures this; removed here, it cannot be called for a
    // page that is gone.
    NotificationCenter::shared().removeObserver(this);
}

void QuotationSettingViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Deal_Setting_Title")));
    // The cells are registered and the row models built before the reload below, since cellForRow
    // dequeues by cell id and reads the models.
    setupTable();
    buildRows();
    setOrv_datas({QVariant(1), QVariant(5)});
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::quotationSettingChanged,
                                                [this](const Notification &) { reloadData(); });
    orv_table()->reloadData();
}

void QuotationSettingViewController::setupTable()
{
    TableView *table = orv_table();
    table->setRowHeight(44);
    table->registerCell<BaseTextSwitchCell>();
    table->registerCell<BaseTextCell>();
    footer = new QuotationSettingExampleView;
    table->setTableFooterView(footer);
}

void QuotationSettingViewController::buildRows()
{
    colorRow = BaseCellModel{localized(QStringLiteral("Setting_RiseFallColor")),
                             localized(QStringLiteral("Setting_Switch")),
                             QStringLiteral("BaseTextCell"),
                             [] { QuotationRoute::open(QuotationRoute::color); },
                             {}};
    // Cleared first, because this runs again at each settings change and would otherwise append a
    // second set of switches.
    switchRows.clear();
    for (const auto &row : QuotationSettingManager::switchRows(QuotationSettingManager::shared()))
        switchRows.append(BaseCellSwitchModel{
            localized(row.titleKey), row.on, QStringLiteral("BaseTextSwitchCell"), row.changedBlock, {}});
}

void QuotationSettingViewController::reloadData()
{
    buildRows();
    orv_table()->reloadData();
}

int QuotationSettingViewController::numberOfRows(TableView *, int section)
{
    return section == 0 ? 1 : int(switchRows.size());
}

TableViewCell *QuotationSettingViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    if (indexPath.section == 0) {
        auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(colorRow.cellId));
        cell->titleLabel()->setText(colorRow.title);
        cell->contentLabel()->setText(colorRow.content);
        QPalette p = cell->titleLabel()->palette();
        p.setColor(QPalette::WindowText, Palette::text());
        cell->titleLabel()->setPalette(p);
        // The same palette copy serves the second label: the title has already taken its colour,
        // so this change does not reach it.
        p.setColor(QPalette::WindowText, Palette::subText());
        cell->contentLabel()->setPalette(p);
        return cell;
    }
    auto *cell = static_cast<BaseTextSwitchCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextSwitchCell")));
    if (indexPath.row >= 0 && indexPath.row < switchRows.size())
        cell->setModel(switchRows.at(indexPath.row));
    return cell;
}

void QuotationSettingViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // A tap on a switch row does nothing here; its change goes through the changedBlock of its
    // model.
    if (indexPath.section == 0 && colorRow.selectBlock)
        colorRow.selectBlock();
}

double QuotationSettingViewController::heightForHeader(TableView *, int section)
{
    // The 26 has to match the height given to the header view in viewForHeader. Section 0 has no
    // header and takes no room for one.
    return section == 1 ? 26 : 0;
}

QWidget *QuotationSettingViewController::viewForHeader(TableView *, int section)
{
    if (section != 1)
        return nullptr;
    // One header is kept and handed out again on later calls. If it is deleted elsewhere, the
    // QPointer turns null and a new one is made.
    if (m_sectionHeader)
        return m_sectionHeader;
    auto *header = new BaseSectionHeaderView(localized(QStringLiteral("Setting_Title")), 26);
    m_sectionHeader = header;
    return header;
}
