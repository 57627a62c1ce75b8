#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/quotation/model/CommonSide.h"
#include "class/quotation/model/QuotationSymbolModel.h"
#include "class/quotation/view/QuotationPriceLabel.h"
#include "extension/ui/AttributedText.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QLabel>

#include <functional>
#include <optional>

class OnScreenRefresh;
class QuotationLineView;

// The quote row of every quote list: code with the closed marker and a description or time line, the mini line
// with the change, then bid, spread and ask with the day's high and low under them. Follows the display
// switches by itself. While its symbol's price is stale (the market channel dropped and no tick of the symbol came
// since) both prices are grey; a closed market's row keeps its colours, since no tick is due there.
class QuotationListCell : public BaseTableViewCell, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit QuotationListCell(const QString &reuseIdentifier = QStringLiteral("QuotationListCell"),
                               QWidget *parent = nullptr);
    ~QuotationListCell() override;

    std::optional<QuotationSymbolModel> model;
    std::function<void(CommonSide)> sideBlock;

    // Fills every view from model; nothing without one.
    virtual void configure();
    // configure() for a tick: now while the row shows, else once it shows again.
    void configureOnScreen();
    // Re-applies the display switches (the settings notification).
    virtual void reload();
    // Turns the row into the fixed example of the settings screen.
    virtual void configureExample();

    static QList<QuotationMinuteModel> exampleMinuteData();

    // Read by tests and the settings preview.
    QLabel *nameLabel = nullptr;
    QLabel *descLabel = nullptr;
    QLabel *riseFallLabel = nullptr;
    QuotationPriceLabel *askLabel = nullptr;
    QuotationPriceLabel *bidLabel = nullptr;
    QLabel *spreadLabel = nullptr;
    QLabel *minPriceLabel = nullptr;
    QLabel *maxPriceLabel = nullptr;
    QWidget *closeView = nullptr;
    QuotationLineView *lineView = nullptr;
    bool isExample = false;
    // The texts the price cells show, as attributed runs.
    const AttributedText &askShown() const { return m_askShown; }
    const AttributedText &bidShown() const { return m_bidShown; }
    QColor askBackground() const { return m_askBackground; }
    QColor bidBackground() const { return m_bidBackground; }
    bool isStale() const { return m_stale; }

    // The channel's word on the row's symbol (the cell listens to its own symbol only).
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

protected:
    void setupUI() override;
    virtual void setupLayout();

private:
    void applyVisibility();
    void showPrice(QuotationPriceLabel *label, const AttributedText &text, AttributedText &shown);
    void setCellBackground(QLabel *label, const QColor &color, QColor &stored);
    void applyPriceCells();
    // Listens to the model's symbol and takes its stale state from the channel.
    void followSymbol();

    AttributedText m_askShown;
    AttributedText m_bidShown;
    QColor m_askBackground;
    QColor m_bidBackground;
    bool m_stale = false;
    QString m_followedSymbol;
    QuotationListenerHandle m_listener;
    OnScreenRefresh *m_onScreen = nullptr;
};
