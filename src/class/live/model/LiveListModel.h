#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/JsonModel.h"

#include <QList>
#include <QString>

// A live broadcast on air, an entry of the live list; the symbol page's live card shows the same entries.
struct LiveListModel
{
    qint64 id = 0;
    QString title;
    QString coverImage;
    QList<QuotationSymbolModel> categoryList;
    int status = 0;
    // Milliseconds since 1970 as decimal digits.
    QString liveTime;
    qint64 pageviews = 0;
    int subscribeFlag = 0;

    static auto jsonFields()
    {
        using M = LiveListModel;
        return std::make_tuple(
            JsonModel::field("id", &M::id), JsonModel::field("title", &M::title),
            JsonModel::field("coverImage", &M::coverImage), JsonModel::field("categoryList", &M::categoryList),
            JsonModel::field("status", &M::status), JsonModel::field("liveTime", &M::liveTime),
            JsonModel::field("pageviews", &M::pageviews), JsonModel::field("subscribeFlag", &M::subscribeFlag));
    }
};
