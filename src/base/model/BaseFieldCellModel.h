#pragma once

#include <QString>

#include <functional>
#include <optional>

// One field of an edit form: its value, its hint, an optional unit at its right end and the receiver of every
// edit.
struct BaseFieldCellModel
{
    QString title;
    QString placeholder;
    std::optional<QString> rightText;
    std::function<void(const QString &)> textChangedBlock;
};
