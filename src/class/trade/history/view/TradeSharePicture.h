#pragma once

#include "class/trade/history/model/ClosePositionModel.h"

#include <QImage>

class QWidget;

// The picture a profitable closed trade is shared as: the title block, the top of the profit header, the open and
// close price rows, the open time, close time and lots rows, and the share card, one under the other. The rows
// are drawn from the trade itself, so the picture does not depend on how the detail list is scrolled.
namespace TradeSharePicture {
constexpr double kHeight = 386;
// title: the detail's title ("Buy EURUSD"); profitView: the profit header to take the top 80 points of; the
// picture is W x 386 points at devicePixelRatio.
QImage make(const ClosePositionModel &trade, const QString &title, QWidget *profitView, double devicePixelRatio);
} // namespace TradeSharePicture
