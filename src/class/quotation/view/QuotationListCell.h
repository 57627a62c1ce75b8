#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/quotation/model/CommonSide.h"
#include "class/quotation/model/QuotationSymbolModel.h"
#include "class/quotation/view/QuotationPriceLabel.h"
#include "extension/ui/AttributedText.h"

#include <QLabel>

#include <functional>
#include <optional>

class QuotationLineView;

// The quote row of every quote list: code with the closed marker and a description or time line, the mini line
// with the change, then bid, spread and ask with the day's high and low under them. Follows the display
// switches by itself.
class QuotationListCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit QuotationListCell(const QString &reuseIdentifier = QStringLiteral("QuotationListCell"),
                               QWidget *parent = nullptr);

    std::optional<QuotationSymbolModel> model;
    std::function<void(CommonSide)> sideBlock;

    // Fills every view from model; nothing without one.
    virtual void configure();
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

protected:
    void setupUI() override;
    virtual void setupLayout();

private:
    void applyVisibility();
    void showPrice(QuotationPriceLabel *label, const AttributedText &text, AttributedText &shown);
    // Both price cells take the width the wider price needs, never less than the column's.
    void fitPriceColumns();
    void setCellBackground(QLabel *label, const QColor &color, QColor &stored);
    void applyPriceCells();

    AttributedText m_askShown;
    double m_priceWidth = 0;
    AttributedText m_bidShown;
    QColor m_askBackground;
    QColor m_bidBackground;
};
