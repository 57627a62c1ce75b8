#pragma once

#include "tool/pagehost/OrvantelPage.h"

#include <QMetaType>
#include <QString>

// One row of the developer list of embedded pages.
struct LumenPageModel
{
    QString title;
    OrvantelPage type = OrvantelPage::default_;
};

Q_DECLARE_METATYPE(LumenPageModel)
