#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <variant>

// A settings-like row: a title, a right-hand text and what a tap does.
struct BaseCellModel
{
    QString title;
    QString content;
    QString cellId;
    std::function<void()> selectBlock;
    QMap<QString, QString> settings;
};

// A settings-like row with a switch.
struct BaseCellSwitchModel
{
    QString title;
    bool on = false;
    QString cellId;
    std::function<void(bool)> changedBlock;
    QMap<QString, QString> settings;
};

// Either kind of row, as one list holds both.
using BaseCellModelProtocol = std::variant<BaseCellModel, BaseCellSwitchModel>;

inline QString cellTitle(const BaseCellModelProtocol &row)
{
    return std::visit([](const auto &r) { return r.title; }, row);
}
inline QString cellId(const BaseCellModelProtocol &row)
{
    return std::visit([](const auto &r) { return r.cellId; }, row);
}
