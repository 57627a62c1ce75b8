#include "BankListModel.h"

namespace {
QString trimSpacesAndTabs(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}
} // namespace

namespace BankSearch {

QList<BankListModel> filter(const QList<BankListModel> &banks, const QString &searchText)
{
    const QString needle = trimSpacesAndTabs(searchText).toUpper();
    QList<BankListModel> out;
    if (needle.isEmpty())
        return out; // a search of only blanks matches nothing
    for (const BankListModel &bank : banks) {
        if (bank.bankName.toUpper().contains(needle))
            out.append(bank);
    }
    return out;
}

std::optional<qint64> numericId(const QString &bankId)
{
    bool ok = false;
    const qint64 value = bankId.trimmed().toLongLong(&ok, 10);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

} // namespace BankSearch
