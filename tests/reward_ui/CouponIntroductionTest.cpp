/*
 * Covers the outcomes of building the coupon page: a JSON object becomes headed sections, other
 * text is shown as it stands, and no text gives no page.
 */
#include "base/controller/BaseTextViewController.h"
#include "class/reward/controller/CouponIntroduction.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <memory>

TEST(CouponIntroductionTest, KindsUnderTheirNames)
{
    // The caller owns the page that makePage returns.
    std::unique_ptr<BaseTextViewController> page(
        CouponIntroduction::makePage(QString(R"({"cash":"Adds to your funds.","cashBack":"Returns costs."})")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->attributeString.string(), "Bonus\nAdds to your funds.\n\nCashback\nReturns costs.\n\n");
    std::unique_ptr<BaseTextViewController> plain(CouponIntroduction::makePage(QString("Cash and cashback.")));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->attributeString.string(), "Cash and cashback.");
    EXPECT_EQ(CouponIntroduction::makePage(std::nullopt), nullptr);
}
