/*
 * Header lookup, header escaping and the wire form of a frame. serialize() writes a frame for
 * sending, while unescapeHeader() undoes escapeHeader() for the parser on the receiving side. Both
 * directions ask usesHeaderEscapes(), so that they agree on which commands carry escapes.
 */
#include "StompFrame.h"

#include <optional>

QString StompFrame::header(const QString &name, const QString &fallback) const
{
    for (const auto &[key, value] : headers) {
        if (key == name)
            return value;
    }
    return fallback;
}

bool StompFrame::hasHeader(const QString &name) const
{
    for (const auto &entry : headers) {
        if (entry.first == name)
            return true;
    }
    return false;
}

bool StompFrame::usesHeaderEscapes(const QString &command)
{
    return command != QLatin1String("CONNECT") && command != QLatin1String("CONNECTED");
}

QByteArray StompFrame::escapeHeader(const QString &text)
{
    // Working on UTF-8 bytes is enough: the four escaped characters are ASCII and cannot occur
    // inside a multi-byte sequence. The text a:b becomes a\cb.
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case ':':
            out.append("\\c");
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

std::optional<QString> StompFrame::unescapeHeader(QByteArrayView raw)
{
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            out.append(c);
            continue;
        }
        // Step onto the character after the backslash, so the pair is consumed together. Two
        // backslashes followed by n therefore decode to one backslash and the letter n, not to a
        // line feed.
        if (++i >= raw.size())
            return std::nullopt;
        switch (raw[i]) {
        case '\\':
            out.append('\\');
            break;
        case 'n':
            out.append('\n');
            break;
        case 'r':
            out.append('\r');
            break;
        case 'c':
            out.append(':');
            break;
        default:
            return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}

QByteArray StompFrame::serialize() const
{
    const bool escape = usesHeaderEscapes(command);
    QByteArray out = command.toUtf8();
    out.append('\n');
    for (const auto &[name, value] : headers) {
        out.append(escape ? escapeHeader(name) : name.toUtf8());
        out.append(':');
        out.append(escape ? escapeHeader(value) : value.toUtf8());
        out.append('\n');
    }
    // Without a length the receiver would end the body at its first NUL. A three-byte body with a
    // NUL in the middle gets content-length:3; a length set by the caller is kept as it is.
    if (body.contains('\0') && !hasHeader(QStringLiteral("content-length")))
        out.append("content-length:" + QByteArray::number(body.size()) + '\n');
    out.append('\n');
    out.append(body);
    out.append('\0');
    return out;
}
