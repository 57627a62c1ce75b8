#pragma once

#include "CommonKLineType.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// One row of the chart's period bar.
struct KLineTypeModel
{
    QString code;
    QString title;
    double seconds = 0;
    CommonKLineType type = CommonKLineType::t;

    // "code" (else "type"), "title" (else "desc") and "seconds"; the period case is not read from JSON.
    static KLineTypeModel fromJson(const QJsonObject &json);
    // The ten periods in bar order; the first is the one a new chart opens with.
    static QList<KLineTypeModel> chartPeriods();
};
