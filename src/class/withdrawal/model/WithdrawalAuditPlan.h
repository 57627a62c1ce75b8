#pragma once

#include "CommonAuditStepStatus.h"
#include "CommonOrderStatus.h"

#include <QString>

#include <array>
#include <optional>

// The three timeline steps and the tip of a withdrawal order, by its status. Texts are already looked up.
struct WithdrawalAuditPlan
{
    struct Step
    {
        QString title;
        QString image; // asset name, "" for the dot
        QString content;
        CommonAuditStepStatus status = CommonAuditStepStatus::waiting;
    };
    enum class Tip { none, dealing, failed, refunded };

    std::array<Step, 3> steps;
    Tip tip = Tip::none;

    static WithdrawalAuditPlan make(const std::optional<CommonOrderStatus> &status);
    // "1-3 Working day (s)".
    static QString expectedArrivalText();
};
