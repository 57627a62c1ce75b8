#pragma once

#include "QuotationWarningModel.h"
#include "class/quotation/model/QuotationSymbolModel.h"

#include <QString>
#include <QTimeZone>

#include <optional>

// The notice of a fired alert, in its pieces: the quoted prices with their change directions, the condition line
// and the time line.
struct QuotationWarningNotice
{
    QString bid;
    CommonDirectionType bidRise = CommonDirectionType::hold;
    QString ask;
    CommonDirectionType askRise = CommonDirectionType::hold;
    QString conditionLine;
    QString timeLine;

    // live: the quote manager's copy of the symbol, when it holds one. The payload's prices (those that fired the
    // alert) are applied to it as one tick and shown; the live ones stand only when the payload has none.
    static QuotationWarningNotice make(const QuotationWarningNotificationModel &payload,
                                       std::optional<QuotationSymbolModel> live, const QTimeZone &zone);

    // Three lines: "Bid:<bid>  Ask:<ask>", the condition, the time.
    QString text() const;
};
