#pragma once

#include <QMap>
#include <QString>

#include <optional>

// One app URL as the router reads it: the pattern part (everything before the first "?") and the query
// parameters with their percent-escapes decoded.
class RouteURL
{
public:
    explicit RouteURL(const QString &text);

    const QString &text() const { return m_text; }
    const QString &pattern() const { return m_pattern; }
    const QMap<QString, QString> &parameters() const { return m_parameters; }
    std::optional<QString> parameter(const QString &name) const;

    // The platform's text-to-integer reading: leading blanks, an optional sign, the leading digits; 0 without any.
    static long long leadingInteger(const QString &value);

private:
    QString m_text;
    QString m_pattern;
    QMap<QString, QString> m_parameters;
};
