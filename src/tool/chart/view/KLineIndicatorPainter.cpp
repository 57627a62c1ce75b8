/*
 * Maps each indicator to the one shared painter that draws it. The pointers refer to shared
 * objects, so callers must not delete them.
 */
#include "KLineIndicatorPainter.h"

#include "YYBOLLPainter.h"
#include "YYEMAPainter.h"
#include "YYKDJPainter.h"
#include "YYMACDPainter.h"
#include "YYMAPainter.h"
#include "YYRSIPainter.h"
#include "YYWRPainter.h"

namespace CommonKLineIndicators {

const YYPainterProtocol *painter(CommonKLineIndicator indicator)
{
    // There is no default case, so a compiler that checks enum switches can report an indicator
    // added without a painter.
    switch (indicator) {
    case CommonKLineIndicator::MA:
        return &YYMAPainter::shared();
    case CommonKLineIndicator::EMA:
        return &YYEMAPainter::shared();
    case CommonKLineIndicator::BOLL:
        return &YYBOLLPainter::shared();
    case CommonKLineIndicator::MACD:
        return &YYMACDPainter::shared();
    case CommonKLineIndicator::KDJ:
        return &YYKDJPainter::shared();
    case CommonKLineIndicator::RSI:
        return &YYRSIPainter::shared();
    case CommonKLineIndicator::WR:
        return &YYWRPainter::shared();
    }
    // Reached only by a value outside the listed indicators.
    return nullptr;
}

} // namespace CommonKLineIndicators
