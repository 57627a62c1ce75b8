#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/quotation/model/QuotationSymbolModel.h"

#include <QLabel>

#include <functional>
#include <optional>

class KitButton;

// The watch-list row in edit mode: keep/remove toggle, code and description, drag handle. The row only reports
// toggles; the page decides what they mean.
class QuotationListEditCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit QuotationListEditCell(const QString &reuseIdentifier = QStringLiteral("QuotationListEditCell"),
                                   QWidget *parent = nullptr);

    const std::optional<QuotationSymbolModel> &model() const { return m_model; }
    // Shows the symbol and sets the toggle from its keep mark; an absent model changes no view.
    void setModel(const std::optional<QuotationSymbolModel> &model);
    std::function<void(bool)> block;

    KitButton *checkButton = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *descLabel = nullptr;
    QLabel *dragImageView = nullptr;

    // The toggle's tap.
    void toggle();

protected:
    void setupUI() override;

private:
    std::optional<QuotationSymbolModel> m_model;
};
