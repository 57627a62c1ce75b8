#pragma once

#include "VouchersModel.h"
#include "class/quotation/model/detail/VoucherSymbolModel.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// The voucher screens' decisions, free of widgets.
namespace VoucherRules {

// Where a quotation landed in the voucher sheet's list.
struct Row
{
    int section = 0;
    int row = 0;
    friend bool operator==(const Row &, const Row &) = default;
};

// Applies one quotation to every category holding the symbol (the first match inside each category) and answers the
// row to redraw: the match of the last category, none when no symbol matched.
std::optional<Row> applyQuotation(QList<VoucherSymbolModel> &categories, const QString &symbolCode, const QString &ask,
                                  const QString &bid);

// The new-user popup's four text parts: "New user", the value as currency ("--" without one), the coupon title in
// upper case and the end of validity in the given zone.
QStringList popupParts(const VouchersModel &voucher, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The retry rule of the new-user voucher request: a failed reply is tried again 5 s later, at most twice in a row.
class IndexVoucherRetry
{
public:
    static constexpr int kMaxRetries = 2;
    static constexpr int kDelayMs = 5000;

    // A failed reply: true when the request goes out again; after the last retry the series starts over.
    bool failed();
    // Only giving up starts a new series: a good reply leaves the count where the failures before it put it.
    void giveUp() { m_attempts = 0; }
    int attempts() const { return m_attempts; }

private:
    int m_attempts = 0;
};

} // namespace VoucherRules
