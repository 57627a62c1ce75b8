#pragma once

#include "base/model/BaseCellModel.h"

#include <QString>

#include <vector>

// A titled group of settings rows of either kind.
struct BaseSectionModel
{
    QString title;
    std::vector<BaseCellModelProtocol> datas;
};
