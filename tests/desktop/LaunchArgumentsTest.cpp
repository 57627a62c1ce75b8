/*
 * Checks how LaunchArguments::parse turns a command line into at most one InstanceMessage: a link
 * becomes a url request, and --push with a file becomes a push carrying the file's JSON object.
 * With nothing to ask for, message and error both stay empty; a faulty command line sets the error
 * and gives no message.
 */
#include "platform/LaunchArguments.h"
#include "support/QStringPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

TEST(LaunchArguments, WhatALaunchAsksFor)
{
    QTemporaryDir dir;
    // Returns the full path, which is what --push takes. The file is closed when the lambda ends,
    // so its bytes are on disk before parse reads them.
    const auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString push = write("push.json", R"({"aps": {"link": "tallyvane://qmz/app/color"}})");
    const QString array = write("array.json", "[1, 2]");
    const QString broken = write("broken.json", "{\"aps\": ");
    // Valid JSON, so its size is the one thing wrong with it: the text value alone fills
    // MaxFrameSize, and the 9 characters around it go over.
    const QString huge = write("huge.json", "{\"x\": \"" + QByteArray(InstanceMessage::MaxFrameSize, 'x') + "\"}");
    const QString missing = dir.filePath(QStringLiteral("missing.json"));

    using Kind = InstanceMessage::Kind;
    struct Case
    {
        const char *label;
        QStringList arguments;
        std::optional<Kind> kind;
        QString url;
        bool error;
    };
    const QString link = QStringLiteral("tallyvane://qmz/app/color");
    // The bare word "offscreen" belongs to -platform and must not be taken for a link. Two
    // requests at once are an error, even when both are the same link; neither is picked.
    const Case cases[] = {
        {"nothing", {}, std::nullopt, {}, false},
        {"a link", {link}, Kind::url, link, false},
        {"a universal link",
         {QStringLiteral("https://h5.veltra.test/news/1")},
         Kind::url,
         QStringLiteral("https://h5.veltra.test/news/1"),
         false},
        {"the toolkit's own options stay the toolkit's",
         {QStringLiteral("-platform"), QStringLiteral("offscreen"), link},
         Kind::url,
         link,
         false},
        {"a push file", {QStringLiteral("--push"), push}, Kind::push, {}, false},
        {"--push without a file", {QStringLiteral("--push")}, std::nullopt, {}, true},
        {"a missing file", {QStringLiteral("--push"), missing}, std::nullopt, {}, true},
        {"a JSON array", {QStringLiteral("--push"), array}, std::nullopt, {}, true},
        {"broken JSON", {QStringLiteral("--push"), broken}, std::nullopt, {}, true},
        {"a file over the message size", {QStringLiteral("--push"), huge}, std::nullopt, {}, true},
        {"two links", {link, link}, std::nullopt, {}, true},
        {"a link and a push", {link, QStringLiteral("--push"), push}, std::nullopt, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const LaunchArguments parsed = LaunchArguments::parse(c.arguments);
        EXPECT_EQ(!parsed.error.isEmpty(), c.error) << parsed.error.toStdString();
        // Fatal, since the lines below read the message whenever a kind is expected.
        ASSERT_EQ(parsed.message.has_value(), c.kind.has_value());
        if (!c.kind)
            continue;
        EXPECT_EQ(parsed.message->kind, *c.kind);
        // For a push the expected url is empty.
        EXPECT_EQ(parsed.message->url, c.url);
        // Looks into the payload to prove that the file's content arrived, not just the right
        // kind.
        if (*c.kind == Kind::push) {
            EXPECT_EQ(parsed.message->payload.value(QStringLiteral("aps")).toObject().value(QStringLiteral("link")),
                      QJsonValue(link));
        }
    }
}
