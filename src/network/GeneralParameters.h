#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The process-wide device, application and locale facts sent as JSON in the "GeneralParam" header of every API
// request and handed to web pages. Built on first read; afterwards only "idfa" (on each idfa change notice)
// and "locale" (language settings) change. Main thread only.
class GeneralParameters
{
public:
    static const QJsonObject &map();
    // Replaces one entry (the language settings set "locale").
    static void setValue(const QString &key, const QString &value);
    // Compact JSON, "/" written as "\/" like the server's reference client.
    static QByteArray headerValue();
    // Forgets the built map so the next read builds it again (tests).
    static void resetForTesting();

    // Hours east of GMT, shortest decimal with at least one decimal: 8.0, -3.5, 5.75.
    static QString zoneOffsetText(int offsetSeconds);
};
