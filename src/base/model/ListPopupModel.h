#pragma once

#include <QString>

// One row of the list action popup: a label and its value.
struct ListPopupModel
{
    QString title;
    QString desc;
};
