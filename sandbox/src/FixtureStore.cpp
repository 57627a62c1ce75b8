/*
 * Finds the stored JSON answer for a request's method and path. The path is checked segment by
 * segment and joined under the root, then read loads and parses the file, with the base address
 * filled in. A missing file and a malformed one both give nullopt.
 */
#include "FixtureStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

FixtureStore::FixtureStore(QString root)
    : m_root(std::move(root))
{}

std::optional<QJsonValue> FixtureStore::find(const QString &method, const QString &path) const
{
    // Paths come from the network: only plain segments may name a fixture file.
    const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return std::nullopt;
    for (const QString &segment : segments) {
        // Dots are allowed inside a segment, so these two names need their own test: ".." would
        // lead out of the root.
        if (segment == QLatin1String("..") || segment == QLatin1String("."))
            return std::nullopt;
        for (const QChar c : segment) {
            if (!c.isLetterOrNumber() && c != u'_' && c != u'-' && c != u'.')
                return std::nullopt;
        }
    }
    const QString base = m_root + u'/' + segments.join(u'/');
    // For PUT on "/a/b", "a/b.PUT.json" is tried before "a/b.json".
    if (auto v = read(base + u'.' + method.toUpper() + QStringLiteral(".json")))
        return v;
    return read(base + QStringLiteral(".json"));
}

std::optional<QJsonValue> FixtureStore::read(const QString &file) const
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    QByteArray bytes = f.readAll();
    if (!m_baseUrl.isEmpty())
        bytes.replace("{sandbox}", m_baseUrl);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // A scalar fixture ("null", a number) is not a JSON document to Qt: read it inside an array.
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + bytes + "]", &error);
        // The size test refuses text such as "1,2", which only parses because of the added
        // brackets.
        if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
            return std::nullopt;
        return wrapped.array().first();
    }
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}
