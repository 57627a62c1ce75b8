/*
 * Tests a password against a pattern anchored to the whole text; the account rule is one such
 * pattern.
 */
#include "PasswordRule.h"

#include <QRegularExpression>

const QString passwordRulePattern = QStringLiteral("^[\\dA-Za-z~!/@#$%^&*()\\-_=+|\\[{}\\];:'\",<.>?]{8,24}$");

bool matchesPasswordRule(const QString &password)
{
    return matchesPasswordPattern(passwordRulePattern, password);
}

// The group keeps both anchors applied to the entire pattern, even one with top-level
// alternatives.
bool matchesPasswordPattern(const QString &pattern, const QString &password)
{
    // The whole text: "$" alone would also accept a final line break.
    const QRegularExpression rule(QStringLiteral("\\A(?:") + pattern + QStringLiteral(")\\z"),
                                  QRegularExpression::UseUnicodePropertiesOption);
    return rule.match(password).hasMatch();
}
