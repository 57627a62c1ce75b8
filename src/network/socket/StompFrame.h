#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include <utility>

// One STOMP 1.2 frame. Header names and values are kept decoded, in wire order; repeated names are kept, and
// the first one wins on lookup as the protocol says.
struct StompFrame
{
    QString command;
    QList<std::pair<QString, QString>> headers;
    QByteArray body;

    QString header(const QString &name, const QString &fallback = {}) const;
    bool hasHeader(const QString &name) const;
    void addHeader(const QString &name, const QString &value) { headers.append({name, value}); }

    // CONNECT and CONNECTED carry their headers without escapes, for 1.0 servers.
    static bool usesHeaderEscapes(const QString &command);
    static QByteArray escapeHeader(const QString &text);
    // The decoded text, or nullopt for an undefined escape or a lone trailing backslash.
    static std::optional<QString> unescapeHeader(QByteArrayView raw);

    // Wire form with a NUL terminator. A body that holds a NUL gets a content-length header.
    QByteArray serialize() const;
};
