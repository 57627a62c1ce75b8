/*
 * Checks an incoming API request and unpacks it into plain parameters before an operation sees it.
 * gate() works on a local ReceivedCall: it fills in the headers, then takes the parameters from
 * the query or from the body, where decryptInto() decrypts the text and parseQueryText() splits
 * it. An empty optional means the request may go on; a reply inside it is the refusal to send
 * back. The request's parameters and the received list are written at the very end, so a refused
 * request leaves both unchanged.
 */
#include "ApiWire.h"

#include "network/DESEncryptor.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

SandboxReply ApiWire::reject(const QString &reason)
{
    return SandboxReply::error(400, QStringLiteral("Bad request: ") + reason);
}

// Searches from the newest call back, so of several calls to one path the most recent is found.
// The result is a copy and stays usable after clear().
std::optional<ReceivedCall> ApiWire::last(const QString &path) const
{
    for (auto it = m_received.crbegin(); it != m_received.crend(); ++it) {
        if (it->path == path)
            return *it;
    }
    return std::nullopt;
}

// The client escapes "%" as %25 and "&" as %26; one pass undoes both ("%2526" is "%26").
QString ApiWire::unescapeQueryText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Near the end of the text this view is shorter than three characters and matches neither
        // escape, so a trailing "%2" is copied as it stands. Other sequences, such as "%3D", are
        // left alone too.
        const QStringView rest = QStringView(text).mid(i, 3);
        if (rest == u"%25" || rest == u"%26") {
            out.append(rest == u"%25" ? u'%' : u'&');
            i += 2;
        } else {
            out.append(text.at(i));
        }
    }
    return out;
}

// The text is split before it is unescaped, so an escaped "&" cannot end a value: "note=a%26b&x=1"
// gives note "a&b" and x "1". A repeated key keeps its last value.
QMap<QString, QString> ApiWire::parseQueryText(const QString &text)
{
    QMap<QString, QString> params;
    if (text.isEmpty())
        return params;
    const QStringList pairs = text.split(u'&');
    for (const QString &pair : pairs) {
        // "a=b=c" gives a the value "b=c"; a pair without "=" becomes a key with an empty value.
        const qsizetype eq = pair.indexOf(u'=');
        QString key = eq < 0 ? pair : pair.left(eq);
        QString value = eq < 0 ? QString() : pair.mid(eq + 1);
        params.insert(unescapeQueryText(key), unescapeQueryText(value));
    }
    return params;
}

// Walks from delimiter to delimiter. The result is empty when the content type names no boundary,
// the delimiter is not found, or a part lacks the blank line after its headers or a delimiter
// after its body. A body that opens with the closing delimiter gives a list without parts instead,
// which a caller must tell apart from a failure.
std::optional<QList<ApiWire::Part>> ApiWire::parseMultipart(const QByteArray &body, const QByteArray &contentType)
{
    const qsizetype at = contentType.indexOf("boundary=");
    if (!contentType.startsWith("multipart/form-data") || at < 0)
        return std::nullopt;
    QByteArray boundary = contentType.mid(at + 9);
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    QList<Part> parts;
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return std::nullopt;
    // The word boundary keeps this from matching inside "filename=", where the letter before
    // "name" is a word character as well.
    static const QRegularExpression nameRe(QStringLiteral("\\bname=\"([^\"]*)\""));
    static const QRegularExpression fileRe(QStringLiteral("\\bfilename=\"([^\"]*)\""));
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return parts;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        const qsizetype next = body.indexOf(delimiter, pos);
        // A blank line beyond the next delimiter belongs to a later part, so this one's headers
        // have no end.
        if (headerEnd < 0 || next < 0 || headerEnd > next)
            return std::nullopt;
        Part part;
        const QList<QByteArray> lines = body.mid(pos, headerEnd - pos).split('\n');
        for (QByteArray line : lines) {
            line = line.trimmed();
            const QString text = QString::fromUtf8(line);
            if (line.toLower().startsWith("content-disposition:")) {
                part.name = nameRe.match(text).captured(1);
                part.fileName = fileRe.match(text).captured(1);
            } else if (line.toLower().startsWith("content-type:")) {
                part.contentType = line.mid(13).trimmed();
            }
        }
        // The line break before a delimiter belongs to the delimiter. A single one is cut, so a
        // file that itself ends in a line break keeps its own.
        qsizetype end = next;
        if (end >= 2 && body.mid(end - 2, 2) == "\r\n")
            end -= 2;
        part.body = body.mid(headerEnd + 4, end - headerEnd - 4);
        parts.append(part);
        pos = next;
    }
}

