/*
 * Lets the user pick one of four rise/fall colour schemes and save it. sourceIndex is the stored
 * scheme and currentIndex the picked one; a pick enables Save only when the two differ. A pick
 * changes nothing outside the page. saveAction stores it, reloads the colours and, if a rebuild
 * block is installed, runs that after a short delay.
 */
#include "QuotationSettingColorViewController.h"

#include "base/cell/setting/BaseTextSelectionCell.h"
#include "base/controller/NavigationItem.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"
#include "platform/Localization.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

QuotationSettingColorViewController::QuotationSettingColorViewController(QWidget *parent)
    : BaseTableViewController(parent)
    , sourceIndex(RiseFallColor::storedIndex())
    , currentIndex(sourceIndex)
{}

std::function<void()> &QuotationSettingColorViewController::rootRebuilder()
{
    // Made at the first call and shared by all instances. Callers get a reference, so assigning to
    // the result installs the block; until then it is empty, which saveAction checks.
    static std::function<void()> rebuild;
    return rebuild;
}

void QuotationSettingColorViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    setupViews();
    setOrv_datas({0, 1, 2, 3});
    orv_table()->reloadData();
}

void QuotationSettingColorViewController::setupViews()
{
    navigationItem()->setTitle(localized(QStringLiteral("Setting_RiseFallColor")));
    orv_table()->registerCell<BaseTextSelectionCell>();
    orv_table()->setRowHeight(38);
    saveButton = addBottomButton(localized(QStringLiteral("Btn_Save")), [this] { saveAction(); });
    saveButton->setEnabled(false);
}

QString QuotationSettingColorViewController::rowHtml(int scheme)
{
    const RiseFallColor colors = RiseFallColor::scheme(scheme);
    return localized(QStringLiteral("Setting_Rise")) +
           QStringLiteral(" <span style=\"color:%1\">\u2191</span> ").arg(colors.increase.name()) +
           localized(QStringLiteral("Setting_Fallen")) +
           QStringLiteral(" <span style=\"color:%1\">\u2193</span> ").arg(colors.decrease.name());
}

TableViewCell *QuotationSettingColorViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<BaseTextSelectionCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextSelectionCell")));
    cell->titleLabel()->setTextFormat(Qt::RichText);
    // Rich text makes a label take the mouse for its links; the row has none, so a tap on the text selects it.
    cell->titleLabel()->setTextInteractionFlags(Qt::NoTextInteraction);
    cell->titleLabel()->setAttribute(Qt::WA_TransparentForMouseEvents);
    cell->titleLabel()->setText(rowHtml(indexPath.row));
    cell->setSelectFlag(indexPath.row == currentIndex);
    return cell;
}

void QuotationSettingColorViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    currentIndex = indexPath.row;
    // The whole table is reloaded so that the row picked before loses its mark too. Picking the
    // stored scheme again turns Save off.
    orv_table()->reloadData();
    saveButton->setEnabled(currentIndex != sourceIndex);
}

void QuotationSettingColorViewController::saveAction()
{
    RiseFallColor::storeIndex(int(currentIndex));
    RiseFallColor::reload();
    sourceIndex = currentIndex;
    saveButton->setEnabled(false);
    if (!rootRebuilder())
        return;
    // The window is rebuilt a moment later, once this tap has finished; till then it is busy and takes no taps.
    QPointer<QWidget> win(window());
    win->setEnabled(false);
    showActivityIndicator(win, Palette::clear());
    // The timer is tied to the application, not to this page, since the rebuild may destroy the
    // page before or while the block runs. For the same reason the block captures no this and
    // looks at win again after the rebuild.
    QTimer::singleShot(1000, QCoreApplication::instance(), [win] {
        rootRebuilder()();
        if (!win)
            return;
        hideActivityIndicator(win);
        win->setEnabled(true);
    });
}
