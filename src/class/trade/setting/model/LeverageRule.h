#pragma once

#include "LeverageModel.h"

#include <QList>
#include <QString>

// What the trade settings do with a leverage choice and with the server's answer to a change.
namespace LeverageRule {

enum class Choice {
    send,          // ask the server for the chosen leverage
    closePositions // lowering while positions are open: tell the user to close them first, send nothing
};
// Proportions compare as numbers (50 is below 100). Without a present leverage every choice is sent.
Choice choose(const QList<LeverageModel> &leverages, const QString &proportion, qsizetype openPositions);

enum class Answer {
    changed, // reload the capital and the list
    refused, // the server's message in a one-button alert
    failed   // the server's message as a toast
};
Answer answer(qint64 code);

constexpr qint64 kRefusedCode = 634;

} // namespace LeverageRule
