#pragma once

#include "class/account/model/CapitalModel.h"

#include <QString>

#include <array>
#include <optional>

// The four figures of the Me tab's account card: total equity, total profit, margin level and cash bonus.
namespace AccountCardFigures {

using Figures = std::array<QString, 4>;

// Hidden: "****" in all four; no capital: "--"; else the server's texts with "$" (after a leading minus) and "%".
Figures figures(const std::optional<CapitalModel> &capital, bool hidden);

} // namespace AccountCardFigures
