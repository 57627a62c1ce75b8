#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QString>

#include <optional>

// One bank of a channel's bank list. The Epay list names its fields "bankId"/"bankName", the Zota list "id"/"name";
// the short key is read first so that the long one wins when both come.
struct BankListModel
{
    QString bankId;
    QString bankName;
    QString countryCode;
    QString locationId;

    static auto jsonFields()
    {
        using M = BankListModel;
        using JsonModel::field;
        return std::make_tuple(field("id", &M::bankId), field("bankId", &M::bankId), field("name", &M::bankName),
                               field("bankName", &M::bankName), field("countryCode", &M::countryCode),
                               field("locationId", &M::locationId));
    }
};

namespace BankSearch {
// The banks whose name holds the search text (trimmed of spaces and tabs at both ends), letter case ignored, in
// list order. Only the name is searched.
QList<BankListModel> filter(const QList<BankListModel> &banks, const QString &searchText);
// A bank id as the Zota account keeps it: the decimal number at the start of the text (after blanks, with an
// optional sign), 0 when there is none.
qint64 leadingNumber(const QString &bankId);
} // namespace BankSearch
