#include "PasswordRule.h"

#include <QRegularExpression>

// [0-9] rather than \d: \d would take digits of every script.
const QString passwordRulePattern = QStringLiteral("^[0-9A-Za-z~!/@#$%^&*()\\-_=+|\\[{}\\];:'\",<.>?]{8,24}$");

bool matchesPasswordRule(const QString &password)
{
    static const QRegularExpression rule(passwordRulePattern);
    return rule.match(password).hasMatch();
}
