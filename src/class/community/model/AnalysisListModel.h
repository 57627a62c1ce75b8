#pragma once

#include "AnalyseModel.h"
#include "class/quotation/model/QuotationCategoryModel.h"
#include "network/model/CommonTypes.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class ORVNetwork;

// What the market-analysis list asks for. With a symbol code it lists that symbol's analyses; without one it lists
// the analyses of the category selected in its strip, a copy of the market catalogue that it owns.
class AnalysisListModel
{
public:
    QString symbolCode;
    QList<QuotationCategoryModel> categories;

    bool isSymbolMode() const { return !symbolCode.isEmpty(); }
    // Takes a copy of the catalogue with its first category selected (the other flags as they came).
    void selectFirstCategory(const QList<QuotationCategoryModel> &catalogue);
    // The strip moved its selection to index.
    void selectCategory(int index);
    // The first category whose flag is set.
    std::optional<QuotationCategoryModel> selectedCategory() const;
    // The request of a page: none in the category mode while no category is selected.
    std::optional<ORVNetwork> target(int page) const;

    struct SubscriptionNotice
    {
        QString symbolCode;
        CommonSwitchStatus status = CommonSwitchStatus::disable;
    };
    // The notice's user info: "symbolCode" as text and "status" as a switch status; anything else is no notice.
    static std::optional<SubscriptionNotice> subscriptionNotice(const QVariantMap &userInfo);
    static QVariantMap userInfo(const SubscriptionNotice &notice);
    // Every row of the notice's symbol takes its state; the others keep theirs.
    static QList<AnalyseModel> applied(QList<AnalyseModel> rows, const SubscriptionNotice &notice);
};
