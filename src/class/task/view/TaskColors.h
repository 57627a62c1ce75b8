#pragma once

#include "class/task/model/TaskModel.h"

#include <QColor>
#include <QList>

// The task and sign-in screens' own colours, beside the palette's.
namespace TaskColors {

// The action button's fill for a status, start and end, drawn left to right.
QList<QColor> gradientColors(CommonTaskStatus status);
const QColor &disabledTitle();
const QColor &headerTop();
const QColor &headerBottom();
const QColor &redeemStart();
const QColor &redeemEnd();
const QColor &redeemShadow();
const QColor &fillStart();
const QColor &fillEnd();
const QColor &track();
const QColor &pill();
const QColor &pillText();
const QColor &lockStart();
const QColor &lockEnd();
const QColor &signOrange();
const QColor &dayPale();
const QColor &dayAmount();
const QColor &dayTitle();
const QColor &popupText();

} // namespace TaskColors
