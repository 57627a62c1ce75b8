#pragma once

#include <QColor>
#include <QString>

// The colour scheme of price movements: one of four fixed schemes, chosen by the user and stored as an index.
struct RiseFallColor
{
    QColor increase;
    QColor decrease;
    QColor lightIncrease;
    QColor lightDecrease;

    static constexpr int schemeCount = 4;
    static QString storageKey() { return QStringLiteral("kThemeRiseFallDefaultIndexKey"); }

    // The scheme at a table index; an index outside 0..3 gives scheme 0 (green rise, red fall).
    static RiseFallColor scheme(int index);
    // The stored index, 0 when absent or out of range.
    static int storedIndex();
    // Stores the index (the rise/fall screen); call reload() afterwards to apply it.
    static void storeIndex(int index);

    // The scheme in force, loaded from the stored index at first use.
    static const RiseFallColor &current();
    // Replaces the scheme in force with the one at the stored index.
    static void reload();

    bool operator==(const RiseFallColor &other) const = default;
};
