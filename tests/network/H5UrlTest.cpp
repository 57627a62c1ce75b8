/*
 * Checks the web page addresses H5Url builds, comparing whole encoded strings so that path,
 * fragment, parameter order and escaping are all covered. The base address comes from AppConfig
 * and the language and user from RequestContext, both shared objects. The fixture therefore fills
 * them before a test and clears them after it, and single tests override one value on top.
 */
#include "network/H5Url.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

class H5UrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppConfig::shared().setValue(QStringLiteral("endpoints/web"), QStringLiteral("https://m.example.test"));
        RequestContext::shared().setLanguageProvider([] { return QStringLiteral("en"); });
    }
    void TearDown() override
    {
        // The settings and providers sit in shared objects that outlive the fixture, so anything
        // left here could change the result of a later test.
        AppConfig::shared().loadFile(QString());
        RequestContext::shared().reset();
    }
};

TEST_F(H5UrlTest, Addresses)
{
    struct Case
    {
        const char *label;
        // Takes either a factory's result or a bare H5Url::Case, so the table relies on the
        // implicit conversion from that enumeration.
        H5Url page;
        const char *text;
    } cases[] = {
        {"certificate", H5Url::certificate(QStringLiteral("HK")),
         "https://m.example.test/upload-sample?locale=en&region=HK"},
        {"live share without teacher", H5Url::liveShare(QStringLiteral("881")),
         "https://m.example.test/live-share#/?recordId=881"},
        {"teacher name is one component", H5Url::liveShare(QStringLiteral("881"), QStringLiteral("Ana María&x=1")),
         "https://m.example.test/live-share#/?recordId=881&teacher=Ana%20Mar%C3%ADa%26x%3D1"},
        {"live teacher", H5Url::liveTeacher(QStringLiteral("Li Wei")),
         "https://m.example.test/live-share#/teacherPublicity?teacher=Li%20Wei"},
        {"region cannot add a parameter", H5Url::certificate(QStringLiteral("HK&locale=zh")),
         "https://m.example.test/upload-sample?locale=en&region=HK%26locale%3Dzh"},
        {"client agreement", H5Url::Case::clientAgreement, "https://m.example.test/protocol/client.html"},
        {"help", H5Url::Case::help, "https://m.example.test/help-center/#/help"},
        {"no user", H5Url::Case::qrcode, "https://m.example.test/invite/shareRegist"},
        {"transcation match", H5Url::Case::transcationMatch,
         "https://m.example.test/team-confrontation/#/?share=false"},
        {"invite rule gets a slash", H5Url::Case::inviteRule, "https://m.example.test/invite/invite-rule/"},
        {"invite guide gets a slash", H5Url::Case::inviteGuide, "https://m.example.test/invite/raiders/"},
        {"official website ignores the base", H5Url::Case::officialWebsite, H5Url::DefaultOfficialWebsite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto url = c.page.url();
        ASSERT_TRUE(url.has_value());
        // The default QUrl format would show %20 as a space and %C3%AD as í; the fully encoded
        // form makes the escaping itself part of the comparison.
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromUtf8(c.text));
    }
}

TEST_F(H5UrlTest, InvitationCodeOfTheUser)
{
    RequestContext::shared().setUserProvider([] {
        return std::optional<RequestContext::User>(
            RequestContext::User{QStringLiteral("100238"), QStringLiteral("Jo & Co")});
    });
    // With a user present, qrcode leads to regist instead of shareRegist. The name's ampersand
    // must arrive as %26, or nickName would end after "Jo " and a further parameter begin.
    EXPECT_EQ(H5Url(H5Url::Case::qrcode).url()->toString(QUrl::FullyEncoded),
              QStringLiteral("https://m.example.test/invite/regist?inviterId=100238&nickName=Jo%20%26%20Co"));
}

TEST_F(H5UrlTest, InvalidBaseGivesNoAddress)
{
    // Replaces the valid base from SetUp; the expected result is an empty optional, not a
    // malformed address.
    AppConfig::shared().setValue(QStringLiteral("endpoints/web"), QStringLiteral("no base"));
    EXPECT_FALSE(H5Url(H5Url::Case::help).url().has_value());
}

} // namespace
