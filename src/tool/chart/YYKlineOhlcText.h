#pragma once

#include "YYKlineModel.h"

#include <QList>
#include <QString>

#include <optional>

// What the crosshair text compares a bar with: the close of the symbol's day summary and its price scale.
struct OhlcReference
{
    QString dayClose;
    int priceScale = 0;
};

// The crosshair text of a bar: "Open o  Close c  High h  Low l" and, with a reference, "  (+change)".
struct YYKlineOhlcText
{
    enum class Role { Text, SubText, Increase, Decrease };
    struct Run
    {
        qsizetype start = 0;
        qsizetype length = 0;
        Role role = Role::Text;
        bool operator==(const Run &) const = default;
    };

    QString text;
    // Colour runs over `text`; characters outside every run take Role::Text. The change run has no font of its own.
    QList<Run> runs;
    qsizetype changeStart = -1;

    static YYKlineOhlcText ohlcText(const YYKlineModel &bar, const std::optional<OhlcReference> &reference);
};
