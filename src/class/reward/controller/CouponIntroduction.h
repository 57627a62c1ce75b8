#pragma once

#include <QString>

#include <optional>

class BaseTextViewController;

// The explanation of the coupon kinds behind the coupons screen's question mark: the server's "bonusTypeDesc" text
// ({"cash": ..., "cashBack": ...}) under the kinds' names.
namespace CouponIntroduction {

// The page for a server text; none when the text says nothing.
BaseTextViewController *makePage(const std::optional<QString> &serverText);
// Fetches the text and pushes the page on the top screen's stack.
void open();

} // namespace CouponIntroduction
