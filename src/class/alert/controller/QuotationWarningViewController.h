#pragma once

#include "AlertViews.h"
#include "base/controller/BaseViewController.h"
#include "base/model/ListPaging.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QList>
#include <QPointer>

class NotificationOffTipView;
class QVBoxLayout;

// The alerts of one symbol: its live prices, its alerts with a switch each, the add button and the way to all
// alerts; a bar above the list while the system keeps notifications off.
class QuotationWarningViewController : public BaseViewController, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit QuotationWarningViewController(QWidget *parent = nullptr);
    std::optional<QuotationSymbolModel> symbol;

    const QList<QuotationWarningModel> &rows() const { return m_rows; }
    void requestWarningList();
    void requestUpdateSwitch(const QuotationWarningModel &warning, bool on);
    void pushAddWarning();
    QuotationWarningHeaderView *header() const { return m_header; }
    NotificationOffTipView *tipView() const { return m_tipView; }
    ScrollView *listScrollView() const { return m_list; }

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void reloadRows();
    void showTipView(bool shown);

    QuotationWarningHeaderView *m_header = nullptr;
    NotificationOffTipView *m_tipView = nullptr;
    ScrollView *m_list = nullptr;
    QuotationListenerHandle m_listening;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<QuotationWarningModel> m_rows;
    // The symbol's alerts come whole, as one page: a reply that a later load overtook is dropped.
    ListPaging m_paging;
};
