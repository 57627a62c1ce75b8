#pragma once

#include <QMap>
#include <QString>

// What one array of settings rows needs of both kinds of row.
class BaseCellModelProtocol
{
public:
    virtual ~BaseCellModelProtocol() = default;
    virtual QString title() const = 0;
    virtual QString cellId() const = 0;
    virtual QMap<QString, QString> settings() const = 0;
};
