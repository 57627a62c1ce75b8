#pragma once

#include "base/view/KitView.h"
#include "base/view/scroll/ScrollView.h"
#include "class/alert/model/QuotationWarningModel.h"
#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QWidget>

#include <functional>
#include <optional>

class KitButton;
class ReconnectingHintView;
class QLabel;
class SwitchView;
class QVBoxLayout;

// The kit's scroll view over one column of rows; the scrollable height follows the rows.
class ColumnScrollView : public ScrollView
{
    Q_OBJECT
public:
    explicit ColumnScrollView(QWidget *parent = nullptr);
    QVBoxLayout *column() const { return m_column; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
    QVBoxLayout *m_column;
};

namespace AlertViews {
// A scrolling column filling its screen; rows are added to the returned layout.
QVBoxLayout *scrollingColumn(QWidget *screen, ScrollView **area = nullptr);
// "Bid: <bid>   Ask: <ask>" with each side coloured by its last change, or grey while the symbol's price is not
// live (the market channel dropped and no tick of it came since).
QString priceHtml(const QuotationSymbolModel &symbol, const QString &gap);
// The selection check of the editing mode, 15 points square.
QPixmap checkImage(bool selected);
// Runs open when the user's price-alert notices are on; otherwise explains and offers to switch them on (the user
// then taps again). The screen is busy while the switch is sent.
void whenAlertNoticesOn(QWidget *screen, std::function<void()> open);
} // namespace AlertViews

// The symbol code over its bid and ask.
class QuotationWarningHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationWarningHeaderView(QWidget *parent = nullptr);
    std::optional<QuotationSymbolModel> symbol;
    void reloadData();
    QLabel *priceL() const { return m_priceL; }
    // For live prices: the "reconnecting" hint beside the code while the market channel is down.
    void showReconnectingHint();
    ReconnectingHintView *reconnectingHint() const { return m_hint; }

private:
    QLabel *m_symbolL = nullptr;
    QLabel *m_priceL = nullptr;
    ReconnectingHintView *m_hint = nullptr;
};

// One alert: its condition, its frequency and, where given, its switch.
class QuotationWarningCell : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationWarningCell(const QuotationWarningModel &model, bool withSwitch, QWidget *parent = nullptr);
    QuotationWarningModel model;
    std::function<void(bool)> valueChangedBlock;
    // Shows the stored switch state again.
    void showSwitch(bool on);
    SwitchView *switchView() const { return m_switch; }

private:
    SwitchView *m_switch = nullptr;
};

// A symbol's section in all alerts: its code and its live bid and ask. The symbol is the one the market data holds
// for the first alert; a symbol it does not hold shows nothing and follows no quotes.
class QuotationWarningAllHeaderView : public QWidget, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit QuotationWarningAllHeaderView(QWidget *parent = nullptr);
    void setModel(const QuotationAllWarningModel &model);
    const std::optional<QuotationSymbolModel> &symbol() const { return m_symbol; }
    void setSymbol(const std::optional<QuotationSymbolModel> &symbol);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

protected:
    void paintEvent(QPaintEvent *event) override;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_priceLabel = nullptr;

private:
    std::optional<QuotationSymbolModel> m_symbol;
    QuotationListenerHandle m_listening;
};

// The editing variant: a check before the code selects the whole symbol.
class QuotationWarningAllHeaderEditingView : public QuotationWarningAllHeaderView
{
    Q_OBJECT
public:
    explicit QuotationWarningAllHeaderEditingView(QWidget *parent = nullptr);
    void setModel(const QuotationAllWarningModel &model);
    KitButton *selectButton() const { return m_selectButton; }
    // Called with the button's new state after each tap.
    std::function<void(bool)> selectBlock;

private:
    KitButton *m_selectButton = nullptr;
};

// The editing bar of all alerts: the "All" check at the left and the delete button at the right. A tap on "All"
// asks for the opposite of its shown state and leaves the state to the screen's refresh.
class QuotationWarningAllBottomView : public KitView
{
    Q_OBJECT
public:
    static constexpr double kHeight = 65;
    explicit QuotationWarningAllBottomView(QWidget *parent = nullptr);
    KitButton *allB() const { return m_allB; }
    KitButton *deleteB() const { return m_deleteB; }
    std::function<void(bool all)> allBlock;
    std::function<void()> deleteBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KitButton *m_allB = nullptr;
    KitButton *m_deleteB = nullptr;
};
