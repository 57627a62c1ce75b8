/*
 * Turns the command line into one message, an error text, or neither, which stands for a plain
 * launch. The arguments are first scanned for at most one link and one push file. Only when the
 * scan ends without a conflict is a push file opened and its JSON object wrapped in a message.
 */
#include "LaunchArguments.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
LaunchArguments failed(const QString &error)
{
    return {std::nullopt, error};
}

LaunchArguments readPush(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // One byte over the limit is enough to know the file is too large.
    const QByteArray bytes = file.read(InstanceMessage::MaxFrameSize + 1);
    if (bytes.size() > InstanceMessage::MaxFrameSize)
        return failed(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(InstanceMessage::MaxFrameSize));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // An empty file fails as a parse error. An array parses but is refused too, because the push
    // message is built from an object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return failed(QStringLiteral("%1 does not hold a JSON object").arg(path));
    return {InstanceMessage::push(document.object()), {}};
}
} // namespace

LaunchArguments LaunchArguments::parse(const QStringList &arguments)
{
    std::optional<QString> pushFile;
    std::optional<QString> url;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--push")) {
            if (i + 1 >= arguments.size())
                return failed(QStringLiteral("--push needs a JSON file\n") + usage);
            if (pushFile)
                return failed(QStringLiteral("one --push at a time\n") + usage);
            pushFile = arguments[++i];
        } else if (!argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1String("://"))) {
            if (url)
                return failed(QStringLiteral("one link at a time\n") + usage);
            url = argument;
        }
    }
    // Checked after the loop, so the conflict is found whichever of the two came first.
    if (url && pushFile)
        return failed(QStringLiteral("either a link or --push\n") + usage);
    if (url)
        return {InstanceMessage::openURL(*url), {}};
    if (pushFile)
        return readPush(*pushFile);
    return {};
}
