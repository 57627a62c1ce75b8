#pragma once

#include "base/view/BaseView.h"
#include "class/quotation/model/QuotationCategoryModel.h"

#include <QList>

#include <functional>

class KitButton;
class QScrollArea;

// The symbol categories above the market-analysis list, one chip each, the selected one in the theme colour. A
// tap selects the chip (also the selected one again) and runs block with its index.
class AnalysisCategoryStrip : public BaseView
{
    Q_OBJECT
public:
    static constexpr int kHeight = 70;

    explicit AnalysisCategoryStrip(QWidget *parent = nullptr);

    std::function<void(int index)> block;
    void setCategories(const QList<QuotationCategoryModel> &categories);
    const QList<KitButton *> &chips() const { return m_chips; }

private:
    void select(int index);

    QScrollArea *m_scroll = nullptr;
    QWidget *m_row = nullptr;
    QList<KitButton *> m_chips;
};
