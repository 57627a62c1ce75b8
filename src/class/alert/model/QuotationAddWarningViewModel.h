#pragma once

#include "QuotationWarningModel.h"
#include "class/quotation/model/QuotationSymbolModel.h"

#include <optional>

// What the add/edit alert screen and its form share: the symbol as the opener saw it and the alert being edited.
struct QuotationAddWarningViewModel
{
    std::optional<QuotationSymbolModel> symbol;
    std::optional<QuotationWarningModel> warning;
};
