/*
 * Turns an order's status into the three steps of its timeline and a tip. The first step is
 * finished whatever the status; the branches fill the other two and set a tip for some statuses,
 * leaving its default for the rest.
 */
#include "WithdrawalAuditPlan.h"

#include "platform/Localization.h"

namespace {
QString text(const char *key)
{
    return localized(QLatin1String(key));
}
} // namespace

QString WithdrawalAuditPlan::expectedArrivalText()
{
    return QStringLiteral("1-3 ") + text("WorkingDays");
}

WithdrawalAuditPlan WithdrawalAuditPlan::make(const std::optional<CommonOrderStatus> &status)
{
    using S = CommonAuditStepStatus;
    WithdrawalAuditPlan plan;
    plan.steps[0] = {text("Audit_Step_Submited"), QString(), QString(), S::finished};
    // The arrival time, "1-3 " and the localized word for working days, replaces the %@ mark; a
    // translation without the mark would not show it.
    const QString dealing = text("Audit_Step_DealingTips").replace(QStringLiteral("%@"), expectedArrivalText());
    const Step review{text("Recharge_History_StatusReview"), QString(), QString(), S::finished};
    const Step complete{text("WithDraw_Step_AuditComplete"), QString(), QString(), S::waiting};
    // No status, as for a code that CommonOrderStatus doesn't know, still gives a full timeline,
    // but the review step has no icon or arrival time.
    if (!status) {
        plan.steps[1] = {text("Recharge_History_StatusReview"), QString(), QString(), S::progress};
        plan.steps[2] = complete;
        return plan;
    }
    // There is no default case, so a new status without its own case would leave the last two
    // steps as they were constructed.
    switch (status->value()) {
    case CommonOrderStatus::wait:
    case CommonOrderStatus::order:
    case CommonOrderStatus::verify:
        plan.steps[1] = {text("Recharge_History_StatusReview"), QStringLiteral("icon_audit_step_progress"), dealing,
                         S::progress};
        plan.steps[2] = complete;
        plan.tip = Tip::dealing;
        break;
    // Differs from the group above in the title of its second step and in leaving the tip unset.
    case CommonOrderStatus::processing:
        plan.steps[1] = {text("Withdrawal_History_Paying"), QStringLiteral("icon_audit_step_progress"), dealing,
                         S::progress};
        plan.steps[2] = complete;
        break;
    case CommonOrderStatus::success:
        plan.steps[1] = review;
        plan.steps[2] = {text("WithDraw_Step_Success"), QStringLiteral("icon_audit_step_success"), QString(),
                         S::progress};
        break;
    case CommonOrderStatus::fail:
    case CommonOrderStatus::timeout:
    case CommonOrderStatus::cancel:
        plan.steps[1] = review;
        plan.steps[2] = {text("WithDraw_Step_Faile"), QStringLiteral("icon_audit_step_error"), QString(), S::error};
        plan.tip = Tip::failed;
        break;
    // A refund ends in the error state like a failure, but with its own titles and tip.
    case CommonOrderStatus::refunded:
        plan.steps[1] = {text("Withdrawal_History_refunding"), QString(), QString(), S::finished};
        plan.steps[2] = {text("Recharge_History_StatusRefunded"), QStringLiteral("icon_audit_step_error"), QString(),
                         S::error};
        plan.tip = Tip::refunded;
        break;
    }
    return plan;
}
