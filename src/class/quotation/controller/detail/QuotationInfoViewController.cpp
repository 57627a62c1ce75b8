#include "QuotationInfoViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/controller/NavigationItem.h"
#include "base/view/loading/PageLoadConfig.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/table/TableView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

void QuotationInfoViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Symbol_Summary")));
    orv_table()->registerCell<BaseTextCell>();
    requestData();
}

void QuotationInfoViewController::requestData()
{
    if (symbolCode.isEmpty())
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    const QPointer<QuotationInfoViewController> self(this);
    ORVNetworkProvider::request<QuotationSymbolInfoItemModel>(
        ORVNetwork::symbolInfo(symbolCode),
        [self](const ResponseData<QuotationSymbolInfoItemModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            using Kind = ResponseData<QuotationSymbolInfoItemModel>::Kind;
            self->handleInfo(code == CommonResponse::SuccessCode, data.list, data.kind == Kind::List);
        });
}

void QuotationInfoViewController::handleInfo(bool ok, const QList<QuotationSymbolInfoItemModel> &rows, bool hasData)
{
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

double QuotationInfoViewController::heightForRow(TableView *, IndexPath indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_rows.size())
        return 44;
    const QuotationSymbolInfoItemModel &row = m_rows.at(indexPath.row);
    const int lines = std::max<int>(row.footer.isEmpty() ? 1 : 2, int(row.value.size()));
    return std::max(44, 24 + lines * 20);
}

TableViewCell *QuotationInfoViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    if (indexPath.row < 0 || indexPath.row >= m_rows.size())
        return cell;
    const QuotationSymbolInfoItemModel &row = m_rows.at(indexPath.row);
    QString title = row.key.toHtmlEscaped();
    if (!row.footer.isEmpty())
        title += QStringLiteral("<br><span style=\"font-size:12px; color:%1\">%2</span>")
                     .arg(Palette::subText().name(), row.footer.toHtmlEscaped());
    cell->titleLabel()->setTextFormat(Qt::RichText);
    cell->titleLabel()->setText(title);
    cell->titleLabel()->setWordWrap(true);
    cell->contentLabel()->setText(row.value.join(u'\n'));
    cell->contentLabel()->setWordWrap(true);
    cell->contentLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->contentLabel()->setFont(Fonts::system(14));
    return cell;
}
