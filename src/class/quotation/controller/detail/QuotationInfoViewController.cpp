/*
 * Loads the specification rows of symbolCode when the view loads and lays each one out as a title
 * on the left and its values on the right. requestData puts up the loading state, and handleInfo
 * replaces it with a retryable error or stores the rows and reloads the table. The row count,
 * heights and cells are read from m_rows. Measuring and drawing both go through fillRow with the
 * same width, so a row's height matches the texts shown in it.
 */
#include "QuotationInfoViewController.h"

#include "base/KitScreen.h"
#include "base/cell/BaseTextCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/text/AttributedString.h"
#include "base/view/loading/PageLoadConfig.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/table/TableView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>

void QuotationInfoViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Symbol_Summary")));
    orv_table()->registerCell<BaseTextCell>();
    orv_table()->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    orv_table()->setSeparatorColor(Palette::line());
    orv_table()->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    // symbolCode has to be set before the view loads, because with an empty code no request goes
    // out and nothing here asks again later.
    requestData();
}

void QuotationInfoViewController::requestData()
{
    // Returning before the loading state goes up matters: only a reply takes it down.
    if (symbolCode.isEmpty())
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    // The reply may come after the page is destroyed; the QPointer is null by then and the reply
    // is dropped.
    const QPointer<QuotationInfoViewController> self(this);
    ORVNetworkProvider::request<QuotationSymbolInfoItemModel>(
        ORVNetwork::symbolInfo(symbolCode),
        [self](const ResponseData<QuotationSymbolInfoItemModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            using Kind = ResponseData<QuotationSymbolInfoItemModel>::Kind;
            // hasData tells that the payload came as a list, not that it has rows; a list with
            // none would still pass and empty the table.
            self->handleInfo(code == CommonResponse::SuccessCode, data.list, data.kind == Kind::List);
        });
}

void QuotationInfoViewController::handleInfo(bool ok, const QList<QuotationSymbolInfoItemModel> &rows, bool hasData)
{
    // Taken down before the branches, so the early return for a reply without a list doesn't leave
    // the page covered.
    hidePageLoad(this);
    if (!ok) {
        const QPointer<QuotationInfoViewController> self(this);
        PageLoadConfig error = PageLoadConfig::networkError([self] {
            if (self)
                self->requestData();
        });
        error.buttonTitle = localized(QStringLiteral("Btn_Retry"));
        showPageLoad(this, error, Palette::background());
        return;
    }
    if (!hasData)
        return;
    m_rows = rows;
    // The base gets plain row numbers, 0, 1, 2 for three rows, while the texts stay in m_rows.
    QVariantList marks;
    for (int i = 0; i < rows.size(); ++i)
        marks.append(i);
    setOrv_datas(marks);
    orv_table()->reloadData();
}

int QuotationInfoViewController::numberOfRows(TableView *, int)
{
    return int(m_rows.size());
}

double QuotationInfoViewController::heightForRow(TableView *table, IndexPath indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_rows.size())
        return 44;
    // Measured on a cell of its own, filled as the shown one: the row is as tall as its wrapped texts.
    if (!m_measureCell) {
        // Made once and owned by the page; it stays hidden because it only serves for measuring.
        m_measureCell = new BaseTextCell(QStringLiteral("BaseTextCell"), this);
        m_measureCell->setupIfNeeded();
        m_measureCell->hide();
    }
    const QSizeF widths = fillRow(m_measureCell, m_rows.at(indexPath.row), rowWidth(table));
    // The QSizeF carries two widths: width() is the title's and height() is the value's, not a
    // height.
    const double title = AnchorLayout::intrinsicHeight(m_measureCell->titleLabel(), widths.width());
    const double value = AnchorLayout::intrinsicHeight(m_measureCell->contentLabel(), widths.height());
    // The taller text decides: 51 gives 51 + 24 = 75, while a single line of 17 gives 41 and is
    // raised to 44.
    return std::max(44.0, std::ceil(std::max(title, value)) + 2 * kRowPadding);
}

TableViewCell *QuotationInfoViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    if (indexPath.row >= 0 && indexPath.row < m_rows.size())
        fillRow(cell, m_rows.at(indexPath.row), rowWidth(table));
    return cell;
}

double QuotationInfoViewController::rowWidth(TableView *table)
{
    // A table not laid out yet has no width, so the screen's width stands in and the texts aren't
    // measured against zero.
    return table->width() > 0 ? table->width() : KitScreen::width();
}

QSizeF QuotationInfoViewController::fillRow(BaseTextCell *cell, const QuotationSymbolInfoItemModel &row, double width)
{
    TextAttributes titleLook;
    titleLook.font = Fonts::system(14);
    titleLook.foregroundColor = Palette::text();
    AttributedString title(row.key, titleLook);
    double titleWidth = QFontMetricsF(*titleLook.font).horizontalAdvance(row.key);
    if (!row.footer.isEmpty()) {
        TextAttributes footerLook;
        footerLook.font = Fonts::system(12);
        footerLook.foregroundColor = Palette::subText();
        title.append(AttributedString(u'\n' + row.footer, footerLook));
        // Key and footer sit on separate lines, so the column needs the wider of the two, not
        // their sum.
        titleWidth = std::max(titleWidth, QFontMetricsF(*footerLook.font).horizontalAdvance(row.footer));
    }
    const AttributedString value(row.value.join(u'\n'),
                                 TextAttributes::spacedLines(Fonts::system(14), Palette::subText(), Qt::AlignRight));

    // The title keeps its text's width up to half the row; the value wraps in what is left.
    const double room = std::max(0.0, width - 15 - 15 - 15);
    // A width of 375 leaves a room of 330: a title of 80.3 takes 82 and leaves 248 for the value,
    // while one of 200 is held to 165 and wraps.
    titleWidth = std::min(std::ceil(titleWidth) + 1, room / 2);
    const double valueWidth = room - titleWidth;
    QLabel *titleLabel = cell->titleLabel();
    QLabel *valueLabel = cell->contentLabel();
    titleLabel->setWordWrap(true);
    title.applyTo(titleLabel);
    valueLabel->setWordWrap(true);
    value.applyTo(valueLabel);
    QWidget *content = cell->contentView();
    // Both labels are only centred vertically, so they don't push the row taller; heightForRow has
    // to allow for them.
    AnchorLayout::remake(titleLabel).left(leftOf(content), 15).centerY(centerYOf(content)).width(titleWidth);
    AnchorLayout::remake(valueLabel).right(rightOf(content), -15).centerY(centerYOf(content)).width(valueWidth);
    AnchorLayout::of(content)->apply();
    return QSizeF(titleWidth, valueWidth);
}
