/*
 * Checks nickname and password edits before they are sent, and sets the tick in the region list.
 * Each check returns its first failure, so the order of the tests decides which message the user
 * sees.
 */
#include "ProfileRules.h"

#include "class/login/model/PasswordRule.h"
#include "platform/CommonOC.h"

#include <QTextBoundaryFinder>

namespace ProfileRules {

const QString nicknameForbiddenCharacters = QStringLiteral("[]~`!@#$%^&*()_+-=|{};':\",./<>?");

const QString mt5PasswordRulePattern = QStringLiteral("^[\\dA-Za-z~!/@#$%^&*()\\-_=+|\\[{}\\];:'\",<.>?]{8,16}$");

// Counts what a reader sees as characters: an e followed by a combining accent is two QChars but
// counts as 1. Empty text gives 0.
int perceivedLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool nicknameLengthAllowed(const QString &text)
{
    const int n = perceivedLength(text);
    return n >= 2 && n <= 24;
}

// Length is not tested here; nicknameLengthAllowed does that separately.
NicknameVerdict checkNickname(const QString &text, const std::optional<QString> &currentNickname)
{
    if (text.isEmpty())
        return NicknameVerdict::empty;
    for (const QChar c : text)
        if (nicknameForbiddenCharacters.contains(c))
            return NicknameVerdict::forbidden;
    if (CommonOC::containEmoji(text))
        return NicknameVerdict::forbidden;
    // Without a known current nickname nothing counts as unchanged.
    if (currentNickname && *currentNickname == text)
        return NicknameVerdict::unchanged;
    return NicknameVerdict::send;
}

std::optional<PasswordFailure> checkPasswordChange(bool mt5, const QString &newPassword, const QString &repeat)
{
    const int length = perceivedLength(newPassword);
    if (mt5) {
        if (length < 8)
            return PasswordFailure{PasswordRow::newPassword, QStringLiteral("Login_Msg_PwdLength_Min")};
        // Also catches passwords over 16 characters, as only the minimum has its own message; the
        // failure carries an empty key.
        if (!matchesPasswordPattern(mt5PasswordRulePattern, newPassword))
            return PasswordFailure{PasswordRow::newPassword, QString()};
    } else {
        if (length < 8 || length > 24)
            return PasswordFailure{PasswordRow::newPassword, QStringLiteral("Register_Pwd_Limit_Tips")};
        if (!matchesPasswordRule(newPassword))
            return PasswordFailure{PasswordRow::newPassword, QStringLiteral("Register_Pwd_RuleTips")};
    }
    // Compared last, so a mismatch is reported only for a new password that passed the rule.
    if (repeat != newPassword)
        return PasswordFailure{PasswordRow::repeatPassword, QStringLiteral("Pwd_Msg_NotSame")};
    return std::nullopt;
}

// The first region with the current code wins; failing that, the first one already ticked. With
// neither, ticked stays -1 and tickRegion clears every tick.
QList<RegionModel> tickCurrentRegion(QList<RegionModel> regions, const QString &currentCode)
{
    qsizetype ticked = -1;
    for (qsizetype i = 0; i < regions.size() && ticked < 0; ++i)
        if (regions[i].code == currentCode)
            ticked = i;
    for (qsizetype i = 0; i < regions.size() && ticked < 0; ++i)
        if (regions[i].selectFlag)
            ticked = i;
    return tickRegion(std::move(regions), int(ticked));
}

QList<RegionModel> tickRegion(QList<RegionModel> regions, int row)
{
    // Writes every row, so at most one stays ticked.
    for (qsizetype i = 0; i < regions.size(); ++i)
        regions[i].selectFlag = i == row;
    return regions;
}

} // namespace ProfileRules
