/*
 * Runs a table of page addresses through WebOriginPolicy::isAllowed, together with an entry list
 * and a web base address, and compares the yes or no answers. A second group turns JSON text into
 * values and back through CompactJson. The calls are static and the tests share no state, so their
 * order does not matter.
 */
#include "tool/bridge/WebOriginPolicy.h"
#include "tool/bridge/CompactJson.h"

#include <gtest/gtest.h>

TEST(WebOriginPolicy, AllowsOnlyHttpsHostsAndExactOrigins)
{
    // A bare host admits https pages on that host, while a full origin admits its own scheme, host
    // and port, even over http. The null entry must not open the door to pages without a host,
    // such as about:blank.
    const QStringList entries{QStringLiteral("pages.example.com"), QStringLiteral("http://127.0.0.1:8940"), QString()};
    const QString webBase = QStringLiteral("https://h5.broker.example/h5/");
    struct Case
    {
        const char *label;
        const char *url;
        bool allowed;
    };
    const Case cases[] = {
        {"web base host over https", "https://h5.broker.example/any/page", true},
        {"web base host over http", "http://h5.broker.example/any/page", false},
        {"listed host over https", "https://pages.example.com/a", true},
        {"listed host in other case", "https://PAGES.example.com/a", true},
        {"listed host over http", "http://pages.example.com/a", false},
        {"subdomain of a listed host", "https://x.pages.example.com/a", false},
        {"host that merely ends like a listed one", "https://evilpages.example.com/a", false},
        {"listed origin exactly", "http://127.0.0.1:8940/bridge.html", true},
        {"listed origin on another port", "http://127.0.0.1:8941/bridge.html", false},
        {"listed origin under another name", "http://localhost:8940/bridge.html", false},
        {"user info before the host", "https://pages.example.com@evil.example/a", false},
        {"credentials on a listed host", "https://user:pw@pages.example.com/a", false},
        {"file page", "file:///etc/passwd", false},
        {"blank page", "about:blank", false},
        {"empty", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(WebOriginPolicy::isAllowed(QUrl(QString::fromLatin1(c.url)), entries, webBase), c.allowed);
    }
}

TEST(WebOriginPolicy, NothingIsAllowedByDefault)
{
    // The built-in settings point at the sandbox over plain http and list no host.
    EXPECT_FALSE(WebOriginPolicy::isAllowed(QUrl(QStringLiteral("http://127.0.0.1:8940/h5/x")), {},
                                            QStringLiteral("http://127.0.0.1:8940/h5")));
    // An https page on the same host and port is refused too, so a base given over plain http
    // grants nothing.
    EXPECT_FALSE(WebOriginPolicy::isAllowed(QUrl(QStringLiteral("https://127.0.0.1:8940/h5/x")), {},
                                            QStringLiteral("http://127.0.0.1:8940/h5")));
}

TEST(CompactJson, ReadsFragmentsAndRefusesNonJson)
{
    // A lone string is a valid JSON value, although it is neither an object nor an array.
    EXPECT_EQ(CompactJson::read("\"FEED_BACK\""), QVariant(QStringLiteral("FEED_BACK")));
    EXPECT_EQ(CompactJson::read("{\"a\":1}")->toMap().value(QStringLiteral("a")).toInt(), 1);
    // JSON null is a successful read that holds a null value; a failed read gives an empty
    // optional.
    EXPECT_TRUE(CompactJson::read("null")->isNull());
    EXPECT_FALSE(CompactJson::read("{oops").has_value());
    // Text left over after a complete value makes the whole read fail.
    EXPECT_FALSE(CompactJson::read("1 2").has_value());
    // QVariantMap sorts by key, so "a" is written before "b" whatever the insertion order.
    EXPECT_EQ(CompactJson::write(QVariantMap{{QStringLiteral("b"), true}, {QStringLiteral("a"), QStringLiteral("x")}}),
              QStringLiteral("{\"a\":\"x\",\"b\":true}"));
}
