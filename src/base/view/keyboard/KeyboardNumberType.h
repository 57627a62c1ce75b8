#pragma once

#include <QString>

// The keys of the number keyboard.
enum class KeyboardNumberType { zero, one, two, three, four, five, six, seven, eight, nine, dot, board, deleteKey };

// The key's raw text: the digit, ".", "board" (hide) or "delete".
QString keyboardNumberTypeText(KeyboardNumberType type);
