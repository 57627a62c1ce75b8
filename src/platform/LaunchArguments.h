#pragma once

#include "InstanceMessage.h"

#include <QStringList>

#include <optional>

// What a launch asks for: `orvantis URL` opens a link, `orvantis --push FILE.json` presents a push payload (a JSON
// object in the file), plain `orvantis` only brings the app up. Other arguments are the toolkit's own and are
// left to it.
struct LaunchArguments
{
    std::optional<InstanceMessage> message;
    // Set when the arguments cannot be used; the launch ends with it.
    QString error;

    // arguments: without the program name.
    static LaunchArguments parse(const QStringList &arguments);

    static inline const QString usage = QStringLiteral("usage: orvantis [URL | --push FILE.json]");
};
