/*
 * Shows a fixed list of entries and, on a tap, opens a screen chosen by row number through the
 * UserScreens hooks. The entry texts are set in the constructor and serve for display alone.
 */
#include "TestViewController.h"

#include "base/cell/BaseTableViewCell.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/table/TableView.h"
#include "class/user/controller/UserScreens.h"

#include <QLabel>

namespace {

// Shared by the two quotation entries, rows 2 and 3.
const QString kSymbol = QStringLiteral("AUDUSD");

} // namespace

// The order of the entries is tied to the switch in didSelectRow(): inserting one in the middle
// shifts the actions below it.
TestViewController::TestViewController(QWidget *parent)
    : BaseTableViewController(parent)
    , m_entries{QStringLiteral("代金券"), QStringLiteral("积分商城"), QStringLiteral("行情详情"),
                QStringLiteral("行情详情横屏")}
{
    setObjectName(QStringLiteral("TestViewController"));
}

void TestViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(QStringLiteral("TEST"));
    QVariantList rows;
    for (const QString &entry : std::as_const(m_entries))
        rows.append(entry);
    setOrv_datas(rows);
    orv_table()->reloadData();
}

TableViewCell *TestViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTableViewCell *>(table->dequeueReusableCell(QStringLiteral("BaseTableViewCell")));
    if (indexPath.row < m_entries.size())
        cell->textLabel()->setText(m_entries.at(indexPath.row));
    return cell;
}

void TestViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const UserScreens::Hooks &hooks = UserScreens::hooks();
    switch (indexPath.row) {
    case 0:
    case 1:
        if (hooks.makeScreen && navigationController()) {
            // The cast gives null when the hook returns nothing or an object that is not a
            // ViewController, and then nothing is pushed.
            if (auto *mall =
                    qobject_cast<ViewController *>(hooks.makeScreen(QStringLiteral("IntegralMallViewController"), {})))
                navigationController()->pushViewController(mall, true);
        }
        break;
    case 2:
        if (hooks.openAppURL)
            hooks.openAppURL(QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=") + kSymbol);
        break;
    case 3:
        if (hooks.makeLandscapeDetail && navigationController()) {
            ViewController *landscape = hooks.makeLandscapeDetail(kSymbol);
            // When present() returns false the new screen was not taken over, so it is deleted
            // here; a null result skips both calls.
            if (landscape && !navigationController()->present(landscape, false))
                delete landscape;
        }
        break;
    default:
        break;
    }
}
