#pragma once

#include "base/model/BaseCellModelProtocol.h"

#include <functional>

// A settings row with a title and a right-hand text, shown by one of the text cells named by cellId.
struct BaseCellModel : public BaseCellModelProtocol
{
    QString u_title;
    QString content;
    QString u_cellId;
    std::function<void()> selectBlock;
    // Per-row options read by the screen that built the row ("icon", "color" set to "1").
    QMap<QString, QString> u_settings;

    BaseCellModel(QString title = {}, QString content = {}, QString cellId = {}, std::function<void()> select = {},
                  QMap<QString, QString> settings = {})
        : u_title(std::move(title))
        , content(std::move(content))
        , u_cellId(std::move(cellId))
        , selectBlock(std::move(select))
        , u_settings(std::move(settings))
    {}

    QString title() const override { return u_title; }
    QString cellId() const override { return u_cellId; }
    QMap<QString, QString> settings() const override { return u_settings; }
};