// The stamp is checked first because the decryption takes it as an input. The call is written to
// after the last check, and an empty result means success.
std::optional<SandboxReply> ApiWire::decryptInto(ReceivedCall &call, const QString &data, const QString &stamp)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{13}$"));
    if (!digits.match(stamp).hasMatch())
        return reject(QStringLiteral("stamp is not a millisecond time"));
    // The difference is taken without its sign, so a device clock running ahead is treated like
    // one running behind: 600000 ms either way passes, 600001 does not.
    if (qAbs(QDateTime::currentMSecsSinceEpoch() - stamp.toLongLong()) > StampWindowMs)
        return reject(QStringLiteral("stamp is out of date"));
    if (data.isEmpty())
        return reject(QStringLiteral("data missing"));
    const QByteArray plain = DESEncryptor::decryptPostData(data.toLatin1(), stamp);
    // Even an empty map encrypts to one block; nothing decrypted means a wrong key or a broken body.
    const auto reencrypted = DESEncryptor::encyptPostData(plain, stamp);
    // The comparison is byte for byte, so data must be spelled exactly as the encryptor writes it.
    if (!reencrypted || *reencrypted != data.toLatin1())
        return reject(QStringLiteral("data does not decrypt"));
    call.stamp = stamp;
    call.params = parseQueryText(QString::fromUtf8(plain));
    return std::nullopt;
}

std::optional<SandboxReply> ApiWire::gate(SandboxRequest &request)
{
    // Only the API speaks this wire; sockets, static pages and the sandbox's own test hooks have their own rules.
    if (request.path.startsWith(QLatin1String("/webSocket")) || request.path.startsWith(QLatin1String("/h5")) ||
        request.path.startsWith(QLatin1String("/files/")) || request.path.startsWith(QLatin1String("/sandbox/")))
        return std::nullopt;

    ReceivedCall call;
    call.method = request.method;
    call.path = request.path;

    if (!request.headers.contains(QStringLiteral("generalparam")))
        return reject(QStringLiteral("GeneralParam header missing"));
    const QJsonDocument general = QJsonDocument::fromJson(request.headers.value(QStringLiteral("generalparam")));
    if (!general.isObject() || general.object().value(QStringLiteral("appType")).toString().isEmpty())
        return reject(QStringLiteral("GeneralParam is not the device object"));
    call.generalParam = general.object();
    // The page module leaves the header out when signed out; the app sends it empty: both are a guest's request.
    call.authorization = request.headers.value(QStringLiteral("authorization"));

    const QByteArray contentType = request.headers.value(QStringLiteral("content-type"));
    if (request.method == QLatin1String("GET")) {
        for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded))
            call.params.insert(key, value);
    } else if (contentType.startsWith("multipart/form-data")) {
        const auto parts = parseMultipart(request.body, contentType);
        // A form of plain fields sent as multipart: the parameters encrypted as "data" with their "stamp".
        if (parts && !parts->isEmpty() &&
            std::none_of(parts->begin(), parts->end(), [](const Part &part) { return !part.fileName.isEmpty(); })) {
            QString data;
            QString stamp;
            for (const Part &part : *parts) {
                if (part.name == QLatin1String("data"))
                    data = QString::fromUtf8(part.body);
                else if (part.name == QLatin1String("stamp"))
                    stamp = QString::fromUtf8(part.body);
                else
                    return reject(QStringLiteral("a multipart form holds only data and stamp"));
            }
            if (const auto refused = decryptInto(call, data, stamp))
                return refused;
            request.params = call.params;
            m_received.append(call);
            return std::nullopt;
        }
        // Reached when a part has a file name or the body did not parse. What passes is a single
        // part with a file name, since one without would have been taken as a form above.
        if (!parts || parts->size() != 1)
            return reject(QStringLiteral("upload must hold exactly one part"));
        const Part &file = parts->first();
        call.fileField = file.name;
        call.fileName = file.fileName;
        call.fileContentType = file.contentType;
        call.fileBytes = file.body;
        // The file takes up the whole body, so an upload's parameters travel unencrypted in the
        // query and the call keeps an empty stamp.
        for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded))
            call.params.insert(key, value);
    } else if (request.body.isEmpty()) {
        // The page module sends a call without fields with no body at all.
        for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded))
            call.params.insert(key, value);
    } else {
        if (!contentType.startsWith("application/x-www-form-urlencoded"))
            return reject(QStringLiteral("body is not form-encoded"));
        // QUrlQuery leaves a "+" as it is instead of reading it as a space, so the encrypted text
        // must not rely on that form convention.
        const QUrlQuery form(QString::fromUtf8(request.body));
        const QString data = form.queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded);
        const QString stamp = form.queryItemValue(QStringLiteral("stamp"), QUrl::FullyDecoded);
        if (const auto refused = decryptInto(call, data, stamp))
            return refused;
    }
    request.params = call.params;
    m_received.append(call);
    return std::nullopt;
}
