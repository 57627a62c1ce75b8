/*
 * Checks how IncomingLink::classify sorts a link into app scheme, universal link or foreign, given
 * the web base. An app-scheme link is accepted whatever its route, while a web link has to fit the
 * base in scheme, host, port and path, compared as parts of a URL and not as a text prefix.
 */
#include "tool/desktop/IncomingLink.h"

#include <gtest/gtest.h>

TEST(IncomingLink, AppLinksUniversalLinksAndTheRest)
{
    using Kind = IncomingLink::Kind;
    struct Case
    {
        const char *label;
        const char *url;
        const char *webBase;
        Kind kind;
    };
    // The path fits by whole segments: /h5 and /h5/news/detail lie under the base, /h5x/a does not
    // although its text begins the same, and /h5/../admin amounts to /admin. Port 443 is the
    // default for https, so spelling it out changes nothing, while 8443 makes it foreign.
    const char *base = "https://h5.veltra.test/h5";
    const Case cases[] = {
        {"app scheme", "tallyvane://qmz/app/color", base, Kind::appScheme},
        {"app scheme, unknown route", "tallyvane://qmz/nowhere", base, Kind::appScheme},
        {"the old scheme is not registered", "forex://qmz/app/color", base, Kind::foreign},
        {"page under the base", "https://h5.veltra.test/h5/news/detail?id=3", base, Kind::universalLink},
        {"the base itself", "https://h5.veltra.test/h5", base, Kind::universalLink},
        {"host in capitals", "https://H5.VELTRA.test/h5/a", base, Kind::universalLink},
        {"default port spelt out", "https://h5.veltra.test:443/h5/a", base, Kind::universalLink},
        {"a sibling path", "https://h5.veltra.test/h5x/a", base, Kind::foreign},
        {"climbing out of the base", "https://h5.veltra.test/h5/../admin", base, Kind::foreign},
        {"another host", "https://evil.test/h5/a", base, Kind::foreign},
        {"a host that ends like ours", "https://evilh5.veltra.test/h5/a", base, Kind::foreign},
        {"plain http for an https base", "http://h5.veltra.test/h5/a", base, Kind::foreign},
        {"another port", "https://h5.veltra.test:8443/h5/a", base, Kind::foreign},
        {"user info", "https://user@h5.veltra.test/h5/a", base, Kind::foreign},
        {"a file", "file:///etc/passwd", base, Kind::foreign},
        {"the sandbox's http base", "http://127.0.0.1:8940/h5/activity", "http://127.0.0.1:8940/h5",
         Kind::universalLink},
        {"a base at the root", "https://veltra.test/anything", "https://veltra.test", Kind::universalLink},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(IncomingLink::classify(QString::fromLatin1(c.url), QString::fromLatin1(c.webBase)), c.kind);
    }
}
