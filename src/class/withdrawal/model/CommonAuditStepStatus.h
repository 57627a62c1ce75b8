#pragma once

// The state of one step of an order's timeline.
enum class CommonAuditStepStatus { waiting, finished, progress, error };
