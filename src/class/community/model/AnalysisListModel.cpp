/*
 * Picks the request of a page from the symbol or the selected category, and carries subscription
 * changes to the rows. The selection lives in the flags of categories alone, so without a symbol
 * target() needs selectFirstCategory() to have run. userInfo() writes the map that
 * subscriptionNotice() reads back, and applied() puts its status into the rows.
 */
#include "AnalysisListModel.h"

#include "network/ORVNetwork.h"

void AnalysisListModel::selectFirstCategory(const QList<QuotationCategoryModel> &catalogue)
{
    categories = catalogue;
    // A flag that came set further down stays set, but selectedCategory() stops at the first one.
    if (!categories.isEmpty())
        categories.first().selectFlag = true;
}

void AnalysisListModel::selectCategory(int index)
{
    // An index outside the list keeps the old selection; clearing the flags would leave target()
    // without a request.
    if (index < 0 || index >= categories.size())
        return;
    for (qsizetype i = 0; i < categories.size(); ++i)
        categories[i].selectFlag = i == index;
}

std::optional<QuotationCategoryModel> AnalysisListModel::selectedCategory() const
{
    for (const QuotationCategoryModel &category : categories) {
        if (category.selectFlag)
            return category;
    }
    return std::nullopt;
}

std::optional<ORVNetwork> AnalysisListModel::target(int page) const
{
    if (isSymbolMode())
        return ORVNetwork::analyzeListBy(symbolCode, page);
    const auto category = selectedCategory();
    if (!category)
        return std::nullopt;
    return ORVNetwork::analyzeList(category->categoryCode, page);
}

std::optional<AnalysisListModel::SubscriptionNotice> AnalysisListModel::subscriptionNotice(const QVariantMap &info)
{
    const QVariant code = info.value(QStringLiteral("symbolCode"));
    const QVariant status = info.value(QStringLiteral("status"));
    // The types are compared, not converted, since toString() would let a number pass as a symbol
    // code.
    if (code.typeId() != QMetaType::QString || status.typeId() != QMetaType::QString)
        return std::nullopt;
    const auto parsed = commonSwitchStatusFromRaw(status.toString());
    if (!parsed)
        return std::nullopt;
    return SubscriptionNotice{code.toString(), *parsed};
}

QVariantMap AnalysisListModel::userInfo(const SubscriptionNotice &notice)
{
    return {{QStringLiteral("symbolCode"), notice.symbolCode}, {QStringLiteral("status"), rawValue(notice.status)}};
}

QList<AnalyseModel> AnalysisListModel::applied(QList<AnalyseModel> rows, const SubscriptionNotice &notice)
{
    for (AnalyseModel &row : rows) {
        if (row.name == notice.symbolCode)
            row.subscribeStatus = rawValue(notice.status);
    }
    return rows;
}
