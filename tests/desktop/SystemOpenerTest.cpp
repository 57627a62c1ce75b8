#include "platform/ui/SystemOpener.h"

#include "support/QStringPrinter.h"
#include "support/UrlCatcher.h"
#include "support/core/TestDesktop.h"

#include <QDesktopServices>

#include <gtest/gtest.h>

namespace {

QStringList texts(const QList<QUrl> &urls)
{
    QStringList out;
    for (const QUrl &url : urls)
        out << url.toString();
    return out;
}

// One desktop application claims every scheme below but "telnet" and "telx-odd": what reaches the desktop's opener is
// what its handlers would start.
TEST(SystemOpener, RefusesFilesScriptsAndDataAndMatchesSchemesWhole)
{
    const TestDesktop desktop;
    desktop.application(QStringLiteral("share/applications/claims-all.desktop"),
                        "MimeType=x-scheme-handler/file;x-scheme-handler/javascript;x-scheme-handler/data;"
                        "x-scheme-handler/tel;\n");
    UrlCatcher catcher;
    const QStringList schemes{QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("data"),
                              QStringLiteral("tel"),  QStringLiteral("telnet"),     QStringLiteral("telx-odd"),
                              QStringLiteral("https")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    struct Restore
    {
        const QStringList &schemes;
        ~Restore()
        {
            for (const QString &scheme : schemes)
                QDesktopServices::unsetUrlHandler(scheme);
            SystemOpener::setOpener({});
        }
    } restore{schemes};

    struct Case
    {
        const char *address;
        bool opened;
    };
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
        catcher.urls.clear();
        const QUrl url(QString::fromLatin1(c.address));
        EXPECT_EQ(SystemOpener::open(url), c.opened);
        EXPECT_EQ(texts(catcher.urls), c.opened ? QStringList{url.toString()} : QStringList{});
    }

    // An opener put in the desktop's place is not asked either.
    QList<QUrl> asked;
    SystemOpener::setOpener([&](const QUrl &url) {
        asked << url;
        return true;
    });
    EXPECT_FALSE(SystemOpener::open(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_TRUE(SystemOpener::open(QUrl(QStringLiteral("tel:+441632960001"))));
    EXPECT_EQ(texts(asked), QStringList{QStringLiteral("tel:+441632960001")});
}

} // namespace
