#pragma once

#include <QString>

// The account password rule of registration, reset and change: 8 to 24 characters, each a decimal digit (of any
// script), a Latin letter or one of the listed symbols; no blanks.
extern const QString passwordRulePattern;

bool matchesPasswordRule(const QString &password);
// The whole text against a password pattern, its \d taking every decimal digit as the phone's engine does.
bool matchesPasswordPattern(const QString &pattern, const QString &password);
