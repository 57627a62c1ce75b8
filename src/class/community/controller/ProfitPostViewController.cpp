/*
 * Lists profit posts page by page under a drawn header that scrolls with the table, while a
 * navigation bar stays in place above both. setupUI builds the header; viewDidLoad prepares the
 * cells, the paging controls and the bar, and starts the first load last. Pages are fetched by
 * requestPage, and cellForRow reads the stored rows back through rowAt.
 */
#include "ProfitPostViewController.h"

#include "base/KitScreen.h"
#include "base/controller/TablePageRequest.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/CustomNavigationBar.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/community/view/CommunityColors.h"
#include "class/community/view/ProfitPostCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"

#include <QLabel>
#include <QPointer>

ProfitPostViewController::ProfitPostViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("ProfitPostViewController"));
    setHidesBottomBarWhenPushed(true);
}

void ProfitPostViewController::setupUI()
{
    BaseTableViewController::setupUI();
    const double width = KitScreen::width();
    const double bandHeight = QDLDeviceInfo::safeAreaTopAdapter(135);
    auto *header = new QWidget;
    // The extra 20 hold the lower half of the sheet. With a band of 135 the header is 155 high and
    // the sheet runs from 115 to 155, ending flush with it.
    header->setFixedSize(int(width), int(bandHeight + 20));
    auto *band = new KitView(header);
    band->setGradient({CommunityColors::plazaTop(), CommunityColors::plazaBottom()}, {0, 1},
                      GradientDirection::topToBottom);
    band->setClipsChildren(true);
    band->setGeometry(0, 0, int(width), int(bandHeight));
    QFont titleFont = Fonts::isFamilyAvailable(QStringLiteral("Arial Black")) ? QFont(QStringLiteral("Arial Black"))
                                                                              : Fonts::system(33, QFont::Bold);
    // Sets the size for both fonts: the Arial Black one is made without any.
    titleFont.setPixelSize(33);
    QLabel *title =
        makeLabel(localized(QStringLiteral("Transcation_Message_Profit_Plaza")), titleFont, Palette::whiteText(), band);
    title->setObjectName(QStringLiteral("plazaTitle"));
    title->setWordWrap(false);
    // No layout manages the band, so the label must take its size from its text before it is moved
    // into place.
    title->adjustSize();
    title->move(15, int(QDLDeviceInfo::safeAreaTopAdapter(67.5)));
    // Made after the band and therefore drawn over it; the band shows behind the two rounded
    // corners.
    auto *sheet = new KitView(header);
    sheet->setBackgroundColor(Palette::lightBackground());
    sheet->setCornerRadius(20, KitView::TopLeft | KitView::TopRight);
    sheet->setGeometry(0, int(bandHeight - 20), int(width), 40);
    orv_table()->setTableHeaderView(header);
}

void ProfitPostViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    setPalette(pal);
    setAutoFillBackground(true);
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::lightBackground());
    table->setRowHeight(ProfitPostCell::kHeight);
    table->registerCell<ProfitPostCell>();
    // Nothing covers the header while a page loads; a failed first page shows the network error, with no retry.
    setCoversScreenWhileLoading(false);
    setOffersRetry(false);
    QPointer<ProfitPostViewController> self(this);
    // The controls must exist before refreshFirstPage below, since their callback is what sends
    // the request.
    addPagingControls([self](const PageRequest &request) {
        if (self)
            self->requestPage(request);
    });
    handlePrefersNavigationBarHidden(true);
    // A child of the page, not of the table, so it does not scroll away; the table is passed in
    // for the bar to follow.
    m_customNavigationBar =
        CustomNavigationBar::make(localized(QStringLiteral("Home_Transcation_Message")), table, nullptr, nullptr, this);
    m_customNavigationBar->setGeometry(0, 0, width(), int(Metrics::navigationBarHeight()));
    // Without this the table could cover the bar, as both are children placed in the same area.
    m_customNavigationBar->raise();
    refreshFirstPage();
}

void ProfitPostViewController::resizeEvent(QResizeEvent *event)
{
    BaseTableViewController::resizeEvent(event);
    // The page can be resized before viewDidLoad has made the bar, hence the test. The bar is
    // placed by hand, so its width has to be renewed here.
    if (m_customNavigationBar)
        m_customNavigationBar->setGeometry(0, 0, width(), int(Metrics::navigationBarHeight()));
}

void ProfitPostViewController::requestPage(const PageRequest &request)
{
    requestTablePage<ProfitPostModel>(this, request, ORVNetwork::profitPostList(request.page),
                                      [](const ProfitPostModel &row) { return row; });
}

// Gives nothing for a row outside the list or an entry of another type, so callers need no checks
// of their own.
std::optional<ProfitPostModel> ProfitPostViewController::rowAt(int row) const
{
    if (row < 0 || row >= orv_datas().size() || !orv_datas().at(row).canConvert<ProfitPostModel>())
        return std::nullopt;
    return orv_datas().at(row).value<ProfitPostModel>();
}

TableViewCell *ProfitPostViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<ProfitPostCell *>(table->dequeueReusableCell(QStringLiteral("ProfitPostCell")));
    // The optional is passed on as it is, so that a row without a post does not leave the reused
    // cell's earlier one in place unasked.
    cell->setModel(rowAt(indexPath.row));
    return cell;
}
