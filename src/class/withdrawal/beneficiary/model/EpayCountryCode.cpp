/*
 * Converts region codes between text and enum and tells which of them belong to the IBAN group.
 */
#include "EpayCountryCode.h"

#include <array>

namespace {
// Must keep the enum's order and length, because fromRaw and rawValue convert by position: "IN" at
// index 1 is EpayCountryCode::IN.
constexpr std::array<const char *, 25> raws{"JP", "IN", "GB", "DE", "FR", "IT", "ES", "NL", "CH",
                                            "SE", "PT", "AU", "BR", "AR", "IE", "NO", "FI", "IS",
                                            "DK", "AT", "RO", "GR", "HU", "CZ", "SK"};
} // namespace

namespace EpayCountryCodes {

std::optional<EpayCountryCode> fromRaw(const QString &raw)
{
    for (size_t i = 0; i < raws.size(); ++i) {
        if (raw == QLatin1String(raws[i]))
            return EpayCountryCode(i);
    }
    return std::nullopt;
}

QString rawValue(EpayCountryCode code)
{
    return QLatin1String(raws[size_t(code)]);
}

bool isIbanGroup(EpayCountryCode code)
{
    // The exceptions are listed, so a code added to the enum counts as IBAN unless it is named
    // here.
    switch (code) {
    case EpayCountryCode::JP:
    case EpayCountryCode::IN:
    case EpayCountryCode::AU:
    case EpayCountryCode::BR:
    case EpayCountryCode::AR:
        return false;
    default:
        return true;
    }
}

bool isIbanRegion(const QString &regionCode)
{
    const auto code = fromRaw(regionCode);
    return code && isIbanGroup(*code);
}

} // namespace EpayCountryCodes
