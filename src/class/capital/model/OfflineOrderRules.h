#pragma once

#include "class/capital/model/DepositInfoModel.h"
#include "class/deposit/model/DepositChannelModel.h"
#include "class/withdrawal/model/CommonAuditStepStatus.h"
#include "class/withdrawal/model/CommonOrderStatus.h"

#include <QString>

#include <array>
#include <optional>

// The decisions of the offline deposit pages, apart from their widgets.
namespace OfflineOrderRules {

// The bar under an order page, by the order's status.
struct ActionBar
{
    enum class Kind { none, pending, single };
    Kind kind = Kind::none;
    QString titleKey;        // the single button's text key
    bool recordLink = false; // the pending bar's link to the records
    int bottomInset = 0;
};
ActionBar actionBar(const QString &remittanceStatus, bool isFromRecord);

// The networks of a coin channel split by whether their limits (both included) admit the amount, each in the
// server's order and flagged; a limit or amount that does not read admits nothing.
QPair<QList<DepositChannelModel>, QList<DepositChannelModel>> splitByLimit(const QList<DepositChannelModel> &networks,
                                                                           const QString &amount);

// Whether the report forms' Submit is enabled: only while the order waits for its report; nothing for a status
// that does not read (the button stays as made).
std::optional<bool> submitEnabled(const QString &remittanceStatus);

// The first missing entry of a report, in the order the forms check them.
enum class Missing { amount, name, account, txId, from, voucher };
std::optional<Missing> firstMissingRemit(const RemitDepositInfoModel &order);
std::optional<Missing> firstMissingUSDT(const USDTDepositInfoModel &order);

// The payment countdown of an order card: one tick a second, the first at once. Each tick gives the "mm:ss" text
// (minutes unbounded) and whether the countdown ended on it, which is never before the whole remaining time has
// passed; after the end there are no more ticks.
class Countdown
{
public:
    explicit Countdown(double remainingMs)
        : m_total(remainingMs / 1000)
    {}
    struct Tick
    {
        QString text;
        bool ended = false;
    };
    std::optional<Tick> tick();
    bool finished() const { return m_finished; }
    // Whether an order shows a countdown at all.
    static bool runs(const DepositInfoModel &order);

private:
    double m_total = 0;
    double m_counter = 0;
    bool m_finished = false;
};

// The three timeline steps of a deposit order, by its status; texts looked up.
struct AuditStep
{
    QString title;
    QString content;
    QString image; // asset name, "" for the dot
    CommonAuditStepStatus status = CommonAuditStepStatus::waiting;
};
std::array<AuditStep, 3> auditSteps(const std::optional<CommonOrderStatus> &status, qint64 expectReceiptMinutes);

// When an order is expected to arrive: two hours up to 120 minutes, else the whole working days (truncated).
QString expectedArrivalText(qint64 minutes);

// The remitter's name and account of the last successful report on this device, offered for the next order of the
// same user: a logout forgets them, so one user's bank details are not offered to the next.
namespace RemitterMemory {
struct Entry
{
    QString name;
    QString cardNo;
};
Entry read();
void write(const QString &name, const QString &cardNo);
void clear();
} // namespace RemitterMemory

} // namespace OfflineOrderRules
