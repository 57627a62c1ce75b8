/*
 * Matches bank names against a search text and turns a textual bank id into a number. Both
 * functions work on their arguments alone and keep no state.
 */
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

// Keeps the order of banks and ignores case: " ban" finds "Urban Bank". Blanks inside the text
// still count.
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

// Skips white space, takes one sign and the digits after it: " 12-3" gives 12. No digits, or a
// number too large for qint64, gives 0.
qint64 leadingNumber(const QString &bankId)
{
    qsizetype at = 0;
    while (at < bankId.size() && bankId.at(at).isSpace())
        ++at;
    const qsizetype start = at;
    if (at < bankId.size() && (bankId.at(at) == u'+' || bankId.at(at) == u'-'))
        ++at;
    while (at < bankId.size() && bankId.at(at) >= u'0' && bankId.at(at) <= u'9')
        ++at;
    bool ok = false;
    const qint64 value = bankId.mid(start, at - start).toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace BankSearch
