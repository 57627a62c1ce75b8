#pragma once

#include "base/model/BaseCellModelProtocol.h"

#include <functional>

// A settings row with a switch; changedBlock stores the new state (the row's own `on` never changes).
struct BaseCellSwitchModel : public BaseCellModelProtocol
{
    QString u_title;
    bool on = false;
    QString u_cellId;
    std::function<void(bool)> changedBlock;
    QMap<QString, QString> u_settings;

    BaseCellSwitchModel(QString title = {}, bool on = false, QString cellId = {},
                        std::function<void(bool)> changed = {}, QMap<QString, QString> settings = {})
        : u_title(std::move(title))
        , on(on)
        , u_cellId(std::move(cellId))
        , changedBlock(std::move(changed))
        , u_settings(std::move(settings))
    {}

    QString title() const override { return u_title; }
    QString cellId() const override { return u_cellId; }
    QMap<QString, QString> settings() const override { return u_settings; }
};
