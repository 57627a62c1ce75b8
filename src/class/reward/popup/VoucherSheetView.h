#pragma once

#include "base/popup/BasePopupView.h"
#include "base/view/table/TableView.h"
#include "class/quotation/model/detail/VoucherSymbolModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QList>

class VoucherSheetHeader;

// The bottom sheet of the symbols that can be traded with a voucher, by category, with live prices. Picking one
// closes the sheet and then opens the symbol's detail page. It loads its own list when built and leaves the quote
// listeners when it is hidden or released, so a closed sheet is never redrawn.
class VoucherSheetView : public BasePopupView,
                         public QuotationWebSocketDelegate,
                         public TableViewDataSource,
                         public TableViewDelegate
{
    Q_OBJECT
public:
    explicit VoucherSheetView(QWidget *parent = nullptr);
    ~VoucherSheetView() override;

    VoucherSheetHeader *header() const { return m_header; }
    TableView *table() const { return m_table; }
    const QList<VoucherSymbolModel> &datas() const { return m_datas; }
    bool isListening() const { return m_listener.isActive(); }

    double widthRatio() const override { return 1; }
    double popupHeight(double width) const override;

    // The reply of the symbol request: the categories, or none when it failed.
    void handleReply(const std::optional<QList<VoucherSymbolModel>> &categories);

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;

    int numberOfSections(TableView *) override { return int(m_datas.size()); }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *, int) override { return 30; }
    QWidget *viewForHeader(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void request();

    VoucherSheetHeader *m_header = nullptr;
    TableView *m_table = nullptr;
    QList<VoucherSymbolModel> m_datas;
    QuotationListenerHandle m_listener;
};
