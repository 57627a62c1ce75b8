#pragma once

#include "CommonDirectionType.h"

#include <QString>

// A price as a row shows it: the text and the direction whose colour it takes. The screens turn it into an
// attributed text with the colours of the scheme in force (the logic layer holds no colours).
struct QuotationPriceText
{
    QString text;
    CommonDirectionType direction = CommonDirectionType::hold;

    bool isEmpty() const { return text.isEmpty(); }
    bool operator==(const QuotationPriceText &) const = default;
};
