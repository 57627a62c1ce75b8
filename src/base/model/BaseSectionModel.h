#pragma once

#include "base/model/BaseCellModelProtocol.h"

#include <QList>

#include <memory>

// A titled group of settings rows of either kind.
struct BaseSectionModel
{
    QString title;
    QList<std::shared_ptr<BaseCellModelProtocol>> datas;
};
