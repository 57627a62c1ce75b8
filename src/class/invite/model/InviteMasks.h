#pragma once

#include <QString>

// Masks for what the invitation screens show of other users. Characters are counted as user-perceived characters
// (grapheme clusters), so a combined character or an emoji is never cut in half.
namespace InviteMasks {

// A phone number of another user, never shown whole: only the part after the last "-" (the number without its
// country code) is used; with at least 11 characters the first 3 and the last 4 stay and "****" stands between;
// shorter numbers keep only their last 4 (8 to 10 characters), last 2 or 3 (6 or 7), last 2 (4 or 5) or nothing,
// so at least half of the number, and 4 characters from 6 on, stay hidden. An empty number stays empty.
QString maskPhoneNumber(const QString &text);

// A full name: each word (split at spaces) keeps its first character, every further character becomes "*"; empty
// words go, the masked words are joined by one space.
QString maskFullName(const QString &text);

} // namespace InviteMasks
