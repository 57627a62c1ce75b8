#pragma once

#include "QuotationWarningModel.h"
#include "network/ORVNetwork.h"

// The alert operations as the screens fill them: the three coded fields are read through their enumerations, so a
// stored code the server does not know is sent as the first case.
namespace QuotationWarningRequests {
ORVNetwork add(const QuotationWarningModel &warning);
ORVNetwork change(const QuotationWarningModel &warning);
} // namespace QuotationWarningRequests
