#pragma once

#include <QString>

// The account password rule of registration, reset and change: 8 to 24 characters, each an ASCII digit, a Latin
// letter or one of the listed symbols; no blanks.
extern const QString passwordRulePattern;

bool matchesPasswordRule(const QString &password);
