#pragma once

#include "class/alert/model/QuotationWarningModel.h"
#include "class/quotation/model/QuotationSymbolModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class SwitchView;
class QScrollArea;
class QVBoxLayout;

namespace AlertViews {
// A scrolling column filling its screen; rows are added to the returned layout.
QVBoxLayout *scrollingColumn(QWidget *screen, QScrollArea **area = nullptr);
// "Bid: <bid>   Ask: <ask>" with each side coloured by its last change.
QString priceHtml(const QuotationSymbolModel &symbol, const QString &gap);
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

private:
    QLabel *m_symbolL = nullptr;
    QLabel *m_priceL = nullptr;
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
