#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/quotation/model/QuotationSymbolModel.h"

#include <QLabel>

#include <optional>

class KitButton;

// A row of the add-to-watch screen: code and description (the typed text highlighted) and an add/remove button
// that follows the watch list.
class QuotationAddWatchListCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit QuotationAddWatchListCell(const QString &reuseIdentifier = QStringLiteral("QuotationAddWatchListCell"),
                                       QWidget *parent = nullptr);

    const std::optional<QuotationSymbolModel> &symbol() const { return m_symbol; }
    void setSymbol(const std::optional<QuotationSymbolModel> &symbol);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    void refreshContent();
    void toggleWatch();
    bool isWaiting() const { return m_waiting; }

    // The first occurrence of part in text in the theme colour, as rich text.
    static QString highlighted(const QString &text, const QString &part, const QColor &color, const QColor &theme,
                               Qt::CaseSensitivity cs = Qt::CaseSensitive);

    QLabel *nameLabel = nullptr;
    QLabel *descLabel = nullptr;
    KitButton *checkButton = nullptr;

protected:
    void setupUI() override;

private:
    std::optional<QuotationSymbolModel> m_symbol;
    QString m_searchText;
    bool m_waiting = false;
};
