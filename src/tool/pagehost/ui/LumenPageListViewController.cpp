/*
 * Shows a fixed list of titled pages and opens the one tapped. The constructor stores the rows as
 * variants in the base class's data, and the cell and tap callbacks both read them back by row
 * index, so the title shown and the page opened come from the same entry.
 */
#include "LumenPageListViewController.h"

#include "base/cell/BaseTableViewCell.h"
#include "tool/pagehost/LumenPageModel.h"
#include "tool/pagehost/ui/Orvantel.h"

#include <QLabel>

namespace {
// The table order is the row order: index 2 shows 消息 and opens msg. It lists ten of the sixteen
// pages, so a new enum case appears here only when added by hand.
QVariantList rows()
{
    const std::pair<const char *, OrvantelPage> table[] = {
        {"主页", OrvantelPage::default_},
        {"红包", OrvantelPage::redpackage},
        {"消息", OrvantelPage::msg},
        {"盈利播报", OrvantelPage::profit},
        {"交易统计", OrvantelPage::tradeStatisticPage},
        {"用户反馈", OrvantelPage::feedBackPage},
        {"邀请好友", OrvantelPage::inviteHomePage},
        {"奖金记录", OrvantelPage::bonusRecordPage},
        {"CashBack", OrvantelPage::cashbackDetailPage},
        {"Leaderborad", OrvantelPage::rankingPage},
    };
    QVariantList out;
    // The titles include non-ASCII text, hence the UTF-8 decoding.
    for (const auto &[title, page] : table)
        out.append(QVariant::fromValue(LumenPageModel{QString::fromUtf8(title), page}));
    return out;
}
} // namespace

LumenPageListViewController::LumenPageListViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setOrv_datas(rows());
}

void LumenPageListViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    // The rows were set in the constructor, so the table is asked to read them once the base class
    // has finished loading.
    orv_table()->reloadData();
}

TableViewCell *LumenPageListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("BaseTableViewCell"));
    // Without a cell, or for a row past the data, the text is left alone and the dequeued result
    // is returned as it is.
    if (cell && indexPath.row < orv_datas().size())
        cell->textLabel()->setText(orv_datas().at(indexPath.row).value<LumenPageModel>().title);
    return cell;
}

void LumenPageListViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // A tap on a row past the data is ignored.
    if (indexPath.row < orv_datas().size())
        Orvantel::shared().openPage(orv_datas().at(indexPath.row).value<LumenPageModel>().type);
}
