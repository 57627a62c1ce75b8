#pragma once

#include "network/model/RegionModel.h"

#include <QList>
#include <QString>

#include <optional>

// The rules the profile screens check on the phone before anything is sent.
namespace ProfileRules {

// Characters as the user sees them (grapheme clusters): one emoji or one letter with its accents counts once.
int perceivedLength(const QString &text);

// The 31 characters a nickname may not hold (the space and the reverse solidus are allowed).
extern const QString nicknameForbiddenCharacters;
bool nicknameLengthAllowed(const QString &text);

enum class NicknameVerdict {
    send,
    empty,     // the row shows its error state without a message
    forbidden, // a forbidden character or an emoji: "UserName_Edit_Special_Characters_Tip"
    unchanged, // the current nickname again: error state without a message, nothing sent
};
NicknameVerdict checkNickname(const QString &text, const std::optional<QString> &currentNickname);

// The trading account password: 8 to 16 characters of the account password's alphabet.
extern const QString mt5PasswordRulePattern;

enum class PasswordRow { oldPassword, newPassword, repeatPassword };
struct PasswordFailure
{
    PasswordRow row;
    QString messageKey; // empty: the row shows its error state without a message
    bool operator==(const PasswordFailure &) const = default;
};
// The checks of a password change in their order; the first failure, or none when the change may be sent.
std::optional<PasswordFailure> checkPasswordChange(bool mt5, const QString &newPassword, const QString &repeat);

// The region list as loaded: exactly one row ticked, the user's current region; when the list lacks it, the first
// row the server marks; when neither, none.
QList<RegionModel> tickCurrentRegion(QList<RegionModel> regions, const QString &currentCode);
// A tap: the tapped row alone is ticked.
QList<RegionModel> tickRegion(QList<RegionModel> regions, int row);

} // namespace ProfileRules
