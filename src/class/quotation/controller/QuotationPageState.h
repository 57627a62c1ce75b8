#pragma once

#include "base/view/loading/PageLoadConfig.h"
#include "platform/Localization.h"

#include <functional>

namespace QuotationPageState {
// The network error of a Markets page, with a button that loads it again.
inline PageLoadConfig networkErrorWithRetry(std::function<void()> retry)
{
    PageLoadConfig config = PageLoadConfig::networkError(std::move(retry));
    config.buttonTitle = localized(QStringLiteral("Btn_Retry"));
    return config;
}
} // namespace QuotationPageState
