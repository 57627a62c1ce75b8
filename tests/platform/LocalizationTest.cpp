#include "platform/Localization.h"
#include "platform/Bundle.h"
#include "platform/CommonOC.h"

#include <gtest/gtest.h>

namespace {

class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Localization::shared().insertTexts(QStringLiteral("en"),
                                           {{QStringLiteral("T_Both"), QStringLiteral("Both")},
                                            {QStringLiteral("T_EnOnly"), QStringLiteral("English only")}});
        Localization::shared().insertTexts(QStringLiteral("de"), {{QStringLiteral("T_Both"), QStringLiteral("Beide")}});
        Localization::shared().setLanguage(QStringLiteral("en"));
    }
    void TearDown() override { Localization::shared().setLanguage(QStringLiteral("en")); }
};

TEST_F(LocalizationTest, LookupFallsBackToEnglishThenToTheKey)
{
    EXPECT_EQ(localized(QStringLiteral("Msg_Successful")), QStringLiteral("Successful")); // shipped table
    Bundle::setLanguage(QStringLiteral("de"));
    EXPECT_EQ(localized(QStringLiteral("T_Both")), QStringLiteral("Beide"));
    EXPECT_EQ(localized(QStringLiteral("T_EnOnly")), QStringLiteral("English only"));
    EXPECT_EQ(localized(QStringLiteral("T_Nowhere")), QStringLiteral("T_Nowhere"));
}

TEST_F(LocalizationTest, CodeWithoutATableKeepsThePreviousLanguage)
{
    Bundle::setLanguage(QStringLiteral("xx"));
    EXPECT_EQ(Localization::shared().currentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(localized(QStringLiteral("T_Both")), QStringLiteral("Both"));

    Bundle::setLanguage(QStringLiteral("de"));
    Bundle::setLanguage(QStringLiteral("../en")); // never a path
    Bundle::setLanguage(QString());
    EXPECT_EQ(localized(QStringLiteral("T_Both")), QStringLiteral("Beide"));
}

TEST(BundleFacts, ReadTextsAndIcon)
{
    EXPECT_EQ(Bundle::displayName(), QStringLiteral("Veltra Trading"));
    EXPECT_TRUE(Bundle::shortVersion().has_value());

    struct Case
    {
        const char *label;
        QVariantMap info;
        std::optional<QString> icon;
    };
    auto icons = [](const QVariant &files) {
        return QVariantMap{{QStringLiteral("CFBundleIcons"),
                            QVariantMap{{QStringLiteral("CFBundlePrimaryIcon"),
                                         QVariantMap{{QStringLiteral("CFBundleIconFiles"), files}}}}}};
    };
    const Case cases[] = {
        {"last entry", icons(QVariantList{QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("b")},
        {"empty list", icons(QVariantList{}), std::nullopt},
        {"not a text", icons(QVariantList{1}), std::nullopt},
        {"not a list", icons(QStringLiteral("a")), std::nullopt},
        {"no icons", {{QStringLiteral("x"), 1}}, std::nullopt},
    };
    for (const Case &c : cases) {
        Bundle::setInfoDictionary(c.info);
        EXPECT_EQ(Bundle::appIcon(), c.icon) << c.label;
    }
    Bundle::setInfoDictionary({{QStringLiteral("CFBundleVersion"), 7}});
    EXPECT_FALSE(Bundle::buildVersion().has_value()); // ill-typed gives none
    Bundle::setInfoDictionary({});
}

TEST(ContainEmoji, Cases)
{
    struct Case
    {
        const char *label;
        QString text;
        bool expected;
    };
    const Case cases[] = {
        {"plain letters", QStringLiteral("abc"), false},
        {"letter then grinning face", QStringLiteral("a\U0001F600"), true},
        {"copyright sign", QStringLiteral("\u00A9"), true},
        {"dingbat digit excluded", QStringLiteral("\u278B"), false},
        {"emoji then excluded dingbat", QStringLiteral("\U0001F600\u278B"), true},
        {"keycap one", QStringLiteral("1\uFE0F\u20E3"), true},
        {"lone high surrogate", QString(QChar(0xD83D)), false},
        {"empty", QString(), false},
        {"star", QStringLiteral("\u2B50"), true},
        {"cjk text", QStringLiteral("\u4F60\u597D"), false},
        {"arrow range", QStringLiteral("\u2934"), true},
        {"flag pair", QStringLiteral("\U0001F1ED\U0001F1F0"), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommonOC::containEmoji(c.text), c.expected) << c.label;
}

} // namespace
