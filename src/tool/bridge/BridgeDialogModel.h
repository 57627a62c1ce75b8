#pragma once

#include <QString>
#include <QVariantMap>

// The arguments of the "showDialog" message; every missing text is empty.
struct BridgeDialogModel
{
    QString title;
    QString desc;
    QString positiveStr;
    QString negativeStr;
    QString positiveCallback;
    QString negativeCallback;

    static BridgeDialogModel fromBody(const QVariantMap &body);
};
