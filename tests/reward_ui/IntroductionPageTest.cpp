/*
 * Checks how introduction texts become rich text, at two levels. attributedText turns the rule's
 * JSON into an optional string, where no value means no page and an empty string still means one.
 * makePage builds the coupon page from a JSON object or from plain text, and returns null when it
 * is given no text.
 */
#include "class/reward/controller/IntroductionPage.h"
#include "class/reward/controller/CouponIntroduction.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <memory>

// The rich text of the cash-bonus rule: the current language's blocks (else English), titles and paragraphs in
// order, tables left out; anything else opens no page.
TEST(IntroductionPageTest, RichTextBlocks)
{
    struct Case
    {
        const char *label;
        QString json;
        std::optional<QString> text;
    };
    // In the first case the middle block's content is an array, so its title "Table" is dropped
    // along with it. The last block's empty title adds no blank paragraph of its own.
    const std::vector<Case> cases{
        {"title and content, table left out",
         R"({"en":[{"title":"Rule","content":"Trade 5 lots."},{"title":"Table","content":[{"day":"1"}]},)"
         R"({"title":"","content":"Then it is yours."}]})",
         QString("Rule\n\nTrade 5 lots.\n\nThen it is yours.\n\n")},
        {"no entry of the language: English", R"({"de":[],"en":[{"content":"Only English"}]})",
         QString("Only English\n\n")},
        {"an empty list still opens a page", R"({"en":[]})", QString("")},
        {"not an object", R"(["en"])", std::nullopt},
        {"a text instead of blocks", R"({"en":"Cash bonus"})", std::nullopt},
        {"not JSON", "Cash bonus", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<AttributedString> text = IntroductionPage::attributedText(c.json);
        // Comparing optionals keeps a missing text apart from an empty one.
        EXPECT_EQ(text ? std::optional<QString>(text->string()) : std::nullopt, c.text);
    }
}

TEST(IntroductionPageTest, CouponKindsUnderTheirNames)
{
    std::unique_ptr<BaseTextViewController> page(
        CouponIntroduction::makePage(QString(R"({"cash":"Adds to your funds.","cashBack":"Returns costs."})")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->attributeString.string(), "Bonus\nAdds to your funds.\n\nCashback\nReturns costs.\n\n");
    // This text is not JSON, so it is used whole, without headings or added line breaks.
    std::unique_ptr<BaseTextViewController> plain(CouponIntroduction::makePage(QString("Cash and cashback.")));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->attributeString.string(), "Cash and cashback.");
    EXPECT_EQ(CouponIntroduction::makePage(std::nullopt), nullptr);
}
