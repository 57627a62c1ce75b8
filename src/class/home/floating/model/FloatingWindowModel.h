#pragma once

#include "network/JsonModel.h"

#include <QRectF>
#include <QString>

#include <tuple>

// One floating quote window as stored. Every field is text; the manager's list and the window's view share one
// object, so a drag or a price change is seen by both without copying.
class FloatingWindowModel
{
public:
    QString price;
    QString yc;
    QString symbolCode;
    QString x = QStringLiteral("0");
    QString y = QStringLiteral("0");
    QString width = QStringLiteral("0");
    QString height = QStringLiteral("0");

    // Reads the four texts by their leading number (text that does not start with one reads as 0).
    QRectF frame() const;
    // Writes each value as the shortest text that reads back as the same double, always with a fraction ("55.0").
    void setFrame(const QRectF &rect);

    static double leadingNumber(const QString &text);
    static QString frameText(double value);

    static auto jsonFields()
    {
        using M = FloatingWindowModel;
        return std::make_tuple(JsonModel::field("price", &M::price), JsonModel::field("yc", &M::yc),
                               JsonModel::field("symbolCode", &M::symbolCode), JsonModel::field("x", &M::x),
                               JsonModel::field("y", &M::y), JsonModel::field("width", &M::width),
                               JsonModel::field("height", &M::height));
    }
};
