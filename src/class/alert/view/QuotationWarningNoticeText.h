#pragma once

#include "base/text/AttributedString.h"
#include "class/alert/model/QuotationWarningModel.h"
#include "class/quotation/model/CommonDirectionType.h"

#include <QColor>
#include <QTimeZone>

// The colour of a price by its last change: the user's rise or fall colour, grey when it held.
QColor riseColour(CommonDirectionType type);

// The styled notice of a fired alert: the bid and ask coloured by their last change (the quote manager's live
// prices when it holds both, else the payload's), the condition line and the firing time.
AttributedString noticeAttributedText(const QuotationWarningNotificationModel &payload,
                                      const QTimeZone &zone = QTimeZone::systemTimeZone());
