/*
 * Checks how the sandbox reads request text and multipart bodies, by feeding literal input to the
 * parsers and comparing the parsed result. Accepted input is compared field by field, and
 * malformed multipart input has to give no value at all.
 */
#include "ApiWire.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Decoding is a single pass over a few escapes: in "%2526" the "%25" becomes "%" and the "26"
// after it stays, giving "%26" and not "&", while "%41" is left as it is.
TEST(ApiWireTest, DecryptedQueryText)
{
    struct Case
    {
        const char *label;
        QString text;
        QMap<QString, QString> params;
    } cases[] = {
        {"empty", QString(), {}},
        {"escaped ampersand stays inside its value",
         QStringLiteral("password=a%26b&email=x@y.z"),
         {{QStringLiteral("password"), QStringLiteral("a&b")}, {QStringLiteral("email"), QStringLiteral("x@y.z")}}},
        {"equals sign inside a value",
         QStringLiteral("content=1=2"),
         {{QStringLiteral("content"), QStringLiteral("1=2")}}},
        {"key without a value", QStringLiteral("flag"), {{QStringLiteral("flag"), QString()}}},
        {"escaped percent sign, also before 26",
         QStringLiteral("content=50%25 off&code=%2526&raw=%41"),
         {{QStringLiteral("content"), QStringLiteral("50% off")},
          {QStringLiteral("code"), QStringLiteral("%26")},
          {QStringLiteral("raw"), QStringLiteral("%41")}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ApiWire::parseQueryText(c.text), c.params) << c.label;
}

TEST(ApiWireTest, MultipartBodies)
{
    const QByteArray type = "multipart/form-data; boundary=\"b0\"";
    // The two body bytes are not valid UTF-8, so the body must be kept raw. The line break before
    // the closing delimiter belongs to the delimiter, not to the body.
    const QByteArray good = "--b0\r\nContent-Disposition: form-data; name=\"file\"; filename=\"upload.png\"\r\n"
                            "Content-Type: image/png\r\n\r\n\xff\xd8\r\n--b0--\r\n";
    const auto parts = ApiWire::parseMultipart(good, type);
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), 1);
    EXPECT_EQ(parts->first().name, QStringLiteral("file"));
    EXPECT_EQ(parts->first().fileName, QStringLiteral("upload.png"));
    EXPECT_EQ(parts->first().contentType, QByteArray("image/png"));
    EXPECT_EQ(parts->first().body, QByteArray("\xff\xd8"));

    EXPECT_FALSE(ApiWire::parseMultipart(good, "application/json").has_value());
    EXPECT_FALSE(ApiWire::parseMultipart("--b0\r\nno header end", type).has_value());
    EXPECT_FALSE(ApiWire::parseMultipart("no delimiter at all", type).has_value());
}

} // namespace
