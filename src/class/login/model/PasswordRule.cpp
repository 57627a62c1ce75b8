#include "PasswordRule.h"

#include <QRegularExpression>

// [0-9] rather than \d: \d would take digits of every script.
const QString passwordRulePattern = QStringLiteral("^[0-9A-Za-z~!/@#$%^&*()\\-_=+|\\[{}\\];:'\",<.>?]{8,24}$");

bool matchesPasswordRule(const QString &password)
{
    // The whole text: "$" alone would also accept a final line break.
    static const QRegularExpression rule(QStringLiteral("\\A(?:") + passwordRulePattern + QStringLiteral(")\\z"));
    return rule.match(password).hasMatch();
}
