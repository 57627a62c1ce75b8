#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

// One message a page posted: its handler name, its body and the address of the page that sent it.
struct ScriptMessage
{
    QString name;
    QVariant body;
    QUrl frameUrl;
};
