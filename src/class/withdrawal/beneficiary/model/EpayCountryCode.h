#pragma once

#include <QString>

#include <optional>

// The country codes the Epay channel tells apart. Most of them take an IBAN and a SWIFT code.
enum class EpayCountryCode {
    JP,
    IN,
    GB,
    DE,
    FR,
    IT,
    ES,
    NL,
    CH,
    SE,
    PT,
    AU,
    BR,
    AR,
    IE,
    NO,
    FI,
    IS,
    DK,
    AT,
    RO,
    GR,
    HU,
    CZ,
    SK
};

namespace EpayCountryCodes {
// The code with this exact raw value ("JP"), or none.
std::optional<EpayCountryCode> fromRaw(const QString &raw);
QString rawValue(EpayCountryCode code);
bool isIbanGroup(EpayCountryCode code);
// Whether a region code belongs to the IBAN group; a code outside the list belongs to no group.
bool isIbanRegion(const QString &regionCode);
} // namespace EpayCountryCodes
