#pragma once

#include <QString>

#include <optional>

// The kind of a channel, from its "type" text.
enum class DepositChannelType { credit, remit, digital };
// The road of a channel, from its "openType" text; raw values compare exactly ("h5" is no road).
enum class DepositOpenType { creditCard, remittance, usdt, h5, h5External };
// The sections of the deposit pages, in this order.
enum class DepositSectionType { activity, custom, channel, binance };

namespace DepositTypes {
std::optional<DepositChannelType> channelType(const QString &raw);
std::optional<DepositOpenType> openType(const QString &raw);
QString rawValue(DepositOpenType type);
} // namespace DepositTypes
