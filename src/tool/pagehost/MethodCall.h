#pragma once

#include <QString>
#include <QVariant>

// One call from an embedded page: a method name and its argument (a map from text keys, a text or nothing).
struct MethodCall
{
    QString method;
    QVariant arguments;
};
