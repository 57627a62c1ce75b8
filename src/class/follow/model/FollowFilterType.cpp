/*
 * Holds one filter of the master-order list as a variant: a category or one of three sort
 * switches. initial() builds the starting set, title() names a filter, and request() folds a whole
 * list of filters into the two values the server is asked with.
 */
#include "FollowFilterType.h"

#include "platform/Localization.h"

QList<FollowFilterType> FollowFilterType::initial()
{
    QuotationCategoryModel all;
    all.categoryName = localized(QStringLiteral("Home_Genius_Filter_All"));
    all.selectFlag = true;
    return {FollowFilterType{Product{all}}, FollowFilterType{Time{}}, FollowFilterType{Profit{}},
            FollowFilterType{Follow{}}};
}

QString FollowFilterType::title() const
{
    if (const auto *product = std::get_if<Product>(&value))
        return product->category.categoryName;
    if (std::holds_alternative<Time>(value))
        return localized(QStringLiteral("Home_Genius_Filter_Time"));
    if (std::holds_alternative<Profit>(value))
        return localized(QStringLiteral("Home_Genius_Filter_Profit"));
    // Only Follow is left once the other three alternatives are ruled out; a new alternative would
    // need its own branch above.
    return localized(QStringLiteral("Home_Genius_Filter_Followers"));
}

// The category and the sort are picked independently. With Time off and both Profit and Follow on,
// Time is passed over, Profit sets "PROFIT" and Follow is ignored.
FollowFilterType::Request FollowFilterType::request(const QList<FollowFilterType> &filters)
{
    Request out{QString(), QStringLiteral("TIME")};
    bool sorted = false;
    for (const FollowFilterType &filter : filters) {
        if (const auto *product = std::get_if<Product>(&filter.value)) {
            const QString &code = product->category.categoryCode;
            // A code equal to the localized "all" text is sent as empty, meaning no category
            // restriction.
            out.categoryCode = code == localized(QStringLiteral("Home_Genius_Filter_All")) ? QString() : code;
        } else if (!sorted) {
            if (const auto *t = std::get_if<Time>(&filter.value); t && t->selected)
                out.orderCondition = QStringLiteral("TIME");
            else if (const auto *p = std::get_if<Profit>(&filter.value); p && p->selected)
                out.orderCondition = QStringLiteral("PROFIT");
            else if (const auto *f = std::get_if<Follow>(&filter.value); f && f->selected)
                out.orderCondition = QStringLiteral("PEOPLE");
            else
                continue;
            // Reached only by a selected sort, as the others continue above; later sorts are then
            // skipped, but a later category is still read.
            sorted = true;
        }
    }
    return out;
}
