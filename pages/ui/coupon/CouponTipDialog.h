#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace lumen {

class RewardPage;

// What the coupon kinds mean: the cash text and the cashback text under their headings, in a centred dialog.
namespace CouponTipDialog {
void open(RewardPage *page, const std::optional<QString> &cash, const std::optional<QString> &cashBack);
}

} // namespace lumen
