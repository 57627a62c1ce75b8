#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// One message between two launches of the app over the per-user local socket: a link to open, a push payload to
// present, a request to come to the front, or the running instance's answer. On the wire a message is a frame:
// four bytes of big-endian length, then that many bytes of a compact JSON object {"kind": ..., ...}.
struct InstanceMessage
{
    enum class Kind { url, push, activate, ack };

    // Larger frames are refused before their body is read (push payloads are a few kilobytes).
    static constexpr qsizetype MaxFrameSize = 64 * 1024;
    static constexpr qsizetype MaxURLLength = 8 * 1024;

    Kind kind = Kind::activate;
    QString url;         // url
    QJsonObject payload; // push
    QString error;       // ack: empty when the running instance took the message

    static InstanceMessage openURL(const QString &url) { return {Kind::url, url, {}, {}}; }
    static InstanceMessage push(const QJsonObject &payload) { return {Kind::push, {}, payload, {}}; }
    static InstanceMessage activate() { return {Kind::activate, {}, {}, {}}; }
    static InstanceMessage ack(const QString &error = {}) { return {Kind::ack, {}, {}, error}; }

    QByteArray encode() const;

    // The message a JSON object stands for, or nothing with the reason it is not a well-formed one.
    static std::optional<InstanceMessage> fromJson(const QJsonObject &object, QString *error);
};
