/*
 * Loads one settings file per case into the shared configuration and checks the chat address that
 * results: built in, made from the file's broker address, or named by the file itself.
 */
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The support desk follows the broker a settings file points at, unless the file names a desk of its own.
TEST(AppConfigTest, TheSupportDeskFollowsTheBrokerUnlessNamed)
{
    struct Case
    {
        const char *label;
        const char *file;
        const char *desk;
    } cases[] = {
        {"no file: the built-in sandbox", nullptr, "http://127.0.0.1:8940/sandbox/chat"},
        {"another broker", "[endpoints]\napi=http://127.0.0.1:5555\n", "http://127.0.0.1:5555/sandbox/chat"},
        {"a desk of its own", "[endpoints]\napi=http://127.0.0.1:5555\nchat=https://desk.example/chat\n",
         "https://desk.example/chat"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        QString path;
        // A case without a file leaves the path empty, and loading an empty path gives the
        // built-in values.
        if (c.file) {
            path = dir.filePath(QStringLiteral("orvantis.ini"));
            // The file closes at the end of this block, which writes it out before loadFile reads
            // it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.file);
        }
        AppConfig::shared().loadFile(path);
        EXPECT_EQ(AppConfig::shared().value(QStringLiteral("endpoints/chat")).toString(), QLatin1String(c.desk))
            << c.label;
    }
    // The configuration is shared by the whole program, so the last case's addresses must not stay
    // behind.
    AppConfig::shared().loadFile(QString());
}

} // namespace
