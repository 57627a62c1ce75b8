/*
 * Checks which addresses the app passes to the desktop's opener and which it drops. A test desktop
 * registers a handler for the risky schemes too, so a refusal has to come from the app's own rule
 * and not from a missing handler. A catcher records what reaches the opener, first through the
 * normal way and then through a replaced opener.
 */
#include "platform/ui/SystemOpener.h"

#include "support/QStringPrinter.h"
#include "support/UrlCatcher.h"
#include "support/core/TestDesktop.h"

#include <gtest/gtest.h>

namespace {

// One desktop application claims every scheme below but "telnet" and "telx-odd": what reaches the desktop's opener is
// what its handlers would start.
TEST(SystemOpener, RefusesFilesScriptsAndDataAndMatchesSchemesWhole)
{
    const TestDesktop desktop;
    desktop.application(QStringLiteral("share/applications/claims-all.desktop"),
                        "MimeType=x-scheme-handler/file;x-scheme-handler/javascript;x-scheme-handler/data;"
                        "x-scheme-handler/tel;\n");
    UrlCatcher catcher({QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("data"),
                        QStringLiteral("tel"), QStringLiteral("telnet"), QStringLiteral("telx-odd"),
                        QStringLiteral("https")});
    // The opener is shared by the whole process. Resetting it in a destructor works on every way
    // out of the test, so the lambda below, which refers to a local list, is not left behind.
    struct Restore
    {
        ~Restore() { SystemOpener::setOpener({}); }
    } restore;

    struct Case
    {
        const char *address;
        bool opened;
    };
    // "telnet" and "telx-odd" both begin with "tel", so a comparison by prefix would let them
    // through. The upper-case FILE row does the same for a comparison that minds case.
    const Case cases[] = {
        {"file:///etc/passwd", false},
        {"FILE:///home/user/.ssh/id_rsa", false},
        {"javascript:alert(document.cookie)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"tel:+441632960001", true},
        {"telnet://198.51.100.7", false},
        {"telx-odd:+441632960001", false},
        {"https://www.veltra.test/help", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        // The catcher keeps the addresses of earlier rows, so only the part after this count
        // belongs to the current one.
        const qsizetype before = catcher.urls.size();
        const QUrl url(QString::fromLatin1(c.address));
        EXPECT_EQ(SystemOpener::open(url), c.opened);
        EXPECT_EQ(catcher.texts().mid(before), c.opened ? QStringList{url.toString()} : QStringList{});
    }

    // An opener put in the desktop's place is not asked either.
    QStringList asked;
    SystemOpener::setOpener([&](const QUrl &url) {
        asked << url.toString();
        return true;
    });
    EXPECT_FALSE(SystemOpener::open(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_TRUE(SystemOpener::open(QUrl(QStringLiteral("tel:+441632960001"))));
    EXPECT_EQ(asked, QStringList{QStringLiteral("tel:+441632960001")});
}

} // namespace
