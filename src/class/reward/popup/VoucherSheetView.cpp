/*
 * Shows symbols grouped by category in a bottom sheet and keeps their rows current from the
 * quotation socket. The constructor builds the table, puts up a loading page and sends the
 * request; the answer comes back through handleReply, which fills m_datas and reloads the table.
 * The table callbacks and the quote handler work on m_datas, so their section and row numbers are
 * positions in that list. Picking a row stores what to open next and then hides the sheet, and a
 * hide that closes it also ends the listening.
 */
#include "VoucherSheetView.h"

#include "base/KitScreen.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/reward/controller/RewardScreens.h"
#include "class/reward/model/VoucherRules.h"
#include "class/reward/view/VoucherSheetHeader.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "network/socket/QuotationSocket.h"

#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

// On a 375 by 812 screen this gives 812 - 200 = 612, of which the header takes 84 and the table
// the other 528. The constructor and popupHeight both use it, so the sheet's own size and the
// height it reports agree.
double sheetHeight()
{
    return KitScreen::height() - 200 * (KitScreen::width() / 375);
}

} // namespace

VoucherSheetView::VoucherSheetView(QWidget *parent)
    : BasePopupView(parent)
{
    setObjectName(QStringLiteral("VoucherSheetView"));
    // Quotes may arrive from here on, before the list has loaded; didReceiveLatestQuotation drops
    // them while m_datas is empty.
    m_listener = QuotationSocket::shared().addListener(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::background());
    setPalette(pal);
    const double width = KitScreen::width();
    resize(int(width), int(sheetHeight()));

    m_header = new VoucherSheetHeader(this);
    m_table = new TableView(TableView::Style::Plain, this);
    m_table->setRowHeight(72);
    m_table->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_table->setBackgroundColor(Palette::background());
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->registerCell<QuotationListCell>();

    AnchorLayout::make(m_header).left(leftOf(this)).top(topOf(this)).size(width, 84);
    AnchorLayout::make(m_table).left(leftOf(this)).width(width).top(topOf(this), 84).height(sheetHeight() - 84);
    AnchorLayout::of(this)->apply();
    applyWidthRatio();

    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    request();
}

VoucherSheetView::~VoucherSheetView() = default;

double VoucherSheetView::popupHeight(double) const
{
    return sheetHeight();
}

void VoucherSheetView::request()
{
    // The reply can come after the sheet has been deleted. The guarded pointer is then null and
    // the reply is dropped.
    QPointer<VoucherSheetView> self(this);
    ORVNetworkProvider::request<VoucherSymbolModel>(
        ORVNetwork::voucherSymbolList(),
        [self](const ResponseData<VoucherSymbolModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // A success code with a reply of another kind counts as a failure, so data.list is
            // read only when the reply is a list.
            if (code == CommonResponse::SuccessCode && (data.kind == ResponseData<VoucherSymbolModel>::Kind::List))
                self->handleReply(data.list);
            else
                self->handleReply(std::nullopt);
        });
}

void VoucherSheetView::handleReply(const std::optional<QList<VoucherSymbolModel>> &categories)
{
    // The loading page goes whatever came back. A failed request leaves m_datas as it was, while
    // an empty list replaces it and brings up the empty page.
    hidePageLoad(this);
    if (!categories)
        return;
    m_datas = *categories;
    m_table->reloadData();
    if (m_datas.isEmpty())
        showPageLoad(this, PageLoadConfig::empty(), Palette::background());
}

void VoucherSheetView::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    if (m_datas.isEmpty())
        return;
    // Only the row that applyQuotation points to is reloaded; without a position nothing is
    // redrawn.
    if (const auto row = VoucherRules::applyQuotation(m_datas, model.s, model.a, model.b))
        m_table->reloadRows({IndexPath{row->section, row->row}});
}

int VoucherSheetView::numberOfRows(TableView *, int section)
{
    return section >= 0 && section < m_datas.size() ? int(m_datas[section].voucherSymbolList.size()) : 0;
}

TableViewCell *VoucherSheetView::cellForRow(TableView *table, IndexPath indexPath)
{
    // The cast relies on the constructor having registered QuotationListCell, and on this
    // identifier naming that type.
    auto *cell = static_cast<QuotationListCell *>(table->dequeueReusableCell(QStringLiteral("QuotationListCell")));
    // A dequeued cell may have served another row, so an index past the data clears its model
    // instead of leaving the earlier symbol in place.
    if (indexPath.section < m_datas.size() && indexPath.row < m_datas[indexPath.section].voucherSymbolList.size())
        cell->model = m_datas[indexPath.section].voucherSymbolList[indexPath.row];
    else
        cell->model.reset();
    cell->configure();
    return cell;
}

QWidget *VoucherSheetView::viewForHeader(TableView *, int section)
{
    auto *strip = new QWidget;
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, Palette::background());
    strip->setPalette(pal);
    const QString name = section < m_datas.size() ? m_datas[section].categoryName : QString();
    QLabel *label = makeLabel(name, Fonts::system(14), Palette::subText(), strip);
    label->setObjectName(QStringLiteral("categoryName"));
    AnchorLayout::make(label).left(leftOf(strip), 15).centerY(centerYOf(strip));
    return strip;
}

void VoucherSheetView::didSelectRow(TableView *, IndexPath indexPath)
{
    if (indexPath.section >= m_datas.size() || indexPath.row >= m_datas[indexPath.section].voucherSymbolList.size())
        return;
    const QString code = m_datas[indexPath.section].voucherSymbolList[indexPath.row].symbolCode;
    // The block is set before hide() so that it is in place when the sheet closes. It holds a copy
    // of the code, not the sheet or m_datas, and does nothing if no hook is installed.
    setDismissBlock([code] {
        if (const auto &open = RewardScreens::hooks().openSymbolDetail)
            open(code);
    });
    hide();
}

// A spontaneous hide comes from the window system, for example when the window is minimised, and
// keeps the listener. Only the constructor subscribes, so once the handle is reset, showing the
// same sheet again does not bring the quotes back.
void VoucherSheetView::hideEvent(QHideEvent *event)
{
    BasePopupView::hideEvent(event);
    // A closed sheet stops listening at once, even while something still holds it.
    if (!event->spontaneous() && !isPresented())
        m_listener.reset();
}
